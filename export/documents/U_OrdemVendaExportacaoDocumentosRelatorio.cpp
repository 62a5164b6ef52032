// The shipping documents window: report models read from the database with their run-time queries,
// sources and pipelines, previewed or written as a new PDF file of the private folder.
#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "forms/base/U_Preview.h"
#include "platform/data/Field.h"
#include "platform/os/NewFile.h"
#include "platform/os/UserFiles.h"
#include "platform/report/Devices.h"
#include "platform/report/Template.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Control.h"

#include <memory>

namespace exportorders {

namespace documentosrelatorio {

// The parameter type a model's TIPO names; unknown for any other text (the type stays).
data::TFieldType tipoParametro(const std::string& tipo) {
    // The match is exact, accent and case included: "Numérico" gives ftFloat, while "numérico"
    // falls through to ftUnknown.
    if (tipo == "Caracter") return data::ftString;
    if (tipo == "Numérico") return data::ftFloat;
    if (tipo == "Data") return data::ftDateTime;
    return data::ftUnknown;
}

template <class T>
void insereComponente(std::map<std::string, std::unique_ptr<T>>& componentes, const std::string& nome,
                      std::unique_ptr<T> componente) {
    // emplace keeps the entry already there, so a repeated name raises instead of replacing a
    // component that others may point to.
    if (!componentes.emplace(nome, std::move(componente)).second)
        throw rtl::Error("A component named " + nome + " already exists.");
}

} // namespace documentosrelatorio

// Builds the current model's report, fills its queries for the current invoice and outputs it.
// "Impressora" opens the preview and leaves NomeArquivo as it was; any other destination writes a
// PDF and stores its path there for the caller.
void TF_OrdemVendaExportacaoDocumentos::GeraRelatorio(const std::string& destino) {
    // Loading comes first: AssignParameters needs both the queries it creates and the
    // CurrentReportID it sets.
    LoadReport();
    AssignParameters(CurrentReportID);
    report::Report& relatorio = *CurrentReport;
    if (destino == "Impressora") {
        relatorio.deviceType = report::DeviceType::screen;
        std::unique_ptr<forms::TF_Preview, void (*)(forms::TF_Preview*)> previa(
            ui::createForm<forms::TF_Preview>(*this), [](forms::TF_Preview* f) { ui::freeComponent(f); });
        previa->Execute(relatorio);
        return;
    }
    // A new file for every report document: one made before is never overwritten before it is sent.
    NomeArquivo = os::createNewFile(os::userFilesFolder(), "relatorio.pdf", "");
    relatorio.deviceType = report::DeviceType::pdfFile;
    relatorio.textFileName = NomeArquivo;
    report::print(relatorio);
}

// Replaces the loaded report by the one whose NOME equals the current model's descricao. The old
// components go first, since a model used for two documents running would otherwise meet its own
// component names again and raise.
void TF_OrdemVendaExportacaoDocumentos::LoadReport() {
    if (CurrentReportID > 0) DestroyReportDataSource(CurrentReportID);
    NewReport();
    const std::string descricao = Q_ModeloDocumento->FieldByName("descricao").AsString();
    data::TQuery& reports = *Q_Reports;
    reports.Close();
    reports.ParamByName("NOME").setValue(rtl::Variant(descricao));
    reports.Open();
    if (reports.IsEmpty()) throw rtl::Error("O modelo \"" + descricao + "\" não foi encontrado.");
    // Stored before the components are made, so that if their creation fails halfway, a later
    // DestroyReportDataSource with this id finds those already registered.
    CurrentReportID = reports.FieldValues("ID_MODELO_DOCUMENTO").asDouble();
    // The pipelines must exist before the template is read, because the reader's callback looks
    // them up by name.
    CreateReportDataSource(CurrentReportID);
    const std::vector<std::uint8_t> modelo = pp_Reports->bytes("MODELO");
    CurrentReport = report::readTemplate(std::string(modelo.begin(), modelo.end()),
                                         [this](std::string_view nome) -> report::Pipeline* {
                                             // The template may name a pipeline with or without
                                             // its prefix: "Itens" is found as "rbpl_Itens" at the
                                             // first try, and "rbpl_Itens" at the second, after
                                             // "rbpl_rbpl_Itens" fails.
                                             if (nome == pp_Reports->name()) return pp_Reports.get();
                                             const std::string n(nome);
                                             if (auto* p = pipelineRelatorio("rbpl_" + n)) return p;
                                             return pipelineRelatorio(n);
                                         });
}

void TF_OrdemVendaExportacaoDocumentos::NewReport() {
    CurrentReport = std::make_unique<report::Report>(Q_ModeloDocumento->FieldByName("descricao").AsString());
}

// Returns the model's query names in row order and, as a side effect, leaves
// Q_ModeloDocumentoQuery open on that model, which CreateReportDataSource relies on.
std::vector<std::string> TF_OrdemVendaExportacaoDocumentos::nomesConsultas(double idModelo) {
    data::TQuery& q = *Q_ModeloDocumentoQuery;
    q.Close();
    q.ParamByName("ID_MODELO_DOCUMENTO").setValue(idModelo);
    q.Open();
    std::vector<std::string> nomes;
    for (q.First(); !q.Eof(); q.Next())
        nomes.push_back(q.FieldByName("NOME").AsString());
    return nomes;
}

// Makes a query, a source and a pipeline for each query row of the model, named "rbq_", "rbds_"
// and "rbpl_" plus NOME. The queries stay closed here; AssignParameters opens them.
void TF_OrdemVendaExportacaoDocumentos::CreateReportDataSource(double idModelo) {
    data::TQuery& consultas = *Q_ModeloDocumentoQuery;
    // Called for opening the query set; the returned names are not needed, as the loop below
    // rereads the rows with their SQL.
    nomesConsultas(idModelo);
    data::TQuery& parametros = *Q_Param;
    parametros.Close();
    parametros.ParamByName("ID_MODELO_DOCUMENTO").setValue(idModelo);
    parametros.Open();
    for (consultas.First(); !consultas.Eof(); consultas.Next()) {
        const std::string nome = consultas.FieldByName("NOME").AsString();
        const std::string comando = consultas.FieldByName("COMANDO_SQL").AsString();
        const std::string mestre = consultas.FieldByName("MASTER_NAME").AsString();
        confereConsulta(comando);
        auto consulta = std::make_unique<data::TQuery>("rbq_" + nome);
        consulta->setDatabaseName("Data_Base");
        consulta->SQL().setText(comando);
        if (!mestre.empty()) {
            // The master's source must already be registered, so a master's row has to come before
            // those of its details; otherwise this raises.
            data::TDataSource* fonteMestre = fonteRelatorio("rbds_" + mestre);
            if (fonteMestre == nullptr)
                throw rtl::Error("A consulta mestre " + mestre + " da consulta " + nome +
                                 " não foi encontrada.");
            consulta->setDataSource(fonteMestre);
        }
        for (parametros.First(); !parametros.Eof(); parametros.Next()) {
            data::TParam* p = consulta->Params().FindParam(parametros.FieldByName("NOME").AsString());
            // The parameter rows belong to the whole model, so a query may well lack some of them.
            if (p == nullptr) continue;
            const data::TFieldType tipo =
                documentosrelatorio::tipoParametro(parametros.FieldByName("TIPO").AsString());
            if (tipo != data::ftUnknown) p->setDataType(tipo);
            const rtl::Variant interno = parametros.FieldValues("PARAMETRO_INTERNO");
            // Null counts as 0, that is, not internal, and takes the default text. An internal
            // parameter gets no value here.
            if (interno.isNull() || interno.asDouble() == 0)
                p->setValue(rtl::Variant(parametros.FieldByName("VALOR_DEFAULT").AsString()));
        }
        // Taken before the move: the query itself stays where it is when its ownership passes to
        // the map, so the source can still be bound to it.
        data::TQuery& q = *consulta;
        documentosrelatorio::insereComponente(consultasRelatorio_, "rbq_" + nome, std::move(consulta));
        // Recorded as soon as the query is registered, so a failure while adding its source or
        // pipeline still leaves the name for the clean-up.
        consultasCriadas_[idModelo].push_back(nome);
        auto fonte = std::make_unique<data::TDataSource>(q);
        data::TDataSource& f = *fonte;
        documentosrelatorio::insereComponente(fontesRelatorio_, "rbds_" + nome, std::move(fonte));
        documentosrelatorio::insereComponente(pipelinesRelatorio_, "rbpl_" + nome,
                                              std::make_unique<report::DataSetPipeline>(f, nome));
    }
}

// Works in two passes: the first closes all the model's queries and copies in values from the
// window, the second sets the invoice and opens them. No query therefore opens while another still
// holds old parameters, and opening follows creation order, masters before details.
void TF_OrdemVendaExportacaoDocumentos::AssignParameters(double idModelo) {
    const std::vector<std::string> nomes = nomesConsultas(idModelo);
    for (const std::string& nome : nomes) {
        data::TQuery* q = consultaRelatorio("rbq_" + nome);
        if (q == nullptr) continue;
        q->Close();
        // A parameter takes the text of the control that bears its name; without such a control it
        // keeps the default given at creation.
        for (const auto& p : q->Params())
            if (auto* controle = dynamic_cast<ui::TControl*>(findComponent(p->Name())))
                p->setValue(rtl::Variant(controle->text()));
    }
    const std::string modelo = Q_ModeloDocumento->FieldByName("descricao").AsString();
    for (const std::string& nome : nomes) {
        data::TQuery* q = consultaRelatorio("rbq_" + nome);
        if (q == nullptr) continue;
        q->Close();
        data::TParam* invoice = q->Params().FindParam("id_invoice");
        if (invoice == nullptr)
            throw rtl::Error("A consulta " + nome + " do modelo \"" + modelo +
                             "\" não tem o parâmetro id_invoice.");
        // Set after the first pass, so the current invoice wins even over a control named
        // id_invoice.
        invoice->setValue(Q_Invoices->FieldValues("id_invoice"));
        q->Open();
    }
}

void TF_OrdemVendaExportacaoDocumentos::DestroyReportDataSource(double idModelo) {
    // The report goes first because its template was bound to the pipelines erased below.
    CurrentReport.reset();
    const auto criados = consultasCriadas_.find(idModelo);
    if (criados == consultasCriadas_.end()) return;
    // The names are moved out and the entry erased up front, so a repeated call for the same model
    // finds nothing and returns.
    const std::vector<std::string> nomes = std::move(criados->second);
    consultasCriadas_.erase(criados);
    // Details first: a detail's link to its master's source goes before the source.
    for (auto nome = nomes.rbegin(); nome != nomes.rend(); ++nome) {
        pipelinesRelatorio_.erase("rbpl_" + *nome);
        if (data::TQuery* q = consultaRelatorio("rbq_" + *nome)) q->setDataSource(nullptr);
    }
    // A second pass, once all details are unlinked; each source goes before the query it was built
    // on.
    for (auto nome = nomes.rbegin(); nome != nomes.rend(); ++nome) {
        fontesRelatorio_.erase("rbds_" + *nome);
        consultasRelatorio_.erase("rbq_" + *nome);
    }
}

} // namespace exportorders
