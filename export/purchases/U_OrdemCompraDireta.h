// The direct purchase-order list as the export order uses it: the purchase connection's lifetime, the
// list query of a company's period or of one sales order, a new order's defaults, its numbering and
// the header checks that run on every post of the header.
#pragma once

#include "forms/base/C_DetailGridXE.h"
#include "forms/base/C_EntryGridXE.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBLookupComboBox.h"

#include <functional>
#include <memory>
#include <string>

namespace exportsettings {

class TF_OrdemCompraDireta;
class TAcoesOrdemCompraDireta;

// The record window as the list uses it. `janela` is owned by the list.
struct TDetalheOrdemCompra {
    forms::TCF_DetailGridXE* janela = nullptr;
    // The window's currency exit handler (fills DESCRICAO_MOEDA_CIFRA); run last by a new row's defaults.
    std::function<void()> moedaExit;
};

// Makes the record window for a list (with the list as owner). The record window's unit installs it;
// while it is empty the list has no record window.
using TFabricaDetalheOrdemCompra = std::function<TDetalheOrdemCompra(TF_OrdemCompraDireta& lista)>;
TFabricaDetalheOrdemCompra& FabricaDetalheOrdemCompra();

class TF_OrdemCompraDireta : public ui::Derive<"TF_OrdemCompraDireta", forms::TCF_EntryGridXE> {
public:
    // The plain constructor; the purchase connection must already exist. `destroiConexao`: the window
    // frees the purchase connection when destroyed.
    explicit TF_OrdemCompraDireta(bool destroiConexao = false);
    ~TF_OrdemCompraDireta() override;

    // The export order's constructor: makes and opens the purchase connection when none exists (an
    // existing one is used unchanged), then the window, which frees the connection when destroyed.
    static TF_OrdemCompraDireta* Create(ui::TComponent& AOwner, const std::string& AServerName,
                                        const std::string& AUserName, const std::string& APassword,
                                        const std::string& ADefaultCompany);

    std::unique_ptr<data::TFDQuery> Q_Parametros = std::make_unique<data::TFDQuery>("Q_Parametros");
    ui::TDBLookupComboBox* cmbEmpresa = ui::create<ui::TDBLookupComboBox>(*this, this, "cmbEmpresa");
    ui::TcxDateEdit* edtDateInicial = ui::create<ui::TcxDateEdit>(*this, this, "edtDateInicial");
    ui::TcxDateEdit* edtDateFinal = ui::create<ui::TcxDateEdit>(*this, this, "edtDateFinal");

    // "C" after creation; the export order sets "O" with the sales order and its company.
    std::string OrigemOrdemCompra = "C";
    double IdOrdemVenda = 0;
    int vCodEmpresa = 0;

    TDetalheOrdemCompra F_OrdemCompraDiretaDetalhe;
    // The window's own buttons: selection, sending, and the record window's operations.
    std::unique_ptr<TAcoesOrdemCompraDireta> Acoes;
    // The maker FormCreate uses; FabricaDetalheOrdemCompra() unless a caller sets another first.
    TFabricaDetalheOrdemCompra CriaDetalhe;

    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    void FormDestroy(ui::TComponent* sender);
    void B_LocalizaClick(ui::TComponent* sender);
    bool possuiItens(double numeroOrdemCompra, double anoOrdemCompra);
    void MainTableAfterInsert(data::TDataSet& DataSet);
    // A failing check shows its error box and aborts silently; the row stays in edit.
    void MainTableBeforePost(data::TDataSet& DataSet);
    void MainTableAfterOpen(data::TDataSet& DataSet);

    bool destroiConexao() const { return destroyGlobalLibrary; }

private:
    bool destroyGlobalLibrary;
    void selecionaEmpresa(const rtl::Variant& codigo);
    void numera(data::TDataSet& DataSet);
    [[noreturn]] void recusa(const std::string& texto);
};

// True when the order (year, number) exists in NOVRA_MAT.ORDEM_COMPRA.
bool ExisteOrdemCompra(double ano, double numero);

// The list window while it exists.
extern TF_OrdemCompraDireta* F_OrdemCompraDireta;

} // namespace exportsettings
