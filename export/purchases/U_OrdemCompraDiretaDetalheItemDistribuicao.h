// The financial distribution of a direct-application purchase item: one share (value, account and
// cost object) edited on the item window's share data set, with the account and cost-object checks
// and the account's cost-object rule; and the removal of an item's shares inside the item's save.
#pragma once

#include "forms/base/C_DetailGridXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"

#include <memory>

namespace exportsettings {

class TF_OrdemCompraDiretaDetalheItemDistribuicao
    : public ui::Derive<"TF_OrdemCompraDiretaDetalheItemDistribuicao", forms::TCF_DetailGridXE> {
public:
    TF_OrdemCompraDiretaDetalheItemDistribuicao();
    ~TF_OrdemCompraDiretaDetalheItemDistribuicao() override;

    int plano_contas_unificado = 0;
    int Empresa = 0;
    std::unique_ptr<data::TFDQuery> Q_ContaContabil = std::make_unique<data::TFDQuery>("Q_ContaContabil");

    ui::TDBText* dbLbl_Distribuido = ui::create<ui::TDBText>(*this, this, "dbLbl_Distribuido");
    ui::TDBText* dbLbl_ADistribuir = ui::create<ui::TDBText>(*this, this, "dbLbl_ADistribuir");
    ui::TDBEdit* dbValor = ui::create<ui::TDBEdit>(*this, this, "dbValor");
    ui::TGroupBox* GroupBox1 = ui::create<ui::TGroupBox>(*this, this, "GroupBox1");
    ui::TLabel* Label4 = ui::create<ui::TLabel>(*this, GroupBox1, "Label4");
    ui::TDBEdit* dbEmpenho = ui::create<ui::TDBEdit>(*this, GroupBox1, "dbEmpenho");
    ui::TSpeedButton* b_Empenho = ui::create<ui::TSpeedButton>(*this, GroupBox1, "b_Empenho");
    ui::TDBText* dbLbl_Empenho = ui::create<ui::TDBText>(*this, GroupBox1, "dbLbl_Empenho");
    ui::TDBEdit* dbObjCusto = ui::create<ui::TDBEdit>(*this, GroupBox1, "dbObjCusto");
    ui::TSpeedButton* b_ObjCusto = ui::create<ui::TSpeedButton>(*this, GroupBox1, "b_ObjCusto");
    ui::TDBText* dbLbl_Objeto = ui::create<ui::TDBText>(*this, GroupBox1, "dbLbl_Objeto");

    // The item row (TIPO_APLICACAO, CODIGO_MATERIAL) of the item window; read, never written.
    data::TDataSet* ItemCompra = nullptr;

    // What the item window does right after creating the window: the totals labels on `totais`, the
    // share controls on `distribuicao`.
    void Liga(data::TDataSource& distribuicao, data::TDataSource& totais);

    void FormShow(ui::TComponent* sender);
    // Empty account: no description, no query. Otherwise the account must pass the check of the
    // item's kind and chart; a refusal shows its warning and keeps the focus on the field.
    void dbEmpenhoExit(ui::TComponent* sender);
    void dbEmpenhoKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // The account search of the item's kind and chart; a pick fills the account and runs its check.
    void b_EmpenhoClick(ui::TComponent* sender);
    void dbObjCustoExit(ui::TComponent* sender);
    // The cost objects of the share's account when it has several, else every active one.
    void b_ObjCustoClick(ui::TComponent* sender);
    void dbObjCustoKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // The base "&Novo", then the totals are read again so that they hold the saved share.
    void B_NovoClick(ui::TComponent* sender);
    // The account's cost-object rule: one linked object with a cost centre fills and locks the cost
    // object; a cost centre with several leaves it open; no cost centre clears and locks it.
    void verifica_conta_contabil(double codigo_empenho);

private:
    // The places and sizes of the controls, their labels and the tab order.
    void desenha();

    data::TDataSource* totais_ = nullptr;
    void travaObjeto(bool travado);
    bool estoque() const;
    [[noreturn]] void recusaConta(const char* texto);
};

// Deletes every distribution share of the item. It belongs to the item's save as a stock item: it
// must run inside that save's open transaction on the purchase connection (rtl::Error otherwise), so
// that the shares go only when the item is stored, and come back when the save rolls back.
void ExcluiDistribuicaoItem(double idItemCompra);

} // namespace exportsettings
