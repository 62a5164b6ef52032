// The shipping documents window: layout, opening, the two lists and their cursors, select all.
#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"

#include "export/documents/ConsultasDocumentos.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"

#include <tuple>

namespace exportorders {

// Builds a window that shows an order's invoices beside the documents of the current invoice. The
// constructor only gives the queries their SQL and handlers; FormShow reads the order and opens
// the invoices. From there the cursors drive the loading: a scroll in the invoices reopens the
// documents, and a scroll in the documents reopens the matching model row. The executando flag
// cuts the first of these links while the window itself walks a list. Ticks in ENVIAR are cached
// edits, so reopening a list discards them.
TF_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos() {
    setName("F_OrdemVendaExportacaoDocumentos");
    setCaption("Enviar Documentos");
    B_Enviar->setCaption("&Enviar");
    B_SelecionaTodos->setCaption("&Selecionar Todos");
    B_Enviar->OnClick = [this](ui::TComponent* sender) { B_EnviarClick(sender); };
    B_SelecionaTodos->OnClick = [this](ui::TComponent* sender) { B_SelecionaTodosClick(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };

    Panel1->setAlign(ui::TAlign::alTop);
    Label1->setCaption("Destino");
    ComboBox1->setStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox1->setItems({"Impressora", "E-mail"});
    ComboBox1->OnChange = [this](ui::TComponent* sender) { ComboBox1Change(sender); };
    GroupBox1->setCaption("Invoices");
    GroupBox1->setAlign(ui::TAlign::alLeft);
    GroupBox2->setCaption("Documentos");
    GroupBox2->setAlign(ui::TAlign::alClient);

    Q_Invoices->SQL().setText(SelectInvoicesDocumentos());
    Q_Invoices->setCachedUpdates(true);
    Q_Invoices->setUpdateObject(Upd_Invoices.get());
    Q_Invoices->AfterScroll = [this](data::TDataSet& d) { Q_InvoicesAfterScroll(d); };
    Q_Documentos->SQL().setText(SelectDocumentosInvoice());
    Q_Documentos->setCachedUpdates(true);
    Q_Documentos->setUpdateObject(Upd_Documentos.get());
    Q_Documentos->AfterScroll = [this](data::TDataSet& d) { Q_DocumentosAfterScroll(d); };
    Q_ModeloDocumento->SQL().setText(SelectModeloDocumento());
    Q_Reports->SQL().setText(SelectReportsDocumento());
    Q_ModeloDocumentoQuery->SQL().setText(SelectConsultasModeloDocumento());
    Q_Param->SQL().setText(SelectParametrosModeloDocumento());

    const std::tuple<ui::TcxGrid*, ui::TcxGridDBTableView*, data::TDataSource*> grades[] = {
        {cxGrid1, cxGrid1DBTableView1, DS_Invoices.get()},
        {cxGrid2, cxGrid2DBTableView1, DS_Documentos.get()},
    };
    for (auto [grade, vista, fonte] : grades) {
        grade->setAlign(ui::TAlign::alClient);
        grade->createLevel()->setGridView(vista);
        vista->dataController().setDataSource(fonte);
        // The options are a local value here, so the changes reach the view only through
        // setOptionsData.
        ui::TcxGridOptionsData dados = vista->optionsData();
        dados.inserting = false;
        dados.deleting = false;
        vista->setOptionsData(dados);
        // Select all has no list of its own: it works on the view whose name was stored here by
        // the last click.
        vista->OnCellClick = [this](ui::TcxGridDBTableView& v, ui::TcxGridDBColumn&) { Grid = v.name(); };
    }
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {cxGrid1DBTableView1NUMERO_INVOICE, "NUMERO_INVOICE", "Número"},
        {cxGrid1DBTableView1ENVIAR, "ENVIAR", "Enviar"},
        {cxGrid2DBTableView1PASTA, "PASTA", "Pasta"},
        {cxGrid2DBTableView1DESCRICAO, "DESCRICAO", "Descrição"},
        {cxGrid2DBTableView1ENVIO, "ENVIO", "Envio"},
        {cxGrid2DBTableView1USUARIO, "USUARIO", "Usuário"},
        {cxGrid2DBTableView1DESCRICAO_FORMA_ENVIO, "DESCRICAO_FORMA_ENVIO", "Forma"},
        {cxGrid2DBTableView1ENVIAR, "ENVIAR", "Enviar"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setOptionsEditing(false);
    }
    // This must follow the loop above, which closes every column to editing; only the two tick
    // columns are opened again. The checked value "1" is what marcado compares with.
    for (ui::TcxGridDBColumn* tick : {cxGrid1DBTableView1ENVIAR, cxGrid2DBTableView1ENVIAR}) {
        tick->setOptionsEditing(true);
        tick->setCheckBox("1", "0");
    }
    cxGrid2DBTableView1PASTA->setVisible(false);
    cxGrid2DBTableView1PASTA->setGroupIndex(0);

    OpenDialog2->setTitle("Localize o programa Word para abrir o arquivo");
    OpenDialog2->setFilter("*.exe");
    desenha();
}

// Releases the report parts before what they refer to: the report, its pipelines, then the sources
// and queries. The queries are first detached from their data sources, so none points at a source
// already gone. Left to member order, CurrentReport would be destroyed after the pipelines,
// because it is declared before them.
TF_OrdemVendaExportacaoDocumentos::~TF_OrdemVendaExportacaoDocumentos() {
    CurrentReport.reset();
    pipelinesRelatorio_.clear();
    for (auto& [nome, consulta] : consultasRelatorio_)
        consulta->setDataSource(nullptr);
    fontesRelatorio_.clear();
    consultasRelatorio_.clear();
}

// Static because the member initializers in the header call it before the constructor body runs.
std::unique_ptr<data::TQuery> TF_OrdemVendaExportacaoDocumentos::consulta(const char* nome) {
    auto q = std::make_unique<data::TQuery>(nome);
    q->setDatabaseName("Data_Base");
    return q;
}

void TF_OrdemVendaExportacaoDocumentos::FormShow(ui::TComponent* sender) {
    TF_Single_Form5::FormShow(sender);
    TempNovra = os::userFilesFolder().path();
    // Checked before any query is opened, since the order id comes from the current row of that
    // list.
    if (F_OrdemVendaExportacao == nullptr) throw rtl::Error("The export order list is not open.");
    idOrdemVenda_ = F_OrdemVendaExportacao->MainTable->FieldValues("id_ordem_venda");
    abreInvoices();
    B_Enviar->setEnabled(false);
    B_SelecionaTodos->setEnabled(false);
    executando = false;
    ComboBox1->setItemIndex(0);
    habilitaBotoes();
}

void TF_OrdemVendaExportacaoDocumentos::ComboBox1Change(ui::TComponent*) {
    habilitaBotoes();
}

// Reads both lists, so FormShow calls it only after abreInvoices has opened them. Three invoices
// with no document for the current one leave both buttons disabled.
void TF_OrdemVendaExportacaoDocumentos::habilitaBotoes() {
    const bool linhas = !Q_Invoices->IsEmpty() && !Q_Documentos->IsEmpty();
    B_Enviar->setEnabled(linhas);
    B_SelecionaTodos->setEnabled(linhas);
}

void TF_OrdemVendaExportacaoDocumentos::abreInvoices() {
    data::TQuery& q = *Q_Invoices;
    // Pending ticks are dropped before the query closes; the list comes back as the SELECT
    // delivers it.
    if (q.Active()) q.CancelUpdates();
    q.Close();
    q.ParamByName("ID_ORDEM_VENDA").setValue(idOrdemVenda());
    q.Open();
    // An empty list moves no cursor: its documents are opened here (none).
    if (q.IsEmpty()) abreDocumentos();
}

void TF_OrdemVendaExportacaoDocumentos::abreDocumentos() {
    data::TQuery& q = *Q_Documentos;
    if (q.Active()) q.CancelUpdates();
    q.Close();
    q.ParamByName("ID_ORDEM_VENDA").setValue(idOrdemVenda());
    // With no invoice row there is no ID_INVOICE to read, so 0 is bound instead.
    q.ParamByName("ID_INVOICE")
        .setValue(Q_Invoices->IsEmpty() ? rtl::Variant(0) : Q_Invoices->FieldValues("ID_INVOICE"));
    q.Open();
    // An empty result raises no scroll, so the model row of the previously current document would
    // otherwise stay open.
    if (q.IsEmpty()) Q_ModeloDocumento->Close();
}

void TF_OrdemVendaExportacaoDocumentos::Q_InvoicesAfterScroll(data::TDataSet&) {
    // Without this test, each step of a walk through the invoices would reopen the documents and
    // cancel their ticks.
    if (!executando) abreDocumentos();
}

void TF_OrdemVendaExportacaoDocumentos::Q_DocumentosAfterScroll(data::TDataSet& documentos) {
    data::TQuery& m = *Q_ModeloDocumento;
    // Closed before the empty check, so that an empty list leaves no model open; confereConsulta
    // allows for that state.
    m.Close();
    if (documentos.IsEmpty()) return;
    m.ParamByName("id_modelo_documento").setValue(documentos.FieldValues("id_modelo_documento"));
    m.Open();
}

bool TF_OrdemVendaExportacaoDocumentos::marcado(data::TDataSet& lista) {
    const rtl::Variant tick = lista.FieldValues("ENVIAR");
    // A null tick counts as unticked and is tested before the conversion; 1 gives true, 0 gives
    // false.
    return !tick.isNull() && tick.asDouble() == 1;
}

void TF_OrdemVendaExportacaoDocumentos::B_SelecionaTodosClick(ui::TComponent*) {
    // Clears the flag on every way out, including the early return and an exception from Edit or
    // Post. A flag left set would stop the documents from following the invoices.
    struct Executando {
        bool& flag;
        ~Executando() { flag = false; }
    } executandoAte{executando};
    executando = true;
    // Any other value of Grid, including the empty one before the first click, selects the
    // documents.
    const bool invoices = Grid == cxGrid1DBTableView1->name();
    data::TQuery& lista = invoices ? *Q_Invoices : *Q_Documentos;
    if (!lista.Active() || lista.IsEmpty()) return;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        // The current row may already be in edit from the user's own click; that edit is then
        // continued and posted.
        if (!forms::EmEdicao(lista)) lista.Edit();
        lista.FieldByName("ENVIAR").setValue(1);
        lista.Post();
    }
    lista.First();
}

// Like the two lookups below, uses find so that an unknown name gives null and adds no entry. The
// map keeps ownership: callers must not free the pointer, nor use it after the entry is removed.
data::TQuery* TF_OrdemVendaExportacaoDocumentos::consultaRelatorio(const std::string& nome) const {
    const auto achou = consultasRelatorio_.find(nome);
    return achou == consultasRelatorio_.end() ? nullptr : achou->second.get();
}

data::TDataSource* TF_OrdemVendaExportacaoDocumentos::fonteRelatorio(const std::string& nome) const {
    const auto achou = fontesRelatorio_.find(nome);
    return achou == fontesRelatorio_.end() ? nullptr : achou->second.get();
}

report::DataSetPipeline* TF_OrdemVendaExportacaoDocumentos::pipelineRelatorio(const std::string& nome) const {
    const auto achou = pipelinesRelatorio_.find(nome);
    return achou == pipelinesRelatorio_.end() ? nullptr : achou->second.get();
}

void TF_OrdemVendaExportacaoDocumentos::confereConsulta(const std::string& comando) {
    // The model's description goes along with the SQL; it is empty when no model is open. Q_Temp
    // only supplies the database connection here.
    const std::string modelo =
        Q_ModeloDocumento->Active() ? Q_ModeloDocumento->FieldByName("descricao").AsString() : std::string();
    ConfereConsultaModelo(Q_Temp->database().connection(), comando, modelo);
}

} // namespace exportorders
