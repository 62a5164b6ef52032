// The export order detail window: creation, the opening sequence, the export parameters' rules and
// the lazy loading of the tabs.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheLocalizaContainer.h"
#include "export/documents/U_OrdemVendaDetalheExigencia.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheLocaliza.h"
#include "export/orders/ConsultasOrdemVendaDetalhe.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/os/Programs.h"
#include "platform/os/System.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <string>

namespace exportorders {

// Assigned in the constructor's last line, so code reached while the window is still being built
// does not find the new window here.
TF_OrdemVendaExportacaoDetalhe* F_OrdemVendaExportacaoDetalhe = nullptr;

namespace {

// Guards the numeric conversions in this file: null, empty and blank text are turned away before
// asDouble is called.
bool preenchidoU_OrdemVendaExportacaoDetalhe(const rtl::Variant& valor) {
    return !valor.isNull() && !valor.isEmpty() && !rtl::Trim(valor.asString()).empty();
}

// Unfilled gives 0 and a fraction is cut toward zero. A parameter that was never filled therefore
// reads as switched off wherever it is compared with 1.
int inteiro(const rtl::Variant& valor) {
    return preenchidoU_OrdemVendaExportacaoDetalhe(valor) ? static_cast<int>(valor.asDouble()) : 0;
}

// Whether the query has a statement: a visible character says so without trimming a copy of it.
bool temComando(const data::TQuery& consulta) {
    const std::string& texto = consulta.SQL().text();
    // The first printable ASCII character settles the answer. Text with none, such as blanks or
    // bytes from 0x7F up, goes on to the full trim below.
    if (std::any_of(texto.begin(), texto.end(), [](unsigned char c) { return c > ' ' && c < 0x7F; }))
        return true;
    return !rtl::Trim(texto).empty();
}

// Closing first forces a fresh read with the parameter values already bound. A query without a
// statement ends up closed, so code that reads it afterwards has to test Active().
void reabre(data::TQuery& consulta) {
    consulta.Close();
    if (temComando(consulta)) consulta.Open();
}

} // namespace

// The order of the stages matters. The controls have to exist before their events are assigned
// further down, and each of the two child windows is created before the step that connects its
// area, ligaInvoices and ligaContainers.
TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao& lista)
    : lista_(lista) {
    montaTela();
    montaConsultas();
    ligaIntegracao();
    ligaCampos();
    ligaGravacao();
    ligaProforma();
    // The first argument makes this form the owner of the child window and the second hands it the
    // reference it works with. The pointer is kept both in the member and in the namespace
    // variable of the same name.
    F_OrdemVendaExportacaoDetalheInvoice =
        ui::createForm<TF_OrdemVendaExportacaoDetalheInvoice>(*this, *this);
    // The qualification is needed: inside the constructor the plain name means the member, which
    // hides the namespace variable, and without it this line would assign the member to itself.
    exportorders::F_OrdemVendaExportacaoDetalheInvoice = F_OrdemVendaExportacaoDetalheInvoice;
    ligaInvoices();
    F_OrdemVendaExportacaoDetalheContainer =
        ui::createForm<TF_OrdemVendaExportacaoDetalheContainer>(*this, *this);
    exportorders::F_OrdemVendaExportacaoDetalheContainer = F_OrdemVendaExportacaoDetalheContainer;
    ligaContainers();
    ligaLiberacao();
    ligaDescontos();
    ligaFinanceiro();
    ligaProdutos();
    ligaContraMarca();
    ligaProducao();
    ligaEtiquetas();
    ligaAnexos();
    ligaImpressao();
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnActivate = [this](ui::TComponent* sender) { FormActivate(sender); };
    PageControl1->OnChange = [this](ui::TComponent* sender) { PageControl1Change(sender); };
    // Click, enter and exit share one light handler that just shows or hides the type panel. The
    // heavier work of setting tabs and re-reading parameters hangs on OnChange.
    rgCategoria->OnClick = [this](ui::TComponent* sender) { rgCategoriaClick(sender); };
    rgCategoria->OnEnter = [this](ui::TComponent* sender) { rgCategoriaClick(sender); };
    rgCategoria->OnExit = [this](ui::TComponent* sender) { rgCategoriaClick(sender); };
    rgCategoria->OnChange = [this](ui::TComponent* sender) { rgCategoriaPropertiesChange(sender); };
    // A change of type runs the category's change handler too, so tabs, parameters and the
    // proforma rule are worked out again.
    rdgTipo->OnChange = [this](ui::TComponent* sender) { rgCategoriaPropertiesChange(sender); };
    rdgTipo->OnClick = [this](ui::TComponent* sender) { rdgTipoClick(sender); };
    rdgTipo->OnEnter = [this](ui::TComponent* sender) { rdgTipoClick(sender); };
    rdgTipo->OnExit = [this](ui::TComponent* sender) { rdgTipoClick(sender); };
    GroupBoxComissao->OnEnter = [this](ui::TComponent* sender) { GroupBoxComissaoEnter(sender); };
    btnCopiar->OnClick = [this](ui::TComponent* sender) { btnCopiarClick(sender); };
    btnAddObservacaoExigencia->OnClick = [this](ui::TComponent* sender) {
        btnAddObservacaoExigenciaClick(sender);
    };
    protegeSomenteLeitura();
    ligaCabecalho();
    desenha();
    F_OrdemVendaExportacaoDetalhe = this;
}

// The header is the list's own table and not a copy: an edit, post or field change made through it
// acts on the record the list is showing.
data::TQuery& TF_OrdemVendaExportacaoDetalhe::cabecalho() const {
    return *lista_.MainTable;
}

// FormActivate, buscaParametrosExp and TabDadosShow ask this first and do nothing further with the
// order when no header is open.
bool TF_OrdemVendaExportacaoDetalhe::temCabecalho() const {
    return MainTable != nullptr && MainTable->Active();
}

// Fields can be assigned in these two states; in browse an assignment raises an error. Code here
// that clears or fills header fields outside a new order tests this first.
bool TF_OrdemVendaExportacaoDetalhe::cabecalhoEmEdicao() const {
    const data::TDataSetState estado = cabecalho().State();
    return estado == data::dsEdit || estado == data::dsInsert;
}

// Index 0 is the category with a contract. Any other index, including no selection, counts as
// without one.
bool TF_OrdemVendaExportacaoDetalhe::comContrato() const {
    return rgCategoria->itemIndex() == 0;
}

// Gives 0 when the parameters are closed, have no row or hold a blank, so a flag read too early
// looks switched off. Q_ParametroExportacao has to be opened for the order's company before the
// result means anything.
int TF_OrdemVendaExportacaoDetalhe::parametro(const char* coluna) const {
    if (!Q_ParametroExportacao->Active() || Q_ParametroExportacao->IsEmpty()) return 0;
    return inteiro(Q_ParametroExportacao->FieldValues(coluna));
}

// The parameter's name is passed in because the statements do not spell it alike. The id is bound
// between close and open, so the rows belong to the current order; a query without a statement
// stays closed and its parameter is not looked up.
void TF_OrdemVendaExportacaoDetalhe::reabrePorOrdem(data::TQuery& consulta, const char* nome) {
    consulta.Close();
    if (!temComando(consulta)) return;
    consulta.ParamByName(nome).setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    consulta.Open();
}

// Each flag says that a tab's data has been read for the current order. Clearing them makes the
// next visit read again; without it a window shown for another order would keep the previous
// order's rows. The list reaches this through the TDetalheOrdemVenda it receives.
void TF_OrdemVendaExportacaoDetalhe::reiniciaControlesTela() {
    abriuProdutosInvoice = false;
    abriuProducao = false;
    abriuInvoice = false;
    abriuFinanceiro = false;
    abriuDocumentos = false;
    abriuDocsAnexos = false;
}

void TF_OrdemVendaExportacaoDetalhe::FormShow(ui::TComponent* sender) {
    TF_DetailGrid5::FormShow(sender);
    data::TQuery& h = cabecalho();
    // Taken once at the start and used for the whole opening: a new order may choose category and
    // type, receives a default brand and starts with empty integration captions.
    const bool novo = h.State() == data::dsInsert;
    const rtl::Variant id = h.FieldValues("ID_ORDEM_VENDA");
    numeroProformaOld = h.FieldByName("NUMERO_PROFORMA").AsString();
    empresasProformaPendentes.clear();
    const rtl::Variant empresa = h.FieldValues("CODIGO_EMPRESA");
    // Has to be known before buscaParametrosExp, which compares it with the order's company to
    // decide whether a second parameter set is read. Without a company it is 0.
    empresaMatriz =
        preenchidoU_OrdemVendaExportacaoDetalhe(empresa) ? frame::CodigoEmpresaMatriz(empresa.asDouble()) : 0;
    SpeedButton15->setCaption(h.FieldByName("fechamento").IsNull() ? "&Encerrar Expedição"
                                                                   : "&Desfazer Encerramento Expedição");
    reiniciaControlesTela();
    PageControl1->setActivePage(TabDados);
    // Opens the parameters that the parametro() calls below depend on; placed later, those flags
    // would read as 0 or come from the previous showing.
    buscaParametrosExp();
    reabre(*Q_Integracao_OSGT);

    // Hidden at first; ConfiguraAbasCategoria, further down, shows it again when the order has a
    // contract.
    TabDocumento->setTabVisible(false);
    cxGrdProducao->setVisible(parametro("DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1);
    B_ImprimeDocumento->setEnabled(Q_OrdemVendaDocumento->Active() && !Q_OrdemVendaDocumento->IsEmpty());
    DTVInvoiceVALOR_MOEDA_NACIONAL->setCaption("Valor " + h.FieldByName("cifra_moeda_nacional").AsString());
    DTVInvoiceVALOR_MOEDA_VENDA->setCaption("Valor " + h.FieldByName("cifra_moeda").AsString());
    if (Q_ParametroExportacao->Active() && !Q_ParametroExportacao->IsEmpty()) AplicaValorBaseFob();

    TempDir = os::tempFolder().substr(0, 260);
    // The user's private folder: files written there are the user's alone, under names reduced to
    // their last component. A folder that cannot be made shows when a document is opened.
    try {
        TempNovra = os::userFilesFolder().path();
    } catch (const rtl::Error&) {
        TempNovra.clear();
    }

    TabDadosShow(TabDados);
    HabilitaMoeda(id);
    DBEdit6Exit(DBEdit6);
    HabilitaPrePagamento();
    BloqueiaCamposProforma();
    // Category and type are chosen while the order is new and are fixed once it has been stored.
    rgCategoria->setEnabled(novo);
    rdgTipo->setEnabled(novo);

    // Must be set before ConfiguraAbasCategoria runs, because the financial tab is shown only when
    // this flag and the contract category both hold.
    vAtivaControleFinanceiroNaOrdemPagamento = parametro("ATIVA_CONTROLE_FINANCEIRO_OP") == 1;
    cxGridOrdensPagamentoDBBandedTableView1NUMERO_CONTA->setVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    pnlResumoFinanceiroOP->setVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    if (vAtivaControleFinanceiroNaOrdemPagamento) reabrePorOrdem(*Q_ResumoFinanceiro, "id_ordem_venda");
    ConfiguraAbasCategoria();
    if (novo) {
        // The brand of a new order starts as the trade name of the company selected in the list,
        // or null when the list has no company row. A stored order keeps the brand it has.
        const rtl::Variant fantasia = lista_.Q_Empresa->Active() && !lista_.Q_Empresa->IsEmpty()
                                          ? lista_.Q_Empresa->FieldValues("NOME_FANTASIA")
                                          : rtl::Null();
        h.FieldByName("MARCA").setValue(fantasia);
    }
    ConfiguraIntegracao();
    if (novo) {
        dbIntegracao->setCaption("");
        dbOperacao->setCaption("");
    }
    reabrePorOrdem(*Q_OrdemCompra, "ID_ORDEM_VENDA");
    // Called directly because opening the window is not a click: the type panel has to match the
    // category of the order just loaded.
    rgCategoriaClick(rgCategoria);
    rdgTipoClick(rdgTipo);
    tbContraMarca->setTabVisible(inteiro(h.FieldValues("exige_controle_contra_marca")) == 1);
    reabrePorOrdem(*Q_ContraMarca, "id_ordem_venda");
    reabre(*qryResumoFinanceiroHistorico);
    CarregaValidity();
    CarregaTemperature();
    CarregaPacking();
}

// Activation also happens when the user returns from another window, so the purchase orders are
// read again each time and changes made there show up.
void TF_OrdemVendaExportacaoDetalhe::FormActivate(ui::TComponent* sender) {
    TF_DetailGrid5::FormActivate(sender);
    if (!temCabecalho()) return;
    // Its grid hears the re-read as one change.
    data::DisabledControls umaMudanca(*Q_OrdemCompra);
    reabrePorOrdem(*Q_OrdemCompra, "ID_ORDEM_VENDA");
}

void TF_OrdemVendaExportacaoDetalhe::buscaParametrosExp() {
    if (!temCabecalho()) return;
    data::TQuery& h = cabecalho();
    Q_ParametroExportacao->Close();
    Q_ParametroExportacao->ParamByName("codigo_empresa").setValue(h.FieldValues("codigo_empresa"));
    Q_ParametroExportacao->Open();
    // Two conditions at once: the company's parameter must be 1 and the order must have a
    // contract. A change of category can therefore switch the proforma on or off, which is why
    // ConfiguraAbasCategoria calls this method.
    const bool usaProforma = parametro("UTILIZA_PROFORMA") == 1 && comContrato();
    edtProforma->setReadOnly(!usaProforma);
    edtProforma->setColor(usaProforma ? ui::clWindow : ui::clBtnFace);
    btnProforma->setEnabled(usaProforma);
    // The list's before-post check reads this member to demand a proforma number, so the window
    // and the save follow the same rule.
    obrigaInformarProforma = usaProforma;
    // The column is locked in one case: proforma in use and encomenda distribution set to 1. If
    // either is off it can be edited.
    DbtvProducaoLIBERADO->setOptionsEditing(!usaProforma || parametro("DISTRIBUI_PRODUCAO_ENCOMENDADA") != 1);
    // Where the proforma does not apply, number, id and importer are emptied, but only while the
    // header is being edited. The null test avoids writing to fields that are already empty.
    if (!usaProforma && cabecalhoEmEdicao())
        for (const char* campo : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"})
            if (!h.FieldByName(campo).IsNull()) h.FieldByName(campo).Clear();
    const rtl::Variant empresa = h.FieldValues("codigo_empresa");
    // The head company's parameters are read separately only when it differs from the order's
    // company. With company 3 and head company 1 the query opens for 1; with 1 and 1 it is left as
    // it is.
    if (inteiro(empresa) != empresaMatriz) {
        Q_ParametroMatriz->Close();
        Q_ParametroMatriz->ParamByName("codigo_empresa_matriz").setValue(empresaMatriz);
        Q_ParametroMatriz->Open();
    }
}

// The four listed tabs follow the category alone, while the financial one also needs the payment
// order control. The parameters are then read again, since the proforma fields depend on the
// category too.
void TF_OrdemVendaExportacaoDetalhe::ConfiguraAbasCategoria() {
    const bool contrato = comContrato();
    for (ui::TTabSheet* aba : {TabInvoices, TabDocumento, TabDocsAnexos, tabOrdensPagamento})
        aba->setTabVisible(contrato);
    TabFinanceiro->setTabVisible(contrato && vAtivaControleFinanceiroNaOrdemPagamento);
    buscaParametrosExp();
}

void TF_OrdemVendaExportacaoDetalhe::rgCategoriaClick(ui::TComponent*) {
    pnlTipo->setEnabled(comContrato());
    pnlTipo->setVisible(comContrato());
}

void TF_OrdemVendaExportacaoDetalhe::rgCategoriaPropertiesChange(ui::TComponent*) {
    ConfiguraAbasCategoria();
}

void TF_OrdemVendaExportacaoDetalhe::TabDadosShow(ui::TComponent*) {
    if (!temCabecalho()) return;
    data::TQuery& h = cabecalho();
    // The parameters are reopened before the invoices because the invoice query takes one of them
    // as a bound value.
    Q_ParametroExportacao->Close();
    Q_ParametroExportacao->ParamByName("codigo_empresa").setValue(h.FieldValues("codigo_empresa"));
    Q_ParametroExportacao->Open();
    Q_Invoice->Close();
    Q_Invoice->ParamByName("id_ordem_venda").setValue(h.FieldValues("ID_ORDEM_VENDA"));
    Q_Invoice->ParamByName("utiliza_valor_base_fob").setValue(parametro("UTILIZA_VALOR_BASE_FOB"));
    Q_Invoice->Open();
    // The commission stays editable as long as the order has no invoice; the first invoice locks
    // it here.
    ConfiguraCamposComissao(Q_Invoice->IsEmpty());
    PageControl2->setActivePage(tabNegociacao);
    // Handles the messages waiting in the queue before returning, so other events of the
    // application can run inside this call. Code after a call to this method should not assume
    // that nothing has changed meanwhile.
    requireApplication().processMessages();
}

// True opens the commission fields and false locks them. The edit boxes become read-only with a
// matching colour, while the type group and the agent button are disabled outright.
// GroupBoxComissaoEnter relies on that disabled group.
void TF_OrdemVendaExportacaoDetalhe::ConfiguraCamposComissao(bool OnOff) {
    // The system's menu colour, which the stand-in's palette does not name.
    constexpr ui::TColor clMenu = static_cast<ui::TColor>(0xFF000004);
    DBEdit12->setReadOnly(!OnOff);
    DBEdit13->setReadOnly(!OnOff);
    DBMemo1->setReadOnly(!OnOff);
    // The casts give the list one element type; the controls are of different classes and the
    // braces could not deduce it otherwise.
    for (ui::TWinControl* campo :
         {static_cast<ui::TWinControl*>(DBEdit12), static_cast<ui::TWinControl*>(DBEdit13),
          static_cast<ui::TWinControl*>(DBMemo1)})
        campo->setColor(OnOff ? ui::clWindow : clMenu);
    rgTipoComissao->setEnabled(OnOff);
    b_agente->setEnabled(OnOff);
}

// The disabled type group serves as the sign that the commission is locked, so the explanation
// appears on entering the box exactly while the group is off.
void TF_OrdemVendaExportacaoDetalhe::GroupBoxComissaoEnter(ui::TComponent*) {
    if (rgTipoComissao->enabled()) return;
    requireApplication().messageBox("Não é possivel aterar a comissão de uma ordem de venda que ja gerou "
                                    "invoices!\rAltere a comissão dentro do detalhe invoice!",
                                    "", 0);
}

// Chooses between two price layouts. With the FOB base on, the FOB and freight columns of the
// products appear and the unit price cannot be typed; with it off, the unit price is editable and
// the freight shows on the container instead.
void TF_OrdemVendaExportacaoDetalhe::AplicaValorBaseFob() {
    const bool fob = parametro("UTILIZA_VALOR_BASE_FOB") == 1;
    DTVProdutoVALOR_UNITARIO_FOB->setVisible(fob);
    DTVProdutoVALOR_FRETE->setVisible(fob);
    DTVProdutoVALOR_UNITARIO->setOptionsEditing(!fob);
    estiloValorUnitario = fob ? cxStyle15 : cxStyle20;
    DTVContainerVALOR_FRETE->setVisible(!fob);
    DTVContainerProdutoVALOR->setVisible(true);
    for (ui::TcxGridDBColumn* coluna : {DTVContainerProdutoVALOR_UNITARIO_FOB,
                                        DTVContainerProdutoVALOR_TOTAL_FOB, DTVContainerProdutoVALOR_FRETE})
        coluna->setVisible(fob);
}

void TF_OrdemVendaExportacaoDetalhe::ConfiguraIntegracao() {
    const bool integra = parametro("UTILIZA_INTEGRACAO_OSGT") == 1;
    B_Integrar_OSGT->setVisible(integra);
    for (ui::TControl* controle :
         {static_cast<ui::TControl*>(dbTipoExportacao), static_cast<ui::TControl*>(lblTipoExportacao),
          static_cast<ui::TControl*>(lblIntegracao), static_cast<ui::TControl*>(dbIntegracao),
          static_cast<ui::TControl*>(lblOperacao), static_cast<ui::TControl*>(dbOperacao)}) {
        controle->setVisible(integra);
        // The controls are enabled when they are shown but not disabled when hidden, so their
        // enabled state survives a company without the integration.
        if (integra) controle->setEnabled(true);
    }
    if (!integra) {
        // Without the integration, adding and deleting invoices depends on permiteAlterar alone,
        // and nothing further down applies.
        b_adiciona->setEnabled(permiteAlterar());
        b_exclui->setEnabled(permiteAlterar());
        return;
    }
    // With the integration, the company's parameter must also allow invoice editing. A parameter
    // of 1 on an order that may not be altered still gives false.
    const bool editaInvoice = parametro("OSGT_PERMITE_EDITAR_INVOICE") == 1 && permiteAlterar();
    b_adiciona->setEnabled(editaInvoice);
    b_exclui->setEnabled(editaInvoice);
    Adiciona1Invoice->setEnabled(editaInvoice);
    Exclui1Invoice->setEnabled(editaInvoice);
    reabre(*Q_TipoExportacao);
    data::TQuery& h = cabecalho();
    // The default "01" goes in only when the field is blank and the header is being edited, so a
    // type already chosen is kept and a record in browse is not touched.
    if (cabecalhoEmEdicao() &&
        !preenchidoU_OrdemVendaExportacaoDetalhe(h.FieldValues("TIPO_EXPORTACAO_OSGT")))
        h.FieldByName("TIPO_EXPORTACAO_OSGT").setAsString("01");
    if (cabecalhoEmEdicao()) {
        // The key and the order id are compared as text. The order counts as sent when the current
        // integration row carries its id, so Q_Integracao_OSGT has to be read before this method
        // runs; FormShow does that near its start.
        const bool enviada =
            Q_Integracao_OSGT->Active() && !Q_Integracao_OSGT->IsEmpty() &&
            Q_Integracao_OSGT->FieldValues("CHAVE").asString() == h.FieldValues("ID_ORDEM_VENDA").asString();
        // An order already sent cannot be sent again from here. Outside editing, the button's
        // enabled state is left unchanged.
        B_Integrar_OSGT->setEnabled(!enviada && permiteAlterar());
    }
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaPrePagamento() {
    data::TQuery& h = cabecalho();
    const rtl::Variant forma = h.FieldValues("codigo_forma_pagamento");
    // A payment form is required and the order must have no proforma; a null or 0 ID_PROFORMA
    // counts as none. If this fails, the query below is not run.
    bool habilita =
        preenchidoU_OrdemVendaExportacaoDetalhe(forma) && inteiro(h.FieldValues("ID_PROFORMA")) == 0;
    if (habilita) {
        auto q = consulta<data::TQuery>("Q_AdiantamentoFormaPagamento");
        q->SQL().setText(SelectAdiantamentoFormaPagamento());
        q->ParamByName("codigo_forma_pagamento").setValue(forma);
        q->Open();
        // The form must have an advance percentage above zero: 30 enables the group, while 0, a
        // blank or no row keeps it disabled.
        habilita = !q->IsEmpty() &&
                   preenchidoU_OrdemVendaExportacaoDetalhe(q->FieldValues("PERCENTUAL_ADIANTAMENTO")) &&
                   q->FieldValues("PERCENTUAL_ADIANTAMENTO").asDouble() > 0;
    }
    rgPrePagamento->setEnabled(habilita);
}

// Loads most tabs on their first visit after the window opens and marks them with a flag. The sale
// tab and the payment orders have no flag and are read on each visit.
void TF_OrdemVendaExportacaoDetalhe::PageControl1Change(ui::TComponent*) {
    ui::TTabSheet* aba = PageControl1->activePage();
    data::TQuery& h = cabecalho();
    if (aba == TabDados) {
        TabDadosShow(aba);
    } else if (aba == TabProdutos) {
        if (cabecalhoEmEdicao()) {
            // Entering the products saves the header first, which runs the list's before-post
            // checks. If one of them refuses, its abort leaves this method here and the products
            // are not loaded. After a successful post the header goes straight back to edit.
            h.Post();
            h.Edit();
        }
        if (!abriuProdutosInvoice) {
            reabrePorOrdem(*Q_Produto, "id_ordem_venda");
            reabrePorOrdem(*Q_Anexos, "ID_ORDEM_VENDA");
        }
        // The flag is set after the queries, so if one of them throws it stays false and the next
        // visit tries again.
        abriuProdutosInvoice = true;
    } else if (aba == TabLinhaProducao) {
        if (!abriuProducao) {
            AbreLinhasProducao();
            AbreEtiquetasOrdem();
        }
        abriuProducao = true;
    } else if (aba == TabInvoices) {
        if (!abriuInvoice) {
            Q_Invoice->Close();
            Q_Invoice->ParamByName("id_ordem_venda").setValue(h.FieldValues("ID_ORDEM_VENDA"));
            Q_Invoice->ParamByName("utiliza_valor_base_fob").setValue(parametro("UTILIZA_VALOR_BASE_FOB"));
            Q_Invoice->Open();
            AjustaColunasTransporte();
            // When the integration forbids editing invoices, the modify button needs an existing
            // invoice and an order that may be altered. In other cases this line does not touch
            // it.
            if (parametro("UTILIZA_INTEGRACAO_OSGT") == 1 && parametro("OSGT_PERMITE_EDITAR_INVOICE") == 0)
                b_modifica->setEnabled(!Q_Invoice->IsEmpty() && permiteAlterar());
            reabrePorOrdem(*Q_Container, "id_ordem_venda");
            reabrePorOrdem(*Q_ContainerProduto, "id_ordem_venda");
        }
        abriuInvoice = true;
    } else if (aba == TabFinanceiro) {
        if (!abriuFinanceiro) {
            reabrePorOrdem(*Q_Desconto, "id_ordem_venda");
            reabrePorOrdem(*Q_ContratoCambio, "id_ordem_Venda");
            reabrePorOrdem(*Q_ResumoFinanceiro, "id_ordem_venda");
            reabrePorOrdem(*Q_TitulosPagarJurosContrato, "ID_ORDEM_VENDA");
            // Has to come after Q_ContratoCambio has been opened above, because the balance
            // subtracts the applied amount read from that query.
            lbSaldoAplicacaoContrato->setCaption(rtl::FormatFloat(",0.00", saldoAplicacaoContrato()));
        }
        abriuFinanceiro = true;
    } else if (aba == TabDocumento) {
        if (!abriuDocumentos) reabrePorOrdem(*Q_OrdemVendaDocumento, "ID_ORDEM_VENDA");
        abriuDocumentos = true;
    } else if (aba == TabDocsAnexos) {
        if (!abriuDocsAnexos) reabrePorOrdem(*qryDocsAnexos, "ID_ORDEM_VENDA");
        abriuDocsAnexos = true;
    } else if (aba == tabOrdensPagamento) {
        reabrePorOrdem(*Q_OrdensPagamento, "id_ordem_venda");
        // The currency symbol comes from the current row of the payment orders, and without rows
        // it is empty.
        const std::string cifra = Q_OrdensPagamento->Active() && !Q_OrdensPagamento->IsEmpty()
                                      ? Q_OrdensPagamento->FieldByName("CIFRA").AsString()
                                      : std::string();
        const std::pair<ui::TLabel*, const char*> rotulos[] = {
            {lblAdiantamentos, "Adiantamentos ("},    {lblSaldoBalance, "Saldo (Balance) ("},
            {lblMovDebito, "Movimentações Débito ("}, {lblMovCredito, "Movimentações Crédito ("},
            {lblTotalLiquido, "Total Líquido ("},
        };
        // The symbol is placed between the brackets: "US$" gives "Adiantamentos (US$)", and an
        // empty symbol gives "Adiantamentos ()".
        for (auto [rotulo, texto] : rotulos)
            rotulo->setCaption(texto + cifra + ")");
    }
}

// Reopens the three queries with the parameters they already hold, skipping those without a
// statement; their values must be set before the call.
void TF_OrdemVendaExportacaoDetalhe::AbreMovimentosOrdemPagamento() {
    for (data::TQuery* q : {qryOPInvoice.get(), qryInvoiceContrato.get(), qryMovimentacaoFinanceira.get()})
        reabre(*q);
}

// The invoices' total in the sale currency, taken from the grid's footer, less the amount applied
// to exchange contracts. The result can be negative when more was applied than invoiced.
double TF_OrdemVendaExportacaoDetalhe::saldoAplicacaoContrato() const {
    rtl::Variant vendido;
    try {
        vendido = DTVInvoice->footerSummaryValue(somaValorMoedaVenda);
    } catch (const std::exception&) {
        vendido = rtl::Null(); // the footer cannot be read: counts 0
    }
    const rtl::Variant aplicado = Q_ContratoCambio->Active() && !Q_ContratoCambio->IsEmpty()
                                      ? Q_ContratoCambio->FieldValues("valor_total_aplicado")
                                      : rtl::Null();
    // Blank or null counts as 0, and both amounts become decimal numbers before the subtraction,
    // so 1000.10 less 250.05 gives 750.05 without a binary rounding remainder.
    auto numero = [](const rtl::Variant& v) {
        return rtl::Number::of(preenchidoU_OrdemVendaExportacaoDetalhe(v) ? v.asDouble() : 0.0);
    };
    return rtl::subtractDecimal(numero(vendido), numero(aplicado)).real;
}

void TF_OrdemVendaExportacaoDetalhe::AbreDocumentoAnexo() {
    // The attachment is opened from the path returned by the writer and not from the stored name,
    // since the file may be written under a reduced name.
    const std::string caminho = os::writeUserFile(qryDocsAnexos->FieldByName("NOME_ARQUIVO").AsString(),
                                                  qryDocsAnexos->FieldByName("ANEXO").AsString());
    // A refusal by the system becomes an error that names the path, so the user can see which file
    // was written but not opened.
    if (!os::openWithAssociatedProgram(caminho))
        throw rtl::Error("Não foi possível abrir o arquivo " + caminho + " com o programa associado.");
}

void TF_OrdemVendaExportacaoDetalhe::btnAddObservacaoExigenciaClick(ui::TComponent*) {
    AbreOrdemVendaDetalheExigencia(*this);
}

void TF_OrdemVendaExportacaoDetalhe::CarregaValidity() {
    carregaCondicoes(*cmbValidity, "VALIDITY");
}

void TF_OrdemVendaExportacaoDetalhe::CarregaTemperature() {
    carregaCondicoes(*cmbTemperature, "TEMPERATURE");
}

void TF_OrdemVendaExportacaoDetalhe::CarregaPacking() {
    carregaCondicoes(*cmbPacking, "PACKING");
}

void TF_OrdemVendaExportacaoDetalhe::carregaCondicoes(ui::TDBComboBox& caixa, const char* coluna) {
    const bool temParametro = Q_ParametroExportacao->Active() && !Q_ParametroExportacao->IsEmpty();
    const std::string padrao = temParametro ? Q_ParametroExportacao->FieldByName(coluna).AsString() : "";
    // The company's default is put in first even when it is empty, so the list has at least one
    // item and index 0 is the default.
    std::vector<std::string> itens{padrao};
    auto q = consulta<data::TQuery>("Q_Condicoes");
    // The column name goes into the statement itself, as a column cannot be bound as a parameter.
    // The callers above pass three fixed names; text typed by a user should not be passed here.
    q->SQL().setText(SelectCondicoesUsadas(coluna));
    q->ParamByName("codigo_empresa").setValue(cabecalho().FieldValues("CODIGO_EMPRESA"));
    // The type is declared first because a blank default is bound as null, which carries no type.
    q->ParamByName("padrao").setDataType(data::TFieldType::ftString);
    q->ParamByName("padrao").setValue(rtl::Trim(padrao).empty() ? rtl::Null()
                                                                : rtl::Variant(rtl::Trim(padrao)));
    q->Open();
    for (; !q->Eof(); q->Next())
        itens.push_back(q->FieldByName("VALOR").AsString());
    caixa.setItems(std::move(itens));
    // A new order takes the default as its starting value. A stored order keeps the value it has,
    // even when that differs from the default.
    if (cabecalho().State() == data::dsInsert) caixa.selectItem(0);
}

// Packs the window into the set of pointers and functions through which the list drives it. They
// hold plain pointers to the window, which the application owns, so they must not be used once the
// window has been destroyed.
TDetalheOrdemVenda CriaOrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao& lista) {
    auto* janela = ui::createForm<TF_OrdemVendaExportacaoDetalhe>(frame::Application(), lista);
    TDetalheOrdemVenda detalhe;
    detalhe.janela = janela;
    detalhe.Q_Integracao_OSGT = janela->Q_Integracao_OSGT.get();
    detalhe.reiniciaControlesTela = [janela] { janela->reiniciaControlesTela(); };
    detalhe.tipoExportacao = [janela] { return janela->dbTipoExportacao->keyVariant(); };
    // The list is captured by reference and must still exist when the invoice is opened.
    detalhe.abreInvoice = [janela, &lista](const TEscolhaLocalizador& escolha) {
        AbreInvoiceLocalizada(*janela, lista, escolha);
    };
    detalhe.abreContainer = [janela, &lista](const TEscolhaLocalizador& e) {
        AbreContainerLocalizado(*janela, lista, e);
    };
    return detalhe;
}

// Puts the function above into the factory that FabricaDetalheOrdemVenda returns by reference. It
// must run before a detail window is requested through that factory.
void InstalaOrdemVendaExportacaoDetalhe() {
    FabricaDetalheOrdemVenda() = CriaOrdemVendaExportacaoDetalhe;
}

} // namespace exportorders
