// The invoice window of an export order: creation, the layout of its general, commission, dispatch,
// history-date and generated-orders tabs, their bindings, and the totals and situation it reads.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "export/invoices/ConsultasInvoiceJanela.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <tuple>
#include <utility>

namespace exportorders {

// Builds the invoice window in code and keeps its totals and situation current. The constructor
// lays out tabs and bindings, loads the SQL into the window's queries, and then attaches events
// and the contract, expense and history parts. Invoice fields come through a window-owned source
// over the order window's invoice dataset; order data and totals have sources of their own. Totals
// flow from the grid footers and the two main rows into Q_Total's parameters, and from there to
// the bound texts. The order window is held by reference, so it must outlive this one.
TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice = nullptr;

// The layout runs before the events are attached, so setting captions, items and bindings here
// does not call this window's handlers. Drawing comes last, once each part has been set up.
TF_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(
    TF_OrdemVendaExportacaoDetalhe& o)
    : ordem(o) {
    setName("F_OrdemVendaExportacaoDetalheInvoice");
    setCaption("Detalhes Invoice");
    TabSheet1->setCaption("Geral");
    TabSheet2->setCaption("Comissão");
    tabEnvioDocumentos->setCaption("Envio de Documentos");
    tabContratoCambio->setCaption("Contrato de Câmbio");
    tabHistorico->setCaption("Histórico");
    tabDespesas->setCaption("Despesas");
    tabPedidosGerados->setCaption("Pedidos Gerados");
    montaJanela();
    montaGrades();
    montaConsultasJanela();
    ligaBuscas();
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnActivate = [this](ui::TComponent* sender) { FormActivate(sender); };
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    B_Grava->OnClick = [this](ui::TComponent* sender) { B_GravaClick(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
    PageControl1->OnChange = [this](ui::TComponent* sender) { PageControl1Change(sender); };
    cxDBRadioGroup1->OnClick = [this](ui::TComponent* sender) { cxDBRadioGroup1Click(sender); };
    RadioGroupTipoComissao->OnChange = [this](ui::TComponent* sender) {
        RadioGroupTipoComissaoPropertiesChange(sender);
    };
    ligaContratoCambio();
    ligaDespesasHistorico();
    desenha();
}

// The global is cleared only when it still points at this object, so destroying one window does
// not lose the pointer to another.
TF_OrdemVendaExportacaoDetalheInvoice::~TF_OrdemVendaExportacaoDetalheInvoice() {
    if (exportorders::F_OrdemVendaExportacaoDetalheInvoice == this)
        exportorders::F_OrdemVendaExportacaoDetalheInvoice = nullptr;
}

void TF_OrdemVendaExportacaoDetalheInvoice::montaJanela() {
    PageControl1->setAlign(ui::TAlign::alClient);
    for (ui::TTabSheet* aba : {TabSheet1, TabSheet2, tabEnvioDocumentos, tabContratoCambio, tabHistorico,
                               tabDespesas, tabPedidosGerados})
        aba->setPageControl(PageControl1);

    // The controls of the invoice row follow the order window's invoice dataset only while the window
    // shows: hidden, their source is held, so they neither track the order window's moves nor depend on
    // its columns, and show again at no cost when the invoice did not change meanwhile. Showing the
    // row runs the radio groups' code (the mode's labels, the commission lock) at every showing, so
    // they take the order window's source as the window shows and let it go as it closes.
    DS_InvoiceJanela = std::make_unique<data::TDataSource>();
    // Held before the dataset is attached, so that attaching it does not already start the
    // controls following the invoice row.
    DS_InvoiceJanela->hold();
    DS_InvoiceJanela->setDataSet(ordem.DS_Invoice->DataSet());
    // Binds a control to one field. Without an explicit source it takes the invoice row's, which
    // is why the tables below need to name a source only for order and totals fields.
    auto liga = [this](auto* controle, const char* campo, data::TDataSource* outra = nullptr) {
        controle->setDataSource(outra != nullptr ? outra : DS_InvoiceJanela.get());
        controle->setDataField(campo);
    };
    const std::tuple<ui::TDBEdit*, const char*> edits[] = {
        {edtNumeroReserva, "NUMERO_RESERVA"},
        {edtNavio, "NOME_NAVIO"},
        {DBEdit3, "NUMERO_INVOICE"},
        {edtNumeroBL, "NUMERO_BL"},
        {edtCompanhia, "ID_COMPANHIA_TRANSPORTE"},
        {edtPortoOrigem, "PORTO_ORIGEM"},
        {edtPortoDestino, "PORTO_DESTINO"},
        {edtDespachante, "CODIGO_DESPACHANTE"},
        {DBEdit10, "CODIGO_EMPRESA_FATURAMENTO"},
        {edtValorPrevisto, "VALOR_PREVISTO"},
        {edtNumeroDE, "NUMERO_DECLARACAO_EXP"},
        {edtNumeroRUC, "NUMERO_RUC"},
        {DBEditPercentInvoice, "PERCENTUAL_COMISSAO"},
        {edtAgente, "CODIGO_AGENTE"},
    };
    for (auto [edit, campo] : edits)
        liga(edit, campo);
    const std::tuple<ui::TcxDBDateEdit*, const char*> datas[] = {
        {dtDeadLineCarga, "DEAD_LINE_CARGA"},
        {dtExpectativaSaida, "DATA_EXPECTATIVA_SAIDA"},
        {dtExpectativaChegada, "DATA_EXPECTATIVA_CHEGADA"},
        {dtDataBL, "DATA_BL"},
        {dtDeadLineDraft, "DEAD_LINE_DRAFT"},
        {dtDataDocs, "DATA_ENTREGA_DOCUMENTO"},
        {dtDataDE, "DATA_DECLARACAO_EXP"},
        {dtDataAverbacao, "DATA_AVERBACAO_SD"},
        {dtDataAprovacao, "DATA_APROVACAO_DOCUMENTO"},
        {dtDataAssinatura, "DATA_ASSINATURA_DOCUMENTO"},
    };
    for (auto [data, campo] : datas)
        liga(data, campo);
    // A null third entry means the invoice row. Names under DS_Total must match the aliases of
    // SelectTotalInvoice, and those under DS_OrdemVenda the columns of SelectOrdemVendaInvoice.
    const std::tuple<ui::TDBText*, const char*, data::TDataSource*> textos[] = {
        {txtValorFrete, "VALOR_FRETE", nullptr},
        {txtValorMoedaVenda, "VALOR_MOEDA_VENDA", nullptr},
        {txtCompanhia, "COMPANHIA_TRANSPORTE", nullptr},
        {txtPortoOrigem, "DESC_PORTO_ORIGEM", nullptr},
        {txtPortoDestino, "DESC_PORTO_DESTINO", nullptr},
        {txtDespachante, "RAZAO_SOCIAL_DESPACHANTE", nullptr},
        {txtEmpresaFaturamento, "DESC_EMPRESA_FATURAMENTO", nullptr},
        {txtSituacao, "DESCRICAO_SITUACAO", nullptr},
        {txtAgente, "RAZAO_SOCIAL", nullptr},
        {txtOrdemVenda, "ID_ORDEM_VENDA", DS_OrdemVenda.get()},
        {txtOrdemVendaDescricao, "DESCRICAO", DS_OrdemVenda.get()},
        {txtOrdemVendaEmpresa, "EMPRESA", DS_OrdemVenda.get()},
        {txtReferenciaFrigorifico, "NUMERO_REFERENCIA_FRIGORIFICO", DS_OrdemVenda.get()},
        {txtReferenciaCliente, "NUMERO_REFERENCIA_CLIENTE", DS_OrdemVenda.get()},
        {txtShippingMarks, "SHIPPING_MARKS", DS_OrdemVenda.get()},
        {txtAdiantamento, "VALOR_ADIANTAMENTO", DS_Total.get()},
        {txtValorLiquido, "VALOR_LIQUIDO", DS_Total.get()},
        {txtComissao, "VALOR_COMISSAO", DS_Total.get()},
        {txtValorTotal, "VALOR_TOTAL", DS_Total.get()},
        {txtSaldoAplicar, "VALOR_SALDO", DS_Total.get()},
    };
    for (auto [texto, campo, outra] : textos)
        liga(texto, campo, outra);
    liga(memoObservacao, "OBSERVACAO");
    liga(DBMemoDadosBancInvoirce, "DADOS_BANCO_COMISSAO");
    cxDBRadioGroup1->setDataField("MODO_TRANSPORTE");
    cxDBRadioGroup1->setCaption("Modo de Transporte");
    cxDBRadioGroup1->setColumns(3);
    // The letters are the stored values, and SelectTransporteUltimaInvoice decodes the same three;
    // a new mode has to be added in both places.
    cxDBRadioGroup1->setPropertiesItems({{"Marítimo", "M"}, {"Aéreo", "A"}, {"Rodoviário", "R"}});
    RadioGroupTipoComissao->setDataField("TIPO_COMISSAO");
    RadioGroupTipoComissao->setCaption("Tipo");
    RadioGroupTipoComissao->setColumns(2);
    // "S" is the value SelectVerificaPedFaturado excludes, so changing this letter would change
    // which billed containers that check finds.
    RadioGroupTipoComissao->setPropertiesItems({{"Conta Gráfica", "G"},
                                                {"Remeter", "R"},
                                                {"Sem Comissão", "S"},
                                                {"Pago em Território Nacional", "P"},
                                                {"Deduzido da Fatura", "D"}});
    liga(dbTipoExportacao, "TIPO_DECLARACAO_EXP");
    dbTipoExportacao->setListSource(DS_TipoExportacao.get());
    // Key and list field are the quoted aliases of SelectTipoExportacaoInvoice, accents included.
    dbTipoExportacao->setKeyField("Código");
    dbTipoExportacao->setListField("Descrição");
    grpDeclaracaoExportacao->setCaption("Declaração Exportação");
    grpOrdemVenda->setCaption("Dados da Ordem de Venda");
    for (ui::TSpeedButton* busca :
         {btnCompanhia, btnPortoOrigem, btnPortoDestino, btnDespachante, SpeedButton4, btnAgente})
        busca->setHint("Pesquisa");

    // The labels the transport mode retitles; the design labels the other fields.
    const std::pair<ui::TLabel*, const char*> titulos[] = {
        {lbNavio, "Navio"},
        {lbDeadLineCarga, "Dead Line Carga"},
        {lbValorMoedaVenda, "Valor"},
        {lbNumeroBL, "Número BL"},
        {lbDataBL, "Data BL"},
        {lbCompanhia, "Companhia"},
        {lbPortoOrigem, "Porto Origem"},
        {lbPortoDestino, "Porto Destino"},
    };
    for (auto [rotulo, titulo] : titulos)
        rotulo->setCaption(titulo);
    pnlHistorico->setAlign(ui::TAlign::alTop);
}

// Only prepares the queries: texts, parameter types, update statements and events. Nothing is
// opened here, so no invoice has to be loaded yet.
void TF_OrdemVendaExportacaoDetalheInvoice::montaConsultasJanela() {
    const std::pair<data::TQuery*, std::string> sqls[] = {
        {Q_OrdemVenda.get(), SelectOrdemVendaInvoice()},
        {Q_Total.get(), SelectTotalInvoice()},
        {Q_TipoExportacao.get(), SelectTipoExportacaoInvoice()},
        {Q_InvoiceEnvioBanco.get(), SelectInvoiceEnvioBanco()},
        {Q_PedidosGerados.get(), SelectPedidosGeradosInvoice()},
    };
    for (const auto& [q, sql] : sqls)
        q->SQL().setText(sql);
    // Typed in advance because AtualizaTotais may pass a null amount, from which no numeric type
    // could be derived.
    for (const char* nome : {"VALOR_ADIANTAMENTO", "VALOR_INVOICE", "PERCENTUAL_COMISSAO", "VALOR_APLICACAO"})
        Q_Total->ParamByName(nome).setDataType(data::TFieldType::ftFloat);
    // Posted dispatch rows stay in the dataset's cache until the updates are applied, and then go
    // out through the three statements of the update object. Those statements are needed because
    // each write has its own SQL text.
    Q_InvoiceEnvioBanco->setCachedUpdates(true);
    Q_InvoiceEnvioBanco->setUpdateObject(Upd_InvoiceEnvioBanco.get());
    Upd_InvoiceEnvioBanco->InsertSQL().setText(InsertInvoiceEnvioBanco());
    Upd_InvoiceEnvioBanco->ModifySQL().setText(ModifyInvoiceEnvioBanco());
    Upd_InvoiceEnvioBanco->DeleteSQL().setText(DeleteInvoiceEnvioBanco());
    Q_InvoiceEnvioBanco->AfterInsert = [this](data::TDataSet& d) { Q_InvoiceEnvioBancoAfterInsert(d); };
    Q_InvoiceEnvioBanco->AfterPost = [this](data::TDataSet& d) { Q_InvoiceEnvioBancoAfterPost(d); };
    Q_InvoiceEnvioBanco->AfterDelete = [this](data::TDataSet& d) { Q_InvoiceEnvioBancoAfterDelete(d); };
    // The rows come from a union of joins, so there is no single table row an edit could be
    // written back to.
    Q_PedidosGerados->setReadOnly(true);
}

// Gives the invoice dataset as a reference, so callers need no null check; a window without one
// fails here with a clear message. It does not check that the dataset is open or has a row.
data::TQuery& TF_OrdemVendaExportacaoDetalheInvoice::invoice() const {
    if (MainTable == nullptr) throw rtl::Error("A janela da invoice não tem invoice.");
    return *MainTable;
}

data::TQuery& TF_OrdemVendaExportacaoDetalheInvoice::cabecalhoOrdem() const {
    if (ordem.MainTable == nullptr) throw rtl::Error("A janela da invoice não tem ordem de venda.");
    return *ordem.MainTable;
}

// Answers 0 for a closed or empty parameter query and for a blank value, so a caller cannot tell
// "not set" from a stored 0. Decimals are cut off: 1.9 would give 1.
int TF_OrdemVendaExportacaoDetalheInvoice::parametroExportacao(const char* coluna) const {
    data::TQuery& p = *ordem.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return 0;
    const rtl::Variant v = p.FieldValues(coluna);
    return cabcampos::vazio(v) ? 0 : static_cast<int>(v.asDouble());
}

// Supplies the parameter of the transport company and port lookups from the current invoice row. A
// missing mode is passed as null, which equals no stored mode, so those lookups then find nothing.
db::Params TF_OrdemVendaExportacaoDetalheInvoice::parametroModo() const {
    const rtl::Variant modo = cabcampos::valor(invoice(), "MODO_TRANSPORTE");
    return {{"MODO_TRANSPORTE", modo.isNull() ? db::Value() : db::Value(modo.asString())}};
}

// Reruns a detail query for the current invoice. With a null parameter name the parameters already
// set are kept. A query whose SQL is blank just stays closed, so it may be called before a text is
// assigned.
void TF_OrdemVendaExportacaoDetalheInvoice::reabreInvoice(data::TQuery& q, const char* parametro) {
    // Lives until the function is left, by return or exception, so the bound controls see the
    // close and reopen as a single change and are enabled again in either case.
    data::DisabledControls umaMudanca(q);
    q.Close();
    if (q.SQL().text().find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (parametro != nullptr) q.ParamByName(parametro).setValue(invoice().FieldValues("ID_INVOICE"));
    q.Open();
}

// A footer sum that cannot be read (no item, no rows, an error) counts 0.
void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaTotais() {
    // Reads a sum from the grid's footer, not from the database, so it reflects the rows the grid
    // currently holds. A negative index means the view has no such footer item.
    auto soma = [](data::TQuery& q, ui::TcxGridDBTableView& visao, int item) -> rtl::Variant {
        try {
            if (item < 0 || !q.Active() || q.IsEmpty()) return 0;
            const rtl::Variant v = visao.footerSummaryValue(item);
            return cabcampos::vazio(v) ? rtl::Variant(0) : v;
        } catch (const std::exception&) {
            // Zero, not null, because a null operand would turn the dependent totals of
            // SelectTotalInvoice into 0: a failed applications sum would then wipe out the balance
            // instead of leaving it equal to the total.
            return 0;
        }
    };
    // The texts show the totals once they carry their format.
    data::DisabledControls semTela(*Q_Total);
    // The statement computes from its parameters alone, so new amounts show only after closing,
    // setting all four and opening again.
    Q_Total->Close();
    Q_Total->ParamByName("VALOR_ADIANTAMENTO")
        .setValue(soma(*Q_Adiantamento, *DTVAdiantamento, somaAdiantamento));
    Q_Total->ParamByName("VALOR_APLICACAO").setValue(soma(*Q_Aplicacao, *DTVAplicacao, somaAplicacao));
    Q_Total->ParamByName("VALOR_INVOICE").setValue(invoice().FieldValues("VALOR_MOEDA_VENDA"));
    // The rate comes from the order's header row, so cabecalhoOrdem must have a dataset; otherwise
    // its error leaves Q_Total closed.
    Q_Total->ParamByName("PERCENTUAL_COMISSAO").setValue(cabecalhoOrdem().FieldValues("PERCENTUAL_COMISSAO"));
    // The format is set on the fields of the opened result, so this loop has to come after Open.
    // 1234.5 is then shown with a thousands separator and two decimals.
    Q_Total->Open();
    for (data::TField* f : Q_Total->Fields())
        f->setDisplayFormat(",0.00");
}

// Reads the situation stored in the database and copies it into the invoice row on screen, so a
// change made outside this dataset becomes visible without reloading the row. Does nothing while
// the invoice dataset is missing or closed.
void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaSituacaoInvoice() {
    if (MainTable == nullptr || !MainTable->Active()) return;
    auto q = consulta<data::TQuery>("Q_SituacaoInvoice");
    q->SQL().setText(SelectSituacaoInvoiceGravada());
    q->ParamByName("ID_INVOICE").setValue(MainTable->FieldValues("ID_INVOICE"));
    q->Open();
    // No row means the invoice is not stored or has no situation; the values on screen are then
    // kept.
    if (q->IsEmpty()) return;
    // A row already being edited or inserted is used as it is, so the user's unsaved input stays
    // in place.
    if (!forms::EmEdicao(*MainTable)) {
        try {
            MainTable->Edit();
        } catch (const std::exception&) { // the row is set all the same, as far as the dataset lets it
        }
    }
    // Code and description are set together so that the text shown always belongs to the code.
    // Nothing is posted here: the row remains in edit mode for a later post or cancel.
    MainTable->FieldByName("ID_SITUACAO_INVOICE").setValue(q->FieldValues("ID_SITUACAO_INVOICE"));
    MainTable->FieldByName("DESCRICAO_SITUACAO").setValue(q->FieldValues("DESCRICAO"));
}

// Opens or locks every column of a grid view at once. Columns that already have the wanted setting
// are skipped, so repeating the call with the same value changes nothing.
void TF_OrdemVendaExportacaoDetalheInvoice::BloqueiaColunasGrade(ui::TcxGridDBTableView& visao,
                                                                 bool editavel) {
    for (int i = 0; i < visao.columnCount(); ++i)
        if (visao.column(i)->optionsEditing() != editavel) visao.column(i)->setOptionsEditing(editavel);
}

} // namespace exportorders
