// The record window of one history entry of an invoice.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"

#include "export/invoices/ConsultasInvoiceDespesas.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace exportorders {

// Starts null, and the constructor does not set it: the code that creates the window has to assign
// it.
TF_OrdemVendaExportacaoDetalheInvoiceHistorico* F_OrdemVendaExportacaoDetalheInvoiceHistorico = nullptr;

// Works on the caller's history source by reference, so the source must outlive the window, and
// edits go straight to its current row.
TF_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico(
    data::TDataSource& DS_OrdemVendaHistorico)
    : dados_(DS_OrdemVendaHistorico) {
    setName("F_OrdemVendaExportacaoDetalheInvoiceHistorico");
    setCaption("Histórico");
    const std::pair<ui::TLabel*, const char*> rotulos[] = {
        {lblData, "Data"},
        {lblDescricao, "Descrição"},
        {lblSituacao, "Situação"},
    };
    for (auto [rotulo, texto] : rotulos)
        rotulo->setCaption(texto);
    edtData->setDataSource(&dados_);
    edtData->setDataField("DATA");
    // The description takes at most 256 typed characters.
    memDescricao->setMaxLength(256);
    memDescricao->setDataSource(&dados_);
    memDescricao->setDataField("DESCRICAO");
    dbSituacao->setDataSource(&dados_);
    dbSituacao->setDataField("ID_SITUACAO_INVOICE");
    edtDescricaoSituacao->setDataSource(&dados_);
    edtDescricaoSituacao->setDataField("DESCRICAO_SITUACAO");
    // Only dbSituacaoExit writes this text, so the edit is read-only and left out of the tab
    // order.
    edtDescricaoSituacao->setReadOnly(true);
    edtDescricaoSituacao->setTabStop(false);
    dbSituacao->OnExit = [this](ui::TComponent* sender) { dbSituacaoExit(sender); };
    dbSituacao->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        dbSituacaoKeyDown(sender, key, shift);
    };
    btnSituacao->OnClick = [this](ui::TComponent* sender) { btnSituacaoClick(sender); };
    desenha();
    setActiveControl(edtData);
}

// Refreshes the status description from the code in the row, reading it from the status table. It
// acts only while the row is edited or inserted, and the code itself is left as typed.
void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::dbSituacaoExit(ui::TComponent*) {
    data::TDataSet& historico = *dados_.DataSet();
    if (!forms::EmEdicao(historico)) return;
    const rtl::Variant descricao =
        frame::BuscaCampo("NOVRA_VEN.SITUACAO_INVOICE", "descricao", "id_situacao_invoice", "",
                          historico.FieldValues("ID_SITUACAO_INVOICE"));
    historico.FieldByName("DESCRICAO_SITUACAO").setValue(descricao);
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::dbSituacaoKeyDown(ui::TComponent*, ui::Key& key,
                                                                       ui::ShiftState) {
    // F3 stands in for the search button and obeys its state: once BloqueiaEdicao has disabled the
    // button, the key does nothing either.
    if (key == ui::VK_F3 && btnSituacao->visible() && btnSituacao->enabled()) btnSituacao->click();
}

// Lets the user pick a status from the search, then stores it in the row and reuses the exit
// handler for its description.
void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::btnSituacaoClick(ui::TComponent*) {
    if (dbSituacao->canFocus()) dbSituacao->setFocus();
    const rtl::Variant escolhida =
        forms::F_PesquisaGlobal5->Open(PesquisaSituacaoHistoricoInvoice(), 1, 2, 3, forms::pgWordSearch, "");
    // Without a choice the row keeps its status and is not put in edit.
    if (escolhida.isNull()) return;
    data::TDataSet& historico = *dados_.DataSet();
    // The row must be in edit before the code is written, and dbSituacaoExit would skip a row that
    // is not.
    if (!forms::EmEdicao(historico)) historico.Edit();
    historico.FieldByName("ID_SITUACAO_INVOICE").setValue(escolhida);
    dbSituacaoExit(dbSituacao);
}

// Turns the window into a viewer: fields, search, new and save are disabled, with their menu
// items.
void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::BloqueiaEdicao() {
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{edtData, dbSituacao, btnSituacao,
                                                                       memDescricao, B_Novo, B_Grava})
        controle->setEnabled(false);
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    // The items of both popup menus are disabled from the root, so that no command stays reachable
    // by right click.
    PopupMenu1->items().setEnabled(false);
    PopupMenu2->items().setEnabled(false);
}

} // namespace exportorders
