// The container window's repair of stored items without id: each such row gets its id, the criteria
// that match it alone are linked, and the criteria left without item are reported.
#include "export/containers/ConsultasContainerItens.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"

#include <string>

namespace exportorders {

// Loads a container's items and starts the repair when some lack an id. The query is closed before
// its parameter changes, so that the rows belong to the new container. The emptiness test comes
// first because TOTAL_SEM_ID is read from the current row.
void TF_OrdemVendaExportacaoDetalheContainer::AbreItens(const rtl::Variant& idContainer) {
    data::TQuery& itens = *Q_ContainerProduto;
    itens.Close();
    itens.ParamByName("id_container").setValue(idContainer);
    itens.Open();
    if (!itens.IsEmpty() && itens.FieldByName("TOTAL_SEM_ID").AsInteger() > 0) GeraIdItensContainer();
}

void TF_OrdemVendaExportacaoDetalheContainer::GeraIdItensContainer() {
    data::TQuery& itens = *Q_ContainerProduto;
    // Kept in a local because the query is closed and reopened below, and both statements need the
    // same container.
    const rtl::Variant idContainer = itens.ParamByName("id_container").Value();
    auto bloco = std::make_unique<data::TQuery>("Q_GeraIdItensContainer");
    bloco->setDatabaseName("Data_Base");
    bloco->SQL().setText(BlocoGeraIdItensContainer());
    bloco->ParamByName("id_container").setValue(idContainer);
    bloco->ExecSQL();
    // Reopening rereads the rows with the ids just stored. It does not go through AbreItens, so
    // rows still without id cannot start the repair again.
    itens.Close();
    itens.Open();

    auto sobras = std::make_unique<data::TQuery>("Q_CriteriosSemItem");
    sobras->setDatabaseName("Data_Base");
    sobras->SQL().setText(SelectCriteriosSemItem());
    sobras->ParamByName("id_container").setValue(idContainer);
    sobras->Open();
    if (sobras->IsEmpty()) return;
    std::string texto =
        "Os critérios de expedição abaixo não foram ligados a um item do container, pois não há "
        "um único item do mesmo produto e empresa:";
    // Each criterion adds a line to one single message, for example "Produto 15 - Empresa 2".
    for (sobras->First(); !sobras->Eof(); sobras->Next())
        texto += "\nProduto " + sobras->FieldByName("CODIGO_PRODUTO").AsString() + " - Empresa " +
                 sobras->FieldByName("CODIGO_EMPRESA").AsString();
    frame::Application().messageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
}

} // namespace exportorders
