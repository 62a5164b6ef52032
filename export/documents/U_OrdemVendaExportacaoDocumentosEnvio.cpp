// The shipping documents window: the sending over the ticked invoices and documents, and its log.
#include "export/documents/ConsultasDocumentos.h"
#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "export/documents/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

namespace exportorders {

namespace documentosenvio {

// Walks the ticked invoices and, within each, the ticked documents, produces each document for the
// chosen destination and logs what went out. produzDocumento picks the Word or the report path,
// and a file it writes is handed over through the shared member NomeArquivo, which the e-mail
// dialog then takes. The executando flag is up for the whole walk, and a guard object takes it
// down and drops the last report's components on every way out. An exception ends the walk, so
// later documents are neither produced nor logged.
constexpr const char* kEmail = "E-mail";

// Frees a dialog the window made, also when its run raises.
struct DialogoEmail {
    TF_OrdemVendaExportacaoDocumentosEmail* dialogo;
    ~DialogoEmail() { ui::freeComponent(dialogo); }
};

} // namespace documentosenvio

void TF_OrdemVendaExportacaoDocumentos::B_EnviarClick(ui::TComponent*) {
    // Whatever ends the sending, the window follows the invoice cursor again and no report
    // component outlives it.
    struct FimEnvio {
        TF_OrdemVendaExportacaoDocumentos& janela;
        ~FimEnvio() {
            janela.executando = false;
            janela.DestroyReportDataSource(janela.CurrentReportID);
        }
    } fim{*this};
    // Raised after the guard exists, so an exception from here on still lowers it.
    executando = true;
    const std::string destino = ComboBox1->text();
    const bool email = destino == documentosenvio::kEmail;
    data::TQuery& invoices = *Q_Invoices;
    data::TQuery& documentos = *Q_Documentos;
    // Pending edits are posted before the loops move the cursors and read the ticks.
    if (forms::EmEdicao(invoices)) invoices.Post();
    if (forms::EmEdicao(documentos)) documentos.Post();
    for (invoices.First(); !invoices.Eof(); invoices.Next()) {
        if (!marcado(invoices)) continue;
        const rtl::Variant idInvoice = invoices.FieldValues("ID_INVOICE");
        for (documentos.First(); !documentos.Eof(); documentos.Next()) {
            if (!marcado(documentos)) continue;
            produzDocumento(destino);
            if (!email) {
                GravaLogEnvio("I", idInvoice);
                continue;
            }
            documentosenvio::DialogoEmail envio{
                ui::createForm<TF_OrdemVendaExportacaoDocumentosEmail>(*this)};
            // Set before the modal run, and taken anew for each document because the next one
            // replaces NomeArquivo.
            envio.dialogo->arquivo = NomeArquivo;
            envio.dialogo->showModal();
            // A dialog closed without sending leaves no log row.
            if (envio.dialogo->Enviou) GravaLogEnvio("E", idInvoice);
        }
    }
    // Lowered before the invoices are reopened, not left to the guard, which runs after
    // habilitaBotoes.
    executando = false;
    abreInvoices();
    habilitaBotoes();
}

void TF_OrdemVendaExportacaoDocumentos::produzDocumento(const std::string& destino) {
    if (Q_Documentos->FieldByName("TIPO").AsString() == "D")
        GeraDocumentoWord(destino);
    else
        GeraRelatorio(destino);
}

void TF_OrdemVendaExportacaoDocumentos::GravaLogEnvio(const std::string& formaEnvio,
                                                      const rtl::Variant& idInvoice) {
    data::TQuery log("Q_LogEnvio");
    log.setDatabaseName("Data_Base");
    log.SQL().setText(InsertLogEnvioDocumento());
    log.ParamByName("ID_INVOICE").setValue(idInvoice);
    log.ParamByName("FORMA_ENVIO").setValue(rtl::Variant(formaEnvio));
    log.ExecSQL();
}

} // namespace exportorders
