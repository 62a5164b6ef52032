// The shipping documents window: the document models of the open order produced for its ticked
// invoices, previewed or opened for printing, or each handed to the e-mail dialog.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/OpenDialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace exportorders {

class TF_OrdemVendaExportacaoDocumentos
    : public ui::Derive<"TF_OrdemVendaExportacaoDocumentos", forms::TF_Single_Form5> {
public:
    // Created with the order window as owner and shown modally; the order is the current row of the
    // order list's MainTable, read when the window shows.
    TF_OrdemVendaExportacaoDocumentos();
    ~TF_OrdemVendaExportacaoDocumentos() override;

    ui::TSpeedButton* B_Enviar = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Enviar");
    ui::TSpeedButton* B_SelecionaTodos = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_SelecionaTodos");
    ui::TPanel* Panel1 = ui::create<ui::TPanel>(*this, this, "Panel1");
    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, Panel1, "Label1");
    // The destination: one of its items only ("Impressora", "E-mail").
    ui::TComboBox* ComboBox1 = ui::create<ui::TComboBox>(*this, Panel1, "ComboBox1");
    ui::TGroupBox* GroupBox1 = ui::create<ui::TGroupBox>(*this, this, "GroupBox1");
    ui::TcxGrid* cxGrid1 = ui::create<ui::TcxGrid>(*this, GroupBox1, "cxGrid1");
    ui::TcxGridDBTableView* cxGrid1DBTableView1 =
        ui::create<ui::TcxGridDBTableView>(*this, "cxGrid1DBTableView1");
    ui::TcxGridDBColumn* cxGrid1DBTableView1NUMERO_INVOICE =
        cxGrid1DBTableView1->createColumn("cxGrid1DBTableView1NUMERO_INVOICE");
    ui::TcxGridDBColumn* cxGrid1DBTableView1ENVIAR =
        cxGrid1DBTableView1->createColumn("cxGrid1DBTableView1ENVIAR");
    ui::TGroupBox* GroupBox2 = ui::create<ui::TGroupBox>(*this, this, "GroupBox2");
    ui::TcxGrid* cxGrid2 = ui::create<ui::TcxGrid>(*this, GroupBox2, "cxGrid2");
    ui::TcxGridDBTableView* cxGrid2DBTableView1 =
        ui::create<ui::TcxGridDBTableView>(*this, "cxGrid2DBTableView1");
    ui::TcxGridDBColumn* cxGrid2DBTableView1PASTA =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1PASTA");
    ui::TcxGridDBColumn* cxGrid2DBTableView1DESCRICAO =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1DESCRICAO");
    ui::TcxGridDBColumn* cxGrid2DBTableView1ENVIO =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1ENVIO");
    ui::TcxGridDBColumn* cxGrid2DBTableView1USUARIO =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1USUARIO");
    ui::TcxGridDBColumn* cxGrid2DBTableView1DESCRICAO_FORMA_ENVIO =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1DESCRICAO_FORMA_ENVIO");
    ui::TcxGridDBColumn* cxGrid2DBTableView1ENVIAR =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1ENVIAR");
    ui::TOpenDialog* OpenDialog2 = ui::create<ui::TOpenDialog>(*this, "OpenDialog2");

    // The ticks of both lists live only in their caches (the update objects have no statements).
    std::unique_ptr<data::TQuery> Q_Invoices = consulta("Q_Invoices");
    std::unique_ptr<data::TUpdateSQL> Upd_Invoices = std::make_unique<data::TUpdateSQL>("Upd_Invoices");
    std::unique_ptr<data::TDataSource> DS_Invoices = std::make_unique<data::TDataSource>(*Q_Invoices);
    std::unique_ptr<data::TQuery> Q_Documentos = consulta("Q_Documentos");
    std::unique_ptr<data::TUpdateSQL> Upd_Documentos = std::make_unique<data::TUpdateSQL>("Upd_Documentos");
    std::unique_ptr<data::TDataSource> DS_Documentos = std::make_unique<data::TDataSource>(*Q_Documentos);
    std::unique_ptr<data::TQuery> Q_ModeloDocumento = consulta("Q_ModeloDocumento");
    std::unique_ptr<data::TQuery> Q_Reports = consulta("Q_Reports");
    std::unique_ptr<report::DataSetPipeline> pp_Reports =
        std::make_unique<report::DataSetPipeline>(*Q_Reports, "pp_Reports");
    std::unique_ptr<data::TQuery> Q_ModeloDocumentoQuery = consulta("Q_ModeloDocumentoQuery");
    std::unique_ptr<data::TQuery> Q_Param = consulta("Q_Param");
    std::unique_ptr<data::TQuery> Q_Temp = consulta("Q_Temp");

    // Set while the window itself moves through the invoices: the documents then stay those of the
    // invoice that was current.
    bool executando = false;
    // The user's private folder (with its trailing separator), where every produced file goes.
    std::string TempNovra;
    // The full name of the document file produced last.
    std::string NomeArquivo;
    // The name of the grid view last clicked; empty before any click.
    std::string Grid;
    // The report model loaded last; 0 before any.
    double CurrentReportID = 0;
    // The report of the last report document.
    std::unique_ptr<report::Report> CurrentReport;

    void FormShow(ui::TComponent* sender);
    void ComboBox1Change(ui::TComponent* sender);
    void Q_InvoicesAfterScroll(data::TDataSet& dataSet);
    void Q_DocumentosAfterScroll(data::TDataSet& dataSet);
    void B_SelecionaTodosClick(ui::TComponent* sender);
    // Produces every ticked document for every ticked invoice, from the first invoice on. "Impressora"
    // previews each report and opens each filled word-processor file, logging 'I' per document;
    // "E-mail" hands each document to the e-mail dialog and logs 'E' for each one the dialog sent.
    void B_EnviarClick(ui::TComponent* sender);

    // Places, sizes, labels and tab order of the controls (its own file); once, as creation ends.
    void desenha();

    // The run-time report components of the models loaded now, by name ("rbq_" + NOME, "rbds_" +
    // NOME, "rbpl_" + NOME); null when there is none of that name.
    data::TQuery* consultaRelatorio(const std::string& nome) const;
    data::TDataSource* fonteRelatorio(const std::string& nome) const;
    report::DataSetPipeline* pipelineRelatorio(const std::string& nome) const;

private:
    static std::unique_ptr<data::TQuery> consulta(const char* nome);
    // Reopens Q_Invoices for the order.
    void abreInvoices();
    // Reopens Q_Documentos for the order and the current invoice.
    void abreDocumentos();
    // Both buttons are enabled exactly when both lists have rows.
    void habilitaBotoes();
    const rtl::Variant& idOrdemVenda() const { return idOrdemVenda_; }
    // One producing step of the sending: the current document for the current invoice.
    void produzDocumento(const std::string& destino);
    // Whether the current row of `lista` is ticked.
    static bool marcado(data::TDataSet& lista);

    // The log row of `idInvoice` sent by `formaEnvio` ('I' or 'E'), stored at once.
    void GravaLogEnvio(const std::string& formaEnvio, const rtl::Variant& idInvoice);
    // Fills the current word-processor model from the first row of its query for the current invoice
    // into a new file of the private folder; "Impressora" opens it in the word processor.
    void GeraDocumentoWord(const std::string& destino);
    // Opens `arquivo` in the word processor and waits until it is closed. False when the user
    // cancelled the choice of the program (the sending then ends silently).
    bool AbreArquivoWord(const std::string& arquivo);
    // The word processor's program from the settings file, asked for and written back when the one
    // named there is no executable; empty when the user cancelled.
    std::string programaWord();
    // Produces the current report model for the current invoice: previewed for "Impressora", else
    // written as a new PDF file of the private folder.
    void GeraRelatorio(const std::string& destino);
    void LoadReport();
    void NewReport();
    void CreateReportDataSource(double idModelo);
    void AssignParameters(double idModelo);
    void DestroyReportDataSource(double idModelo);
    // The model's query names ("NOME") in their order.
    std::vector<std::string> nomesConsultas(double idModelo);
    // The model's SQL checked to be one query, on the window's database.
    void confereConsulta(const std::string& comando);

    rtl::Variant idOrdemVenda_;
    std::map<std::string, std::unique_ptr<data::TQuery>> consultasRelatorio_;
    std::map<std::string, std::unique_ptr<data::TDataSource>> fontesRelatorio_;
    std::map<std::string, std::unique_ptr<report::DataSetPipeline>> pipelinesRelatorio_;
    // The query names ("NOME") whose components were made for each model, in creation order.
    std::map<double, std::vector<std::string>> consultasCriadas_;
};

} // namespace exportorders
