// Invoice rows of the order: the grid's transport captions and totals, the exchange check of a
// container, the side panel's add, change and delete on the focused level, and the keyboard expand and
// collapse of the nested grids.
#include "export/invoices/ConsultasInvoices.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/ui/Application.h"

#include <tuple>
#include <vector>

namespace exportorders {

namespace {

// Drives the invoice tab: its side buttons, its menu and the nested grids of invoices, containers
// and products. The add, change and delete handlers first find out which level has the focus, then
// turn to the invoice window, the container callback or the matching dataset. The focus handlers
// remember a view and a row, and the key handlers pass them to alternaRegistro to open or close
// that row. RecalculaTotalInvoice refreshes the totals of the current invoice and raises
// gravandoTotais_ meanwhile, which keeps the dataset's own handlers out of the way.
double valorPainelInvoices(const rtl::Variant& valor) {
    return valor.isNull() || valor.isEmpty() ? 0.0 : valor.asDouble();
}

} // namespace

void TF_OrdemVendaExportacaoDetalhe::ligaPainelInvoices() {
    const std::tuple<ui::TSpeedButton*, const char*,
                     void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*)>
        botoes[] = {
            {b_adiciona, "Inclui Item", &TF_OrdemVendaExportacaoDetalhe::b_adicionaClick},
            {b_modifica, "Altera Item", &TF_OrdemVendaExportacaoDetalhe::b_modificaClick},
            {b_exclui, "Exclui Item", &TF_OrdemVendaExportacaoDetalhe::b_excluiClick},
        };
    for (auto [botao, dica, acao] : botoes) {
        botao->setHint(dica);
        // The member pointer is captured by value, because the loop variable is gone by the time a
        // button is clicked.
        botao->OnClick = [this, acao](ui::TComponent* sender) { (this->*acao)(sender); };
    }
    Adiciona1Invoice->OnClick = [this](ui::TComponent* sender) { Adiciona1Click(sender); };
    Modifica1Invoice->OnClick = [this](ui::TComponent* sender) { Modifica1Click(sender); };
    Exclui1Invoice->OnClick = [this](ui::TComponent* sender) { Exclui1Click(sender); };

    auto focoInvoice = [this](ui::TcxGridDBTableView& v, int r, bool& a) {
        DTVInvoiceCanFocusRecord(v, r, a);
    };
    // The order's item, production and discount views keep their focused record in the same place.
    for (ui::TcxGridDBTableView* visao : {DTVInvoice, DTVProduto, DbtvProducao, DTV_Desconto})
        visao->OnCanFocusRecord = focoInvoice;
    DTVInvoice->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        DTVInvoiceKeyDown(s, k, sh);
    };
    DTVContainer->OnCanFocusRecord = [this](ui::TcxGridDBTableView& v, int r, bool& a) {
        DTVContainerCanFocusRecord(v, r, a);
    };
    DTVContainer->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        DTVContainerKeyDown(s, k, sh);
    };
    grdInvoiceDBTableView1->OnCanFocusRecord = [this](ui::TcxGridDBTableView& v, int r, bool& a) {
        grdInvoiceDBTableView1CanFocusRecord(v, r, a);
    };
    grdInvoiceDBTableView1->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        grdInvoiceDBTableView1KeyDown(s, k, sh);
    };
}

void TF_OrdemVendaExportacaoDetalhe::AjustaColunasTransporte() {
    // The width is set before the test for a row, so it holds for an empty grid too.
    DTVInvoiceNOME_NAVIO->setWidth(110);
    if (!Q_Invoice->Active() || Q_Invoice->IsEmpty()) return;
    const std::string modo = Q_Invoice->FieldByName("MODO_TRANSPORTE").AsString();
    const std::tuple<const char*, const char*, const char*, const char*, bool> modos[] = {
        {"M", "Navio", "Número BL", "Data BL", true},
        {"A", "No. Vôo", "Número AWB", "Data AWB", true},
        {"R", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
    };
    for (auto [codigo, navio, bl, dataBl, deadLine] : modos) {
        // A code outside the table changes nothing, and the captions stay as they were. Road
        // transport is the one mode that hides the cargo deadline column.
        if (modo != codigo) continue;
        DTVInvoiceNOME_NAVIO->setCaption(navio);
        DTVInvoiceNUMERO_BL->setCaption(bl);
        DTVInvoiceDATA_BL->setCaption(dataBl);
        DTVInvoiceDEAD_LINE_CARGA->setVisible(deadLine);
    }
}

void TF_OrdemVendaExportacaoDetalhe::RecalculaTotalInvoice() {
    data::TQuery& q = *Q_Invoice;
    // Without a current invoice there is no id to total.
    if (!q.Active() || q.IsEmpty()) return;
    auto totais = consulta<data::TQuery>("Q_TotalInvoice");
    totais->SQL().setText(SelectTotalInvoiceContainers());
    totais->ParamByName("id_invoice").setValue(q.FieldValues("ID_INVOICE"));
    totais->ParamByName("utiliza_valor_base_fob").setValue(parametro("UTILIZA_VALOR_BASE_FOB"));
    totais->Open();
    const rtl::Variant total = totais->FieldValues("VALOR_TOTAL");
    const rtl::Variant nota = totais->FieldValues("VALOR_TOTAL_NF");
    // The total of the notes wins when it is above 0; otherwise the sale total is converted. With
    // a sale total of 1000 and a rate of 5.2, no notes give 5200, while notes of 5150 give 5150.
    const rtl::Variant nacional =
        valorPainelInvoices(nota) > 0
            ? nota
            : rtl::Variant(rtl::multiplyDecimal(
                               rtl::Number::of(valorPainelInvoices(total)),
                               rtl::Number::of(valorPainelInvoices(q.FieldValues("valor_taxa_cambio"))))
                               .real);
    const std::pair<const char*, rtl::Variant> valores[] = {
        {"VALOR_MOEDA_VENDA", total},
        {"VALOR_MOEDA_NACIONAL", nacional},
        {"VALOR_FRETE", totais->FieldValues("VALOR_FRETE")},
    };
    // A row already under edit takes the values into that edit, and the post is left to whoever
    // began it.
    if (forms::EmEdicao(q)) {
        for (const auto& [campo, valor] : valores)
            q.FieldByName(campo).setValue(valor);
        return;
    }
    // Computed columns are not written: the row takes them as read values, and a change of the row
    // still waiting to be written stays as it was.
    struct Guarda {
        // The assignment in the initializer yields the member itself, so one expression raises the
        // flag and binds it here. The destructor lowers it even when the edit or post throws; a
        // flag left raised would silence the checks and writes of later posts.
        bool& ativo;
        ~Guarda() { ativo = false; }
    } guarda{gravandoTotais_ = true};
    // This must be read before the edit, since the post below adds an update of its own to the
    // cache.
    const bool pendente = q.UpdatesPending();
    q.Edit();
    for (const auto& [campo, valor] : valores)
        q.FieldByName(campo).setValue(valor);
    q.Post();
    // With nothing waiting before, the cache holds just the new totals and can be marked as
    // settled without a write. With a change waiting, settling would lose it, so the cache is left
    // alone.
    if (!pendente) q.CommitUpdates();
}

void TF_OrdemVendaExportacaoDetalhe::validaCambio(data::TDataSet& container) {
    // Only the code "N" demands the exchange data.
    if (container.FieldByName("CAMBIO").AsString() != "N") return;
    // Date and rate are both needed: a date with a rate of 0 still ends in the message, and the
    // abort stops the caller's operation.
    if (!container.FieldByName("DATA_TAXA_CAMBIO").IsNull() &&
        valorPainelInvoices(container.FieldValues("VALOR_TAXA_CAMBIO")) != 0)
        return;
    requireApplication().messageDlg(
        "Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, "
        "verifique!",
        ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    rtl::abort();
}

bool TF_OrdemVendaExportacaoDetalhe::nivelInvoiceFocado() const {
    // The other levels, container and product, are treated alike by the add and change buttons.
    return cxGrid1->focusedView() == DTVInvoice;
}

void TF_OrdemVendaExportacaoDetalhe::b_adicionaClick(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    // The order is saved before a row is hung under it and then returned to edit, so the user's
    // editing goes on.
    if (cabecalhoEmEdicao()) {
        Grava();
        h.Edit();
    }
    // Either condition is enough to pass: commission type "S" needs no agent, and any other type
    // passes once an agent is given.
    if (h.FieldByName("tipo_comissao").AsString() != "S" && h.FieldByName("codigo_agente").IsNull()) {
        requireApplication().messageDlg(
            "Para inserir uma Invoice é necessário informar um Agente na Ordem de "
            "Venda para calcular comissão.",
            ui::TMsgDlgType::mtInformation, ui::mbOKOnly);
        rtl::abort();
    }
    // The click may have come from elsewhere in the window, so the grid takes the focus before its
    // level is asked.
    if (cxGrid1->canFocus()) cxGrid1->setFocus();
    // The container callback is optional; while it is unset, adding on a container level does
    // nothing.
    if (nivelInvoiceFocado()) {
        F_OrdemVendaExportacaoDetalheInvoice->NovoRegistro(*Q_Invoice);
    } else if (AbreJanelaContainer) {
        AbreJanelaContainer(TAberturaContainer{true, false, true});
    }
}

void TF_OrdemVendaExportacaoDetalhe::ajustaIntegracaoInvoice(bool editaInvoice, bool editaContrato) {
    TF_OrdemVendaExportacaoDetalheInvoice& janela = *F_OrdemVendaExportacaoDetalheInvoice;
    // The names are looked up at run time, first as a control and then as a menu item. A name that
    // matches neither is passed over, so renaming a control in the window silently takes it out of
    // this lock.
    for (const char* nome :
         {"B_Novo", "B_Grava", "Novo1", "Grava1", "TabSheet1", "TabSheet2", "b_adiciona", "b_exclui",
          "b_Add_Documento", "b_exl_Documento", "btnInserirDespesasPrevisao", "btnExcluirDespesasPrevisao"})
        if (auto* controle = janela.find<ui::TControl>(nome))
            controle->setEnabled(editaInvoice);
        else if (auto* item = janela.find<ui::TMenuItem>(nome))
            item->setEnabled(editaInvoice);
    // Menu entries are set one by one, which leaves the menu itself able to open.
    for (const char* menu : {"PopupMenu2", "PopupMenuAplicacao"})
        if (auto* popup = janela.find<ui::TPopupMenu>(menu))
            for (std::size_t i = 0; i < popup->items().count(); ++i)
                popup->items().item(i)->setEnabled(editaInvoice);
    // The contract buttons have a permission of their own and do not follow the one for the
    // invoice.
    for (const char* nome : {"btnIncluirAdiantamentoContrato", "btnExcluirAdiantamentoContrato",
                             "btnIncluirAplicacoesContrato", "btnExcluirAplicacoesContrato"})
        if (auto* controle = janela.find<ui::TControl>(nome)) controle->setEnabled(editaContrato);
}

void TF_OrdemVendaExportacaoDetalhe::b_modificaClick(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const int integracao = parametro("UTILIZA_INTEGRACAO_OSGT");
    // Does nothing unless the order is under edit, so it can be called from either path below.
    auto gravaCabecalho = [&] {
        if (!cabecalhoEmEdicao()) return;
        Grava();
        h.Edit();
    };
    // Without the integration the order is saved first, whatever the level. With it, the order is
    // saved only on the invoice level, just before the window opens, and a container change leaves
    // the order's edit untouched.
    if (integracao == 0) gravaCabecalho();
    if (cxGrid1->canFocus()) cxGrid1->setFocus();
    if (nivelInvoiceFocado()) {
        if (integracao != 0) {
            // The parameter and the locks are set before AlteraRegistro, so the window already has
            // them when it shows the row.
            F_OrdemVendaExportacaoDetalheInvoice->Parametro_OSGT = integracao;
            ajustaIntegracaoInvoice(parametro("OSGT_PERMITE_EDITAR_INVOICE") == 1,
                                    parametro("OSGT_PERMITE_EDITAR_CONTRATO") == 1);
            gravaCabecalho();
        }
        F_OrdemVendaExportacaoDetalheInvoice->AlteraRegistro(*Q_Invoice);
        return;
    }
    if (AbreJanelaContainer)
        AbreJanelaContainer(
            TAberturaContainer{false, integracao != 0, parametro("OSGT_PERMITE_EDITAR_CONTAINER") == 1});
    // The products are read again because the container window may have changed them.
    reabrePorOrdem(*Q_ContainerProduto, "id_ordem_venda");
}

void TF_OrdemVendaExportacaoDetalhe::b_excluiClick(ui::TComponent*) {
    if (requireApplication().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    ui::TcxGridDBTableView* visao = cxGrid1->focusedView();
    // Any view other than the two container levels falls back to the invoices.
    data::TQuery* dados = visao == DTVContainer          ? Q_Container.get()
                          : visao == DTVContainerProduto ? Q_ContainerProduto.get()
                                                         : Q_Invoice.get();
    if (!dados->Active() || dados->IsEmpty()) return;
    std::vector<data::TBookmark> linhas = visao->selectedRows().items();
    // Without a selection the current row is meant. On the invoice level a selection is ignored:
    // three marked containers are deleted together, but of three marked invoices just the current
    // one goes.
    if (linhas.empty() || visao == DTVInvoice) linhas = {dados->GetBookmark()};
    for (const data::TBookmark& linha : linhas) {
        // An earlier deletion in this loop can take a later row with it, so each bookmark is
        // tested before the jump.
        if (!dados->BookmarkValid(linha)) continue;
        dados->GotoBookmark(linha);
        // For an invoice this passes through Q_InvoiceBeforeDelete, whose abort also ends the
        // loop.
        dados->Delete();
    }
}

void TF_OrdemVendaExportacaoDetalhe::Adiciona1Click(ui::TComponent*) {
    // Going through the button means that a disabled button stops its menu entry as well.
    if (b_adiciona->enabled()) b_adiciona->click();
}

void TF_OrdemVendaExportacaoDetalhe::Modifica1Click(ui::TComponent*) {
    if (b_modifica->enabled()) b_modifica->click();
}

void TF_OrdemVendaExportacaoDetalhe::Exclui1Click(ui::TComponent*) {
    if (b_exclui->enabled()) b_exclui->click();
}

void TF_OrdemVendaExportacaoDetalhe::alternaRegistro(const TRegistroGrade& registro, ui::Key key) {
    try {
        // No row has been remembered until a view first reports one, and a negative index stands
        // for no row.
        if (!registro.visao || registro.registro < 0) return;
        // Left closes the remembered row and right opens it; other keys pass without effect.
        if (key == ui::VK_LEFT) registro.visao->collapseRecord(registro.registro, true);
        if (key == ui::VK_RIGHT) registro.visao->expandRecord(registro.registro, true);
    } catch (const std::exception&) {
        // a record that went away meanwhile: the key does nothing
    }
}

void TF_OrdemVendaExportacaoDetalhe::DTVInvoiceCanFocusRecord(ui::TcxGridDBTableView& Sender, int ARecord,
                                                              bool&) {
    // The bool is left as it came, so this handler notes the row without refusing the focus.
    RecordInvoice = {&Sender, ARecord};
}

void TF_OrdemVendaExportacaoDetalhe::DTVInvoiceKeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    alternaRegistro(RecordInvoice, Key);
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerCanFocusRecord(ui::TcxGridDBTableView& Sender, int ARecord,
                                                                bool&) {
    RecordContainer = {&Sender, ARecord};
    // The container buttons depend on the row, so they are adjusted with the same view and index
    // that were just noted.
    setaBotaoFocoContainer(Sender, ARecord);
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerKeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    alternaRegistro(RecordContainer, Key);
}

void TF_OrdemVendaExportacaoDetalhe::grdInvoiceDBTableView1CanFocusRecord(ui::TcxGridDBTableView& Sender,
                                                                          int ARecord, bool&) {
    // This grid keeps a record of its own, so its arrow keys do not open or close a row of the
    // order's invoice grid.
    RecordInvoiceOP = {&Sender, ARecord};
}

void TF_OrdemVendaExportacaoDetalhe::grdInvoiceDBTableView1KeyDown(ui::TComponent*, ui::Key& Key,
                                                                   ui::ShiftState) {
    alternaRegistro(RecordInvoiceOP, Key);
}

} // namespace exportorders
