// The invoice window's grids of its own: the courier dispatches of the documents to the bank, each
// written at once, and the read-only orders generated for the invoice.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"

#include <tuple>

namespace exportorders {

// Sets up two grids of the invoice window and handles the dispatch rows of the first. montaGrades
// binds the dispatch grid, where rows are added and removed, and the grid of generated orders,
// which takes no changes. An added row gets its keys in the insert handler; the post and delete
// handlers both end in gravaEnvioBanco, which writes the cached change and puts the dataset back
// when the write fails. The invoice row must exist first, because a dispatch row carries its
// ID_INVOICE.
void TF_OrdemVendaExportacaoDetalheInvoice::montaGrades() {
    cxGridEnvioBanco->createLevel()->setGridView(cxGridEnvioBancoDBTableView1);
    cxGridEnvioBancoDBTableView1->dataController().setDataSource(DS_InvoiceEnvioBanco.get());
    cxGridEnvioBancoDBTableView1->dataController().setKeyFieldNames("ID_INVOICE_ENVIO_BANCO");
    cxGridEnvioBancoNUMERO_COURRIER->setFieldName("NUMERO_COURRIER");
    cxGridEnvioBancoNUMERO_COURRIER->setCaption("No. Courrier");
    cxGridEnvioBancoDETALHES->setFieldName("DETALHES");
    cxGridEnvioBancoDETALHES->setCaption("Detalhes");
    // The options are changed in a local object and reach the view through setOptionsView; without
    // that call the new-item row would not appear.
    ui::TcxGridOptionsView vista = cxGridEnvioBancoDBTableView1->optionsView();
    vista.groupByBox = false;
    vista.newItemRow = true;
    vista.newItemRowInfoText = "Clique aqui para incluir um novo registro";
    cxGridEnvioBancoDBTableView1->setOptionsView(vista);
    cxGridEnvioBanco->setPopupMenu(PopupMenu2);
    b_adiciona->setHint("Inclui Item");
    b_exclui->setHint("Exclui Item");
    b_adiciona->OnClick = [this](ui::TComponent* sender) { b_adicionaClick(sender); };
    b_exclui->OnClick = [this](ui::TComponent* sender) { b_excluiClick(sender); };
    // The menu entries share the handlers of the two buttons, so both ways run the same steps. The
    // modify entry gets no handler here and is hidden.
    Adiciona1->OnClick = [this](ui::TComponent* sender) { b_adicionaClick(sender); };
    Exclui1->OnClick = [this](ui::TComponent* sender) { b_excluiClick(sender); };
    Modifica1->setVisible(false);

    ui::TcxGridDBBandedTableView& pedidos = *cxGridPedidosGeradosDBBandedTableView1;
    cxGridPedidosGerados->createLevel()->setGridView(&pedidos);
    pedidos.dataController().setDataSource(DS_PedidosGerados.get());
    pedidos.setOptionsData({.editing = false, .inserting = false, .deleting = false});
    // The bands come before the column table because their indexes are used in it. Two columns are
    // captioned "Qtd"; the band tells the ordered quantity from the dispatched one.
    const int principal = pedidos.addBand();
    const int expedido = pedidos.addBand("Expedido");
    // Positive and negative values have a section each: 1234.5 shows as 1,234.500 and -1234.5 as -
    // 1,234.500, with separators as the locale sets them.
    constexpr const char* quantidades = ",0.000;- ,0.000";
    // Field, caption, group level (-1 none), shown, band, display format.
    const std::tuple<const char*, const char*, int, bool, int, const char*> colunas[] = {
        {"NUMERO_CONTAINER", "Container", 0, false, principal, ""},
        {"SEQUENCIAL_ROMANEIO", "Romaneio", 1, false, principal, ""},
        {"SEQUENCIAL_PEDIDO", "N° Pedido", 2, false, principal, ""},
        {"ID_CONTAINER", "Id Container", -1, false, principal, ""},
        {"CODIGO_EMPRESA", "Empresa", -1, true, principal, ""},
        {"NOTA_SAIDA", "NF", -1, true, principal, ""},
        {"DATA_EMISSAO", "Data Emissão Ped", -1, true, principal, ""},
        {"CODIGO_CLIENTE", "Cliente", -1, true, principal, ""},
        {"RAZAO_SOCIAL_CLIENTE", "Razão Social Cliente", -1, true, principal, ""},
        {"CODIGO_REPRESENTANTE", "Agente", -1, true, principal, ""},
        {"RAZAO_SOCIAL_REPRESENTANTE", "Razão Social Agente", -1, true, principal, ""},
        {"SEQUENCIAL_ITEM_PEDIDO", "Item", -1, false, principal, ""},
        {"SEQUENCIAL_PRODUTO", "Sequencial Produto", -1, false, principal, ""},
        {"CODIGO_PRODUTO", "Produto", -1, true, principal, ""},
        {"DESCRICAO_PRODUTO", "Descrição Produto", -1, true, principal, ""},
        {"TIPO_UNIDADE_MEDIDA", "Und", -1, true, principal, ""},
        {"QUANTIDADE", "Qtd", -1, true, principal, quantidades},
        {"QUANTIDADE_EXPEDIDO", "Qtd", -1, true, expedido, ""},
        {"QUANTIDADE_PESO", "Peso", -1, true, expedido, quantidades},
    };
    // The field name completes the component name, so NOTA_SAIDA becomes
    // cxGridPedidosGeradosNOTA_SAIDA. A field listed twice would therefore give two columns the
    // same name.
    for (auto [campo, titulo, grupo, visivel, banda, formato] : colunas) {
        ui::TcxGridDBColumn* c = pedidos.createColumn(std::string("cxGridPedidosGerados") + campo);
        c->setFieldName(campo);
        c->setCaption(titulo);
        c->setVisible(visivel);
        c->setBandIndex(banda);
        c->setDisplayFormat(formato);
        // Levels 0, 1 and 2 nest the rows by container, then romaneio, then order. These three
        // columns are hidden as columns, and -1 leaves a column ungrouped.
        if (grupo >= 0) c->setGroupIndex(grupo);
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_adicionaClick(ui::TComponent*) {
    // An open edit of the invoice is saved before the dispatch row is begun, then opened again so
    // that the user can go on editing.
    if (MainTable != nullptr && MainTable->State() == data::dsEdit) {
        Grava();
        MainTable->Edit();
    }
    // A dataset that is already open is not read again.
    if (!Q_InvoiceEnvioBanco->Active()) reabreInvoice(*Q_InvoiceEnvioBanco, "Id_Invoice");
    if (cxGridEnvioBanco->canFocus()) cxGridEnvioBanco->setFocus();
    cxGridEnvioBancoDBTableView1->setFocusedColumn(cxGridEnvioBancoNUMERO_COURRIER);
    // The insert comes after the focus is placed, so typing starts in the courier number of the
    // new row.
    Q_InvoiceEnvioBanco->Insert();
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_excluiClick(ui::TComponent*) {
    if (frame::Application().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    // A closed or empty dataset has no row to delete, and a confirmed question then has no effect.
    if (Q_InvoiceEnvioBanco->Active() && !Q_InvoiceEnvioBanco->IsEmpty()) Q_InvoiceEnvioBanco->Delete();
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_InvoiceEnvioBancoAfterInsert(data::TDataSet& DataSet) {
    // The key is drawn when the row is begun, not when it is posted, so the row already has its
    // identity and its invoice while the user types.
    DataSet.FieldByName("ID_INVOICE_ENVIO_BANCO")
        .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_INVOICE_ENVIO_BANCO"));
    DataSet.FieldByName("ID_INVOICE").setValue(invoice().FieldValues("ID_INVOICE"));
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_InvoiceEnvioBancoAfterPost(data::TDataSet&) {
    // The argument picks the recovery after a failed write: false returns the row to edit, true
    // brings a deleted row back.
    gravaEnvioBanco(false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_InvoiceEnvioBancoAfterDelete(data::TDataSet&) {
    gravaEnvioBanco(true);
}

// In a transaction of its own unless the caller's is open. A failed write stores nothing: a posted
// row goes back into edit with the user's values (posting it again retries), a deleted row comes back.
void TF_OrdemVendaExportacaoDetalheInvoice::gravaEnvioBanco(bool exclusao) {
    data::TQuery& q = *Q_InvoiceEnvioBanco;
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        // The IsEmpty check matters because Edit on an empty dataset would begin a new row instead
        // of reopening one.
        if (exclusao)
            q.CancelUpdates();
        else if (!q.IsEmpty())
            q.Edit();
        // The error goes on to the caller once the dataset is back in a usable state.
        throw;
    }
}

} // namespace exportorders
