// The list window of the standard requirement texts.
#include "export/documents/U_OrdemVendaDetalheExigencia.h"

#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/ui/ComponentRef.h"

#include <tuple>
#include <utility>

namespace exportorders {

// Lists a table through a cached query and passes each edit to one record window that lives as
// long as the list. The constructor gives the query its select and its three update statements,
// binds the grid and connects the events. `FormCreate` then makes the record window on the same
// data source, which the button handlers need, and `FormDestroy` releases it. The handlers hand
// `MainTable` to that window, and an insert draws the new key in `MainTableAfterInsert`.
TF_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia() {
    setName("F_OrdemVendaDetalheExigencia");
    setCaption("Exigências Ordem Venda");

    MainTable->SQL().setText("select * from novra_ven.ordem_venda_exigencia");
    UPD_MainTable->InsertSQL().setText(
        "INSERT INTO NOVRA_VEN.ORDEM_VENDA_EXIGENCIA (ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO)\n"
        "VALUES (:ID_ORDEM_VENDA_EXIGENCIA, :OBSERVACAO)");
    // The OLD_ parameter carries the key as it was loaded, so the row is still found if the key
    // itself was changed.
    UPD_MainTable->ModifySQL().setText(
        "UPDATE NOVRA_VEN.ORDEM_VENDA_EXIGENCIA\n"
        "   SET ID_ORDEM_VENDA_EXIGENCIA = :ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO = :OBSERVACAO\n"
        " WHERE ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA");
    UPD_MainTable->DeleteSQL().setText("DELETE FROM NOVRA_VEN.ORDEM_VENDA_EXIGENCIA\n"
                                       " WHERE ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA");

    // `desenha` puts `B_Sair` right after the three buttons that stay, so showing one of these
    // again needs new positions there.
    B_Localiza->setVisible(false);
    B_Filtro->setVisible(false);
    B_Print->setVisible(false);

    cxGrid1->setAlign(ui::TAlign::alClient);
    cxGrid1->createLevel("cxGrid1Level1")->setGridView(grdExigencia);
    grdExigencia->dataController().setDataSource(DS_MainTable.get());
    // The grid is read-only, which leaves changes to the buttons and the record window.
    grdExigencia->setOptionsData({.editing = false, .inserting = false, .deleting = false});
    grdExigencia->setOptionsView({.columnAutoWidth = true, .groupByBox = false});
    // The titles are centred in the design; the grid model keeps no title alignment.
    for (auto [coluna, campo, titulo] :
         {std::tuple{grdExigenciaID_ORDEM_VENDA_EXIGENCIA, "ID_ORDEM_VENDA_EXIGENCIA", "Código"},
          std::tuple{grdExigenciaOBSERVACAO, "OBSERVACAO", "Observação"}}) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
    grdExigencia->OnDblClick = [this](ui::TComponent* sender) { grdExigenciaDblClick(sender); };
    MainTable->AfterInsert = [this](data::TDataSet& dataSet) { MainTableAfterInsert(dataSet); };
    desenha();
}

void TF_OrdemVendaDetalheExigencia::FormCreate(ui::TComponent* sender) {
    TF_EntryGrid5::FormCreate(sender);
    // The base class runs first. The record window goes into a global variable, which can serve
    // one list window at a time.
    F_OrdemVendaDetalheExigenciaDetalhe =
        ui::createForm<TF_OrdemVendaDetalheExigenciaDetalhe>(*this, *DS_MainTable);
}

void TF_OrdemVendaDetalheExigencia::FormDestroy(ui::TComponent* sender) {
    TF_EntryGrid5::FormDestroy(sender);
    // The global is cleared before the window is freed, so code that runs during the release finds
    // null there. A null at this point means there is nothing to free.
    if (F_OrdemVendaDetalheExigenciaDetalhe != nullptr)
        ui::freeComponent(std::exchange(F_OrdemVendaDetalheExigenciaDetalhe, nullptr));
}

void TF_OrdemVendaDetalheExigencia::B_NovoClick(ui::TComponent*) {
    // Goes straight to the record window; the other two buttons run their base handler first.
    F_OrdemVendaDetalheExigenciaDetalhe->NovoRegistro(*MainTable);
}

void TF_OrdemVendaDetalheExigencia::B_AlteraClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_AlteraClick(sender);
    F_OrdemVendaDetalheExigenciaDetalhe->AlteraRegistro(*MainTable);
}

void TF_OrdemVendaDetalheExigencia::B_ExcluiClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    F_OrdemVendaDetalheExigenciaDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_OrdemVendaDetalheExigencia::grdExigenciaDblClick(ui::TComponent*) {
    // Passes `B_Altera` as the sender, so the base handler sees the same call as from the button
    // itself.
    B_AlteraClick(B_Altera);
}

void TF_OrdemVendaDetalheExigencia::MainTableAfterInsert(data::TDataSet& DataSet) {
    // The key is drawn when the row is inserted, not when it is saved, so an abandoned row leaves
    // a gap in the numbers.
    DataSet.FieldByName("ID_ORDEM_VENDA_EXIGENCIA")
        .setAsFloat(frame::ProximoSequencial("NOVRA_VEN.SQ_PERMISSAO_PRODUTO"));
}

void AbreOrdemVendaDetalheExigencia(ui::TComponent& dono) {
    ui::ComponentRef<TF_OrdemVendaDetalheExigencia> janela =
        ui::createForm<TF_OrdemVendaDetalheExigencia>(dono);
    try {
        janela->showModal();
    } catch (...) {
        // The release after the `try` is not reached when an error is rethrown, so the window is
        // freed here too. The reference is tested first in case the window is already gone.
        if (janela) ui::freeComponent(janela.get());
        throw;
    }
    if (janela) ui::freeComponent(janela.get());
}

} // namespace exportorders
