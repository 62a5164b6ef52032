// The export parameter list window: one row per company, the cached data set the record window
// edits, the starting values of a new row and every save check of a row.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid5.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrid.h"

#include <functional>
#include <memory>

namespace exportsettings {

class TF_ParametroExportacao;

// The record window as the list's save checks use it. `janela` is owned by the list (its owner).
struct TDetalheParametro {
    forms::TF_DetailGrid5* janela = nullptr;
    // The window's `plano_contas_unificado`, read at its opening; 0 when not given.
    std::function<int()> planoContasUnificado;
    // Runs the window's `verifica_conta_contabil` with the expense item and gives its
    // `Q_ContaContabil` afterwards; called only under the unified chart of accounts.
    std::function<data::TDataSet&(const rtl::Variant& codigoEmpenho)> verificaContaContabil;
};

// Makes the record window for a list (created with the list as owner). The record window's unit
// installs it; while it is empty the list has no record window and its new, change and delete
// buttons do nothing.
using TFabricaDetalheParametro = std::function<TDetalheParametro(TF_ParametroExportacao& lista)>;
TFabricaDetalheParametro& FabricaDetalheParametro();

class TF_ParametroExportacao : public ui::Derive<"TF_ParametroExportacao", forms::TF_EntryGrid5> {
public:
    TF_ParametroExportacao();
    ~TF_ParametroExportacao() override;

    ui::TDBGrid* DBGrid1 = ui::create<ui::TDBGrid>(*this, this, "DBGrid1");
    // The account check of the exchange-variation accounts: :numero_conta and :codigo_empresa.
    std::unique_ptr<data::TQuery> Q_ValidaConta = std::make_unique<data::TQuery>("Q_ValidaConta");

    // The record window; made by FormCreate through `CriaDetalhe`, released by FormDestroy.
    TDetalheParametro F_ParametroExportacaoDetalhe;
    // The maker FormCreate uses; FabricaDetalheParametro() unless a caller sets another first.
    TFabricaDetalheParametro CriaDetalhe;

    void FormCreate(ui::TComponent* sender);
    void FormDestroy(ui::TComponent* sender);
    void B_NovoClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    void B_PrintClick(ui::TComponent* sender);
    void DBGrid1DblClick(ui::TComponent* sender);
    void MainTableAfterInsert(data::TDataSet& DataSet);
    // The save checks, in order; a failing one shows its box, moves the focus and aborts silently.
    void MainTableBeforePost(data::TDataSet& DataSet);
    void MainTableAfterOpen(data::TDataSet& DataSet);
    void MainTableAfterPost(data::TDataSet& DataSet);

private:
    // The grid's place in the window.
    void desenha();
};

// The application's list window while it exists.
extern TF_ParametroExportacao* F_ParametroExportacao;

} // namespace exportsettings
