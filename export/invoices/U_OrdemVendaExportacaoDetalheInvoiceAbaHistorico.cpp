// The invoice window's history tab: the dated history entries with their record window, the row
// events that stamp them, and the check that every entry names a situation.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <tuple>

namespace exportorders {

// Wires the history tab in three steps: the dataset's row events, a read-only grid, and the
// controls that change entries. The buttons, the popup menu and the double click all lead to
// b_Add_DocumentoClick, which opens the record window, while the dataset events stamp and check
// the row that the window edits.
void TF_OrdemVendaExportacaoDetalheInvoice::ligaAbaHistorico() {
    Q_OrdemVendaHistorico->AfterInsert = [this](data::TDataSet& d) { Q_OrdemVendaHistoricoAfterInsert(d); };
    Q_OrdemVendaHistorico->AfterEdit = [this](data::TDataSet& d) { Q_OrdemVendaHistoricoAfterEdit(d); };
    Q_OrdemVendaHistorico->BeforePost = [this](data::TDataSet& d) { Q_OrdemVendaHistoricoBeforePost(d); };

    cxGridHistorico->createLevel()->setGridView(DBTVHistoricoInvoice);
    cxGridHistorico->setAlign(ui::TAlign::alClient);
    cxGridHistorico->setPopupMenu(PopupMenuHistorico);
    DBTVHistoricoInvoice->dataController().setDataSource(DS_OrdemVendaHistorico.get());
    // With all three options off the grid just lists entries; a change has to go through the
    // record window, where the integration lock is applied.
    DBTVHistoricoInvoice->setOptionsData({.editing = false, .inserting = false, .deleting = false});
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {DBTVHistoricoInvoiceDATA, "DATA", "Data"},
        {DBTVHistoricoInvoiceDESCRICAO_SITUACAO, "DESCRICAO_SITUACAO", "Situação"},
        {DBTVHistoricoInvoiceDESCRICAO, "DESCRICAO", "Descrição"},
        {DBTVHistoricoInvoiceDATA_CRIACAO, "DATA_CRIACAO", "Data Criação"},
        {DBTVHistoricoInvoiceUSUARIO_CRIACAO, "USUARIO_CRIACAO", "Usuário Criação"},
        {DBTVHistoricoInvoiceDATA_ALTERACAO, "DATA_ALTERACAO", "Data Alteração"},
        {DBTVHistoricoInvoiceUSUARIO_ALTERACAO, "USUARIO_ALTERACAO", "Usuário Alteração"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    DBTVHistoricoInvoiceDESCRICAO->properties().setKind(ui::TcxEditorKind::PopupMemo);

    pnlBotoesHistorico->setAlign(ui::TAlign::alBottom);
    const std::tuple<ui::TSpeedButton*, const char*> botoes[] = {
        {b_Add_Documento, "Inclui Item"},
        {b_exl_Documento, "Exclui Item"},
        {b_Alt_Documento, "Altera Item"},
    };
    // The buttons are laid out left to right, each 90 wide with a gap of 4, so their left edges
    // fall at 4, 98 and 192.
    int esquerda = 4;
    for (auto [botao, texto] : botoes) {
        botao->setCaption(texto);
        botao->setBounds(esquerda, 4, 90, 25);
        esquerda += 94;
        // One handler serves the three buttons and tells them apart by the sender pointer, so the
        // sender must be passed on unchanged.
        botao->OnClick = [this](ui::TComponent* sender) { b_Add_DocumentoClick(sender); };
    }
    // The grid's own sender would match no branch of the handler, so the double click passes the
    // change button in its place; the menu items below do the same with the button they stand for.
    DBTVHistoricoInvoice->OnDblClick = [this](ui::TComponent*) { b_Add_DocumentoClick(b_Alt_Documento); };
    NovoHistorico->OnClick = [this](ui::TComponent*) { b_Add_DocumentoClick(b_Add_Documento); };
    AlterarHistorico->OnClick = [this](ui::TComponent*) { b_Add_DocumentoClick(b_Alt_Documento); };
    ExcluirHistorico->OnClick = [this](ui::TComponent*) { b_Add_DocumentoClick(b_exl_Documento); };
    SairHistorico->OnClick = [this](ui::TComponent*) { close(); };
}

// Creates a record window for this one click and packs the work into two lambdas for
// ExecutaAcaoDespesas. Both capture locals by reference, so they must have finished running before
// this method returns.
void TF_OrdemVendaExportacaoDetalheInvoice::b_Add_DocumentoClick(ui::TComponent* sender) {
    ui::ComponentRef<TF_OrdemVendaExportacaoDetalheInvoiceHistorico> janela(
        ui::createForm<TF_OrdemVendaExportacaoDetalheInvoiceHistorico>(*this, *DS_OrdemVendaHistorico));
    // Published in the member so that Q_OrdemVendaHistoricoBeforePost can reach the open window
    // and put the focus on its situation field.
    F_OrdemVendaExportacaoDetalheInvoiceHistorico = janela.get();
    const auto acao = [&] {
        if (sender == b_Add_Documento) {
            janela->NovoRegistro(*Q_OrdemVendaHistorico);
        } else if (sender == b_Alt_Documento) {
            // The window is locked before the entry is loaded into it, so under the integration
            // lock an entry can still be opened and read.
            if (IntegracaoBloqueiaInvoice()) janela->BloqueiaEdicao();
            // A closed or empty dataset has no current row to open, so the click then changes
            // nothing; deletion below has the same guard.
            if (Q_OrdemVendaHistorico->Active() && !Q_OrdemVendaHistorico->IsEmpty())
                janela->AlteraRegistro(*Q_OrdemVendaHistorico);
        } else if (sender == b_exl_Documento) {
            if (Q_OrdemVendaHistorico->Active() && !Q_OrdemVendaHistorico->IsEmpty())
                janela->ExcluiRegistro(*Q_OrdemVendaHistorico, true, 0);
        }
    };
    const auto depois = [&] {
        // The reference is read again here because the window may already be gone; a null result
        // means there is nothing left to free.
        if (TF_OrdemVendaExportacaoDetalheInvoiceHistorico* aberta = janela.get()) ui::freeComponent(aberta);
        // Cleared once the window is freed, otherwise a later BeforePost would follow a dangling
        // pointer.
        F_OrdemVendaExportacaoDetalheInvoiceHistorico = nullptr;
        AtualizaSituacaoInvoice();
    };
    ExecutaAcaoDespesas(acao, depois);
}

// Fills the key, the invoice and the creation stamp as soon as the row is inserted. The key is
// drawn from the sequence at this point, so an entry that is cancelled afterwards leaves its
// number unused.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoAfterInsert(data::TDataSet& DataSet) {
    DataSet.FieldByName("ID_ORDEM_VENDA_HISTORICO")
        .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_ORDEM_VENDA_HISTORICO"));
    DataSet.FieldByName("ID_INVOICE").setValue(IdInvoiceDespesas());
    DataSet.FieldByName("DATA_CRIACAO").setAsDateTime(frame::DataHoraServidor());
    DataSet.FieldByName("USUARIO_CRIACAO").setValue(frame::UsuarioBanco());
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoAfterEdit(data::TDataSet& DataSet) {
    // A new entry whose save failed comes back into edit before it was ever stored: it has no change.
    // Under the integration lock the entry is only viewed, so nothing is stamped and closing the
    // locked window offers no save.
    if (DataSet.UpdateStatus() == data::usInserted || IntegracaoBloqueiaInvoice()) return;
    // The stamp is set on entering edit and not on saving, so the row counts as changed from the
    // moment it is opened for change.
    DataSet.FieldByName("DATA_ALTERACAO").setAsDateTime(frame::DataHoraServidor());
    DataSet.FieldByName("USUARIO_ALTERACAO").setValue(frame::UsuarioBanco());
}

// Refuses to post an entry without a situation: it warns, tries to lead the user to the field,
// then aborts the post.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoBeforePost(data::TDataSet& DataSet) {
    if (!DataSet.FieldByName("ID_SITUACAO_INVOICE").IsNull()) return;
    frame::Application().messageBox("É obrigatório informar a situação da Invoice!", "",
                                    ui::MB_ICONWARNING | ui::MB_OK);
    // The focus is moved if the record window is open and visible; the post is refused in either
    // case.
    if (TF_OrdemVendaExportacaoDetalheInvoiceHistorico* janela =
            F_OrdemVendaExportacaoDetalheInvoiceHistorico;
        janela != nullptr && janela->visible()) {
        // Moving the focus is a courtesy, so its failure is swallowed and cannot replace the abort
        // that follows.
        try {
            janela->dbSituacao->setFocus();
        } catch (...) {
            // the focus stays where it was
        }
    }
    // Returning normally from BeforePost would let the row be posted, so the refusal has to end in
    // an abort.
    rtl::abort();
}

} // namespace exportorders
