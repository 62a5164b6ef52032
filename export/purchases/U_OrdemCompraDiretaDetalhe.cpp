// The purchase-order record window: creation, opening, totals, editability and the item actions.
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"

#include "export/purchases/CalculoCompra.h"
#include "export/purchases/ConsultasOrdemCompra.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItem.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <utility>
#include <vector>

namespace exportsettings {

// Edits one purchase order without a header data set of its own: header values are read and
// written through the list's query, while items and installments have cached queries here. Opening
// loads the company parameters first, then items, totals and payment rows, and finally derives
// from the situation whether the order may be edited. The item query computes the totals itself,
// so it is opened once without discount and addition and again with the calculated amounts. Item
// actions save a pending header first and recompute the totals afterwards, whether they succeed or
// fail.
TF_OrdemCompraDiretaDetalhe* F_OrdemCompraDiretaDetalhe = nullptr;

TF_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe(TF_OrdemCompraDireta& listaDona) : lista(listaDona) {
    setName("F_OrdemCompraDiretaDetalhe");
    setCaption("Detalhes Compra Direta");
    montaTela();
    montaGrades();
    ligaBuscas();
    desenha();
    for (data::TFDQuery* consulta :
         {Q_ItemCompra.get(), Q_TipoAcrescimoDesconto.get(), Q_ListaCondicaoPagamento.get(),
          Q_CondicaoPagamento.get(), Q_GeraParcelasPagamento.get()})
        consulta->setConnection(&frame::DBXConnection());
    Q_ItemCompra->SQL().setText(compra::SelectItemCompra());
    // With cached updates a post changes only the rows in memory; writing them to the table named
    // below takes a separate apply.
    Q_ItemCompra->setCachedUpdates(true);
    Q_ItemCompra->setUpdateTableName("NOVRA_MAT.ITEM_COMPRA");
    Q_TipoAcrescimoDesconto->SQL().setText("SELECT 'P' TIPO, '%' DESCRICAO FROM DUAL UNION ALL "
                                           "SELECT 'V' TIPO, '$' DESCRICAO FROM DUAL");
    Q_ListaCondicaoPagamento->SQL().setText(compra::SelectListaCondicaoPagamento());
    Q_CondicaoPagamento->SQL().setText(compra::SelectCondicaoPagamento());
    Q_CondicaoPagamento->setCachedUpdates(true);
    Q_CondicaoPagamento->setUpdateTableName("NOVRA_MAT.PAGAMENTO_ORDEM");
    Q_GeraParcelasPagamento->SQL().setText(compra::BlocoGeraParcelas());

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Grava->OnClick = [this](ui::TComponent* sender) { B_GravaClick(sender); };
    B_FecharReabrir->OnClick = [this](ui::TComponent* sender) { B_FecharReabrirClick(sender); };
    B_Adiciona->OnClick = [this](ui::TComponent* sender) { B_AdicionaClick(sender); };
    B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
    btnGeraParcelas->OnClick = [this](ui::TComponent* sender) { btnGeraParcelasClick(sender); };
    btnAlteraParcela->OnClick = [this](ui::TComponent* sender) { btnAlteraParcelaClick(sender); };
    cmbPrazoPagamento->OnEnter = [this](ui::TComponent* sender) { cmbPrazoPagamentoEnter(sender); };
    cmbPrazoPagamento->OnCloseUp = [this](ui::TComponent* sender) { cmbPrazoPagamentoCloseUp(sender); };
    PageControl1->OnChange = [this](ui::TComponent* sender) { PageControl1Change(sender); };
    DBCkB_Redespacho->OnClick = [this](ui::TComponent* sender) { DBCkB_RedespachoClick(sender); };
    // Each lambda copies the member pointer, so the handlers stay valid after this temporary
    // vector is gone.
    for (auto [edit, saida] :
         std::vector<std::pair<ui::TDBEdit*, void (TF_OrdemCompraDiretaDetalhe::*)(ui::TComponent*)>>{
             {edtFornecedor, &TF_OrdemCompraDiretaDetalhe::edtFornecedorExit},
             {edtCategoria, &TF_OrdemCompraDiretaDetalhe::edtCategoriaExit},
             {edtMoeda, &TF_OrdemCompraDiretaDetalhe::edtMoedaExit},
             {edtLocalEntrega, &TF_OrdemCompraDiretaDetalhe::edtLocalEntregaExit},
             {edtTransportadora, &TF_OrdemCompraDiretaDetalhe::edtTransportadoraExit},
         })
        edit->OnExit = [this, saida](ui::TComponent* sender) { (this->*saida)(sender); };
    // The amount and its type both enter the calculation, so leaving either control recomputes the
    // totals.
    for (ui::TDBEdit* edit : {edtDesconto, edtAcrescimo})
        edit->OnExit = [this](ui::TComponent*) { CalculaTotaisCompra(); };
    for (ui::TDBLookupComboBox* tipo : {cmbTipoDesconto, cmbTipoAcrescimo})
        tipo->OnExit = [this](ui::TComponent*) { CalculaTotaisCompra(); };
    Q_ItemCompra->AfterInsert = [this](data::TDataSet& d) { Q_ItemCompraAfterInsert(d); };
    Q_ItemCompra->AfterOpen = [this](data::TDataSet& d) { Q_ItemCompraAfterOpen(d); };
    Q_ItemCompra->BeforePost = [this](data::TDataSet& d) { Q_ItemCompraBeforePost(d); };
    Q_CondicaoPagamento->AfterOpen = [this](data::TDataSet& d) { Q_CondicaoPagamentoAfterOpen(d); };
    Q_CondicaoPagamento->AfterPost = [this](data::TDataSet& d) { Q_CondicaoPagamentoAfterPost(d); };
}

// The global is cleared only while it still names this window, so a window registered later keeps
// its pointer.
TF_OrdemCompraDiretaDetalhe::~TF_OrdemCompraDiretaDetalhe() {
    if (F_OrdemCompraDiretaDetalhe == this) F_OrdemCompraDiretaDetalhe = nullptr;
}

// The header is the list's current row, so an edit made here is an edit of the list's own query,
// and moving the list changes which order this window works on.
data::TFDQuery& TF_OrdemCompraDiretaDetalhe::cabecalho() {
    return *lista.MainTable;
}

data::TField& TF_OrdemCompraDiretaDetalhe::campo(const char* nome) {
    return cabecalho().FieldByName(nome);
}

void TF_OrdemCompraDiretaDetalhe::gravaCabecalhoPendente() {
    if (!forms::EmEdicao(cabecalho())) return;
    // Grava() and Altera() take no argument, so the inherited MainTable has to name the header
    // before they run.
    MainTable = &cabecalho();
    Grava();
    Altera();
}

void TF_OrdemCompraDiretaDetalhe::FormCreate(ui::TComponent* sender) {
    TCF_DetailGridXE::FormCreate(sender);
    // The new-item handler uses this pointer without a null test, so the item window has to exist
    // before a row is inserted.
    F_OrdemCompraDiretaDetalheItem = ui::createForm<TF_OrdemCompraDiretaDetalheItem>(*this, *this);
}

void TF_OrdemCompraDiretaDetalhe::FormDestroy(ui::TComponent*) {
    // The member is emptied before the window is freed, so code running during the release finds
    // null instead of a dangling pointer, and a second call does nothing.
    TF_OrdemCompraDiretaDetalheItem* item = std::exchange(F_OrdemCompraDiretaDetalheItem, nullptr);
    if (item != nullptr) ui::freeComponent(item);
}

void TF_OrdemCompraDiretaDetalhe::FormShow(ui::TComponent* sender) {
    FirstTabField = edtFornecedor;
    TCF_DetailGridXE::FormShow(sender);
    // The parameters are reloaded for the current company before the items, because
    // Q_ItemCompraAfterOpen reads the BRC switch from them.
    lista.Q_Parametros->Close();
    lista.Q_Parametros->ParamByName("CODIGO_EMPRESA")
        .setValue(lista.qryEmpresa->FieldByName("CODIGO_EMPRESA").Value());
    lista.Q_Parametros->Open();
    FItensRastreados = -1;
    PageControl1->setActivePage(tsItens);
    // permiteAlteracao starts as false and is decided further down, so on a first showing this
    // displays the totals without writing VALOR_TOTAL.
    CalculaTotaisCompra();
    AbreCondicoesPagamento();
    const bool ordemVenda = campo("ORIGEM").AsString() == "O";
    lblOrdemVenda->setVisible(ordemVenda);
    txtOrdemVenda->setVisible(ordemVenda);
    // Taken at opening, before the user can choose another condition.
    condicaoPagamentoCompraOld = campo("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
    AtualizaCorSituacao();
    // A category that no longer passes shows its message; the window still opens with its buttons
    // and editability decided below.
    try {
        // Only the silent Abort is swallowed here; a database error from the look-up leaves
        // FormShow, and the steps below are not reached.
        edtCategoriaExit(edtCategoria);
    } catch (const rtl::Abort&) {
    }
    Q_TipoAcrescimoDesconto->Close();
    Q_TipoAcrescimoDesconto->Open();
    const std::string situacao = campo("SITUACAO_COMPRA").AsString();
    // The situation is compared as exact text, accents included. "Aguardando Recebimento" enables
    // the button as "&Reabrir" and locks the order; "Pendente" gives "&Fechar" and an editable
    // order; "Reprovado" disables the button and also locks the order.
    B_FecharReabrir->setEnabled(situacao == "Pendente" || situacao == "Liberado Aprovação" ||
                                situacao == "Aguardando Recebimento" || situacao == "Recebimento em Atraso");
    B_FecharReabrir->setCaption(situacao == "Pendente" ? "&Fechar" : "&Reabrir");
    permiteAlteracao = B_FecharReabrir->caption() == "&Fechar";
    // Has to follow the assignment above, since it applies permiteAlteracao to the controls.
    HabilitaEdicao();
    const data::TField* console = lista.Q_Parametros->FindField("UTILIZA_CONSOLE_DIVERGENCIA");
    // The tab needs a parameter row, the column in that row and the value 1; FindField gives null
    // for an absent column, hence the test before AsInteger.
    tsOcorrencias->setTabVisible(!lista.Q_Parametros->IsEmpty() && console != nullptr &&
                                 console->AsInteger() == 1);
    // Called by hand because opening raises no click, and the destination labels must match the
    // loaded order.
    DBCkB_RedespachoClick(DBCkB_Redespacho);
}

// Freight, discount and addition go in as parameters because the statement works out the totals.
// Closing drops the loaded rows along with cached changes not yet applied, so apply item edits
// before coming here. Each Open also runs Q_ItemCompraAfterOpen.
void TF_OrdemCompraDiretaDetalhe::reabreItens(double desconto, double acrescimo) {
    Q_ItemCompra->Close();
    Q_ItemCompra->ParamByName("ANO_ORDEM_COMPRA").setAsFloat(campo("ANO_ORDEM_COMPRA").AsFloat());
    Q_ItemCompra->ParamByName("NUMERO_ORDEM_COMPRA").setAsFloat(campo("NUMERO_ORDEM_COMPRA").AsFloat());
    Q_ItemCompra->ParamByName("VALOR_FRETE").setAsFloat(campo("FRETE").AsFloat());
    Q_ItemCompra->ParamByName("DESCONTO_COMERCIAL").setAsFloat(desconto);
    Q_ItemCompra->ParamByName("ACRESCIMO_COMERCIAL").setAsFloat(acrescimo);
    Q_ItemCompra->Open();
}

void TF_OrdemCompraDiretaDetalhe::CalculaTotaisCompra() {
    // The list is read twice; its grid and totals show the second reading only.
    const data::DisabledControls semControles(*Q_ItemCompra);
    // With zero discount and addition this reading supplies the item sum that the commercial
    // conditions are applied to.
    reabreItens(0, 0);
    // An order without items stops after the first reading, and VALOR_TOTAL keeps what it held.
    if (Q_ItemCompra->IsEmpty()) return;
    const compra::TCondicoesComerciais condicoes{
        campo("TIPO_DESCONTO").AsString(), campo("DESCONTO").AsFloat(), campo("DESCONTO2").AsFloat(),
        campo("TIPO_ACRESCIMO").AsString(), campo("ACRESCIMOS").AsFloat()};
    const compra::TDescontoAcrescimo valores =
        compra::CalculaDescontoAcrescimo(Q_ItemCompra->FieldByName("VALOR_TOTAL_ITEM").AsFloat(), condicoes);
    reabreItens(valores.desconto, valores.acrescimo);
    // A field can be assigned only while its data set is being edited or inserted, so a header
    // that is merely browsed shows new totals but is not changed.
    if (permiteAlteracao && forms::EmEdicao(cabecalho()))
        campo("VALOR_TOTAL").setAsFloat(Q_ItemCompra->FieldByName("TOTAL_GERAL").AsFloat());
}

// The choice of conditions depends on the supplier and the installments on the order's year and
// number. It runs at opening and again when a supplier code has been found. Reopening the
// installments discards cached changes to them that were not applied.
void TF_OrdemCompraDiretaDetalhe::AbreCondicoesPagamento() {
    Q_ListaCondicaoPagamento->Close();
    Q_ListaCondicaoPagamento->ParamByName("CODIGO_FORNECEDOR").setValue(campo("CODIGO_FORNECEDOR").Value());
    Q_ListaCondicaoPagamento->Open();
    Q_CondicaoPagamento->Close();
    Q_CondicaoPagamento->ParamByName("ANO_ORDEM_COMPRA").setAsFloat(campo("ANO_ORDEM_COMPRA").AsFloat());
    Q_CondicaoPagamento->ParamByName("NUMERO_ORDEM_COMPRA")
        .setAsFloat(campo("NUMERO_ORDEM_COMPRA").AsFloat());
    Q_CondicaoPagamento->Open();
}

void TF_OrdemCompraDiretaDetalhe::AtualizaCorSituacao() {
    const std::string situacao = campo("SITUACAO_COMPRA").AsString();
    // Any text other than these two, an empty one included, is shown in navy.
    txtSituacao->setFontColor(situacao == "Pendente" || situacao == "Reprovado" ? ui::clRed : ui::clNavy);
}

void TF_OrdemCompraDiretaDetalhe::HabilitaEdicao() {
    const bool sim = permiteAlteracao;
    // Edits become read-only instead of disabled, with the grey colour as the sign. editavelCompra
    // tests the same flag, so the look-ups on leaving an edit are skipped while the order is
    // locked.
    for (ui::TDBEdit* edit : {edtFornecedor, edtCategoria, edtMoeda, edtDesconto, edtAcrescimo,
                              edtLocalEntrega, edtTransportadora, edtFrete}) {
        edit->setReadOnly(!sim);
        edit->setColor(sim ? ui::clWhite : ui::clBtnFace);
    }
    for (ui::TcxDBDateEdit* data : {edtDataEmissao, edtDataFaturamento, edtPrevisaoEntrega}) {
        data->setReadOnly(!sim);
        data->setColor(sim ? ui::clWhite : ui::clBtnFace);
    }
    memoObservacao->setReadOnly(!sim);
    memoObservacao->setColor(sim ? ui::clWhite : ui::clBtnFace);
    // The list type is spelled out because pointers to different control classes would not deduce
    // to one element type.
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{
             btnFornecedor, btnCategoria, btnMoeda, cmbPrazoPagamento, cmbTipoDesconto, cmbTipoAcrescimo,
             btnGeraParcelas, btnAlteraParcela, btnLocalEntrega, btnTransportadora, rgTipoFrete, B_Adiciona,
             B_Exclui, DBCkB_Redespacho})
        controle->setEnabled(sim);
    for (ui::TMenuItem* entrada : {AdicionaParcela1, ModificaParcela1, ExcluiParcela1})
        entrada->setEnabled(sim);
    // The installment grid returns to read-only even on an editable order; its editing has to be
    // switched on separately.
    editaParcelas(false);
    // Unlike adding and deleting, opening an item stays possible on a locked order.
    B_Altera->setEnabled(true);
}

// Runs an item action between saving the header and recomputing the totals. The header goes first
// so that an item is not worked on under an order that still has unsaved changes.
void TF_OrdemCompraDiretaDetalhe::acaoItem(const std::function<void()>& acao) {
    try {
        gravaCabecalhoPendente();
        acao();
    } catch (...) {
        // A failed or aborted action may leave the list half changed, so it is reread before the
        // same exception goes on. An error raised by this reread would replace the original one.
        CalculaTotaisCompra();
        throw;
    }
    CalculaTotaisCompra();
}

void TF_OrdemCompraDiretaDetalhe::B_AdicionaClick(ui::TComponent*) {
    // The test also holds when the handler is called directly and not by a click on the button.
    if (!B_Adiciona->enabled()) return;
    acaoItem([this] { F_OrdemCompraDiretaDetalheItem->NovoRegistro(*Q_ItemCompra); });
}

void TF_OrdemCompraDiretaDetalhe::B_AlteraClick(ui::TComponent*) {
    if (!B_Altera->enabled()) return;
    acaoItem([this] { F_OrdemCompraDiretaDetalheItem->AlteraRegistro(*Q_ItemCompra); });
}

void TF_OrdemCompraDiretaDetalhe::B_ExcluiClick(ui::TComponent*) {
    if (!B_Exclui->enabled()) return;
    acaoItem([this] { F_OrdemCompraDiretaDetalheItem->ExcluiRegistro(*Q_ItemCompra, true, 0); });
}

void TF_OrdemCompraDiretaDetalhe::B_NovoClick(ui::TComponent* sender) {
    // The closing checks must pass before the current order is left for a new one; on refusal the
    // inherited action does not run and the header stays as it is.
    if (!ValidaFechamento()) return;
    TCF_DetailGridXE::B_NovoClick(sender);
}

void TF_OrdemCompraDiretaDetalhe::B_GravaClick(ui::TComponent* sender) {
    // Saving passes the same closing checks as starting a new order.
    if (!ValidaFechamento()) return;
    TCF_DetailGridXE::B_GravaClick(sender);
}

void TF_OrdemCompraDiretaDetalhe::PageControl1Change(ui::TComponent*) {
    // Discount, addition and freight are typed on other tabs, so returning to the items rereads
    // them with the current values.
    if (PageControl1->activePage() == tsItens) CalculaTotaisCompra();
    if (PageControl1->activePage() == tsOcorrencias) AbreOcorrencias();
}

void TF_OrdemCompraDiretaDetalhe::DBCkB_RedespachoClick(ui::TComponent*) {
    // A tick goes into its field at once (not when the box is left), so "Destino" follows the box.
    ui::FieldLink& marca = DBCkB_Redespacho->fieldLink();
    // FormShow calls this handler too; without a pending tick nothing is written, so merely
    // opening an order does not change the field.
    if (marca.modified()) marca.updateRecord();
    const bool redespacho = campo("REDESPACHO").AsInteger() == 1;
    lblDestino->setVisible(redespacho);
    txtDestino->setVisible(redespacho);
    // The destination shown is the company's own name, and it can be read only while the company
    // query is open.
    if (lista.qryEmpresa->Active())
        txtDestino->setCaption(lista.qryEmpresa->FieldByName("RAZAO_SOCIAL").AsString());
}

// Fills a new item with its id, the order's key and defaults, so the order must already have its
// year and number when the row is inserted.
void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterInsert(data::TDataSet& d) {
    F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = false;
    // The number is drawn at insertion, so cancelling the item leaves a gap in the ids.
    d.FieldByName("ID_ITEM_COMPRA").setAsFloat(frame::ProximoSequencialXE("NOVRA_MAT.SQ_ITEM_COMPRA"));
    d.FieldByName("ANO_ORDEM_COMPRA").setAsFloat(campo("ANO_ORDEM_COMPRA").AsFloat());
    d.FieldByName("NUMERO_ORDEM_COMPRA").setAsFloat(campo("NUMERO_ORDEM_COMPRA").AsFloat());
    d.FieldByName("TIPO_IPI").setAsString("P");
    const std::string aplicacao = campo("APLICACAO").AsString();
    // Only the first letter counts: a value starting with A or D gives "A", while any other, or an
    // empty one, gives "E".
    const bool direta = !aplicacao.empty() && (aplicacao[0] == 'A' || aplicacao[0] == 'D');
    d.FieldByName("TIPO_APLICACAO").setAsString(direta ? "A" : "E");
    // Zeros instead of nulls, because in SQL a single null term turns a whole sum into null.
    for (const char* nome : {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL",
                             "ACRESCIMO_VALOR", "DESCONTO_PROMOCIONAL", "DESCONTO_OUTROS",
                             "QUANTIDADE_GERADA", "VALOR_ICMS_ST", "PERCENTUAL_IPI", "VALOR_IPI", "IPI"})
        d.FieldByName(nome).setAsFloat(0);
}

// Runs after both readings made by CalculaTotaisCompra, so whatever is added here is executed
// twice for each recalculation.
void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterOpen(data::TDataSet& d) {
    SetFlagKey(d, {"ANO_ORDEM_COMPRA", "CODIGO_MATERIAL", "NUMERO_ORDEM_COMPRA"});
    SetFlagField(d,
                 {"TOTAL_GERAL", "ITENS_BRC_RASTREADO", "IPI", "TOTAL_ITEM", "DESCRICAO_MATERIAL", "SUBTOTAL",
                  "VALOR_TOTAL_ITEM", "TOTAL_ST", "TOTAL_FRETE", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO",
                  "TOTAL_IPI", "ID_TIPO_MATERIAL_BRC", "DESCRICAO_TIPO_MATERIAL_BRC", "CODIGO_FAMILIA",
                  "CODIGO_GRUPO"},
                 {});
    // Unit prices show four decimals and the amounts below two, so 12.5 appears with 5000 or 50
    // after the separator; the stored value is not rounded.
    d.FieldByName("VALOR_UNITARIO").setDisplayFormat("###,###,##0.0000");
    for (const char* nome :
         {"SUBTOTAL", "TOTAL_FRETE", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_IPI", "TOTAL_ST",
          "TOTAL_GERAL", "VALOR_ICMS_ST", "VALOR_TOTAL", "PERCENTUAL_IPI", "VALOR_IPI", "ACRESCIMO_VALOR",
          "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL", "DESCONTO_PERCENTUAL", "TOTAL_ITEM"})
        d.FieldByName(nome).setDisplayFormat("###,###,##0.00");
    const data::TField* brc =
        lista.Q_Parametros->Active() ? lista.Q_Parametros->FindField("UTILIZA_NORMATIVA_BRC") : nullptr;
    // A closed parameter query, a missing column, no parameter row or a value other than 1 all
    // count as the rule being off.
    if (brc == nullptr || lista.Q_Parametros->IsEmpty() || brc->AsInteger() != 1) {
        imgBRCFOOD->setVisible(false);
        FItensRastreados = -1;
        return;
    }
    const int rastreados = d.IsEmpty() ? 0 : d.FieldByName("ITENS_BRC_RASTREADO").AsInteger();
    imgBRCFOOD->setVisible(rastreados > 0);
    // The count tells "none" from "not applicable": three tracked items store 3 and show the seal,
    // items without tracking store 0, and an empty list stores -1; the last two hide the seal.
    FItensRastreados = d.IsEmpty() ? -1 : rastreados;
}

// Registers a factory through which the list can create this window. Call it before the list needs
// one.
void InstalaOrdemCompraDiretaDetalhe() {
    FabricaDetalheOrdemCompra() = [](TF_OrdemCompraDireta& dona) {
        // The list is passed twice: once as the owner of the form and once as the constructor's
        // reference.
        auto* janela = ui::createForm<TF_OrdemCompraDiretaDetalhe>(dona, dona);
        F_OrdemCompraDiretaDetalhe = janela;
        // The callback repeats the currency check and holds a plain pointer, so it may be called
        // only while the window exists.
        return TDetalheOrdemCompra{janela, [janela] { janela->edtMoedaExit(janela->edtMoeda); }};
    };
}

} // namespace exportsettings
