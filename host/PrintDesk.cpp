// The host's print desk: its own statements over the shipment tables, and the job's files.
#include "host/PrintDesk.h"

#include "platform/dotmatrix/EscP.h"
#include "platform/dotmatrix/PageText.h"
#include "platform/dotmatrix/PdfWriter.h"
#include "platform/rtl/StrConv.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModalDriver.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace host {

namespace {

// Prints certificates in two stages that share the desk's windows. A certificate step stores the
// order numbers under key 0 of CLAUSULA_IN, where this subquery lets the other statements find
// them, and fills one of two windows. A print step then sets the page, opens a job on that
// window's component, lets the library's export draw, and writes the closed job to files. The
// certificate step must come first, and a set avulsa_ makes the loose-entry window the one
// printed.
constexpr const char* kOrders = "SELECT NUMERO FROM NOVRA.CLAUSULA_IN WHERE CHAVE = 0";

// The windows are reused, so a query may still be open with the statement of an earlier step; it
// is closed and its text cleared before the new one is added. Opening it is left to the caller.
void setSql(data::TQuery& query, data::TDatabase& database, const std::string& sql) {
    query.Close();
    query.setDatabase(&database);
    query.SQL().Clear();
    query.SQL().Add(sql);
}

// A file that cannot be written ends the run: a print whose output is lost has not gone as the script
// says.
void printDeskWrite(const Step& step, const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << bytes;
    // Closing flushes what is still buffered, so a full disk may show only now; the last test
    // therefore comes after the close.
    if (file) file.close();
    if (!file) {
        const std::error_code why(errno, std::generic_category());
        throw ui::ScriptFailure(step.where() + ": cannot write " + path + ": " + why.message());
    }
}

// The files go into OUTBASE's folder: that it takes a new file is known before the export runs, so
// that a print whose files cannot be written stamps nothing.
void printDeskCheckFolder(const Step& step, const std::string& base) {
    // OUTBASE "out/cert" gives the folder "out"; a bare "cert" gives an empty path, which stands
    // for the current folder.
    const std::filesystem::path folder = std::filesystem::path(base).parent_path();
    std::string probe =
        ((folder.empty() ? std::filesystem::path(".") : folder) / ".orvalis-host-XXXXXX").string();
    // mkstemp writes the name it chose over the X's in place, so the same string then names the
    // file to remove.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        const std::error_code why(errno, std::generic_category());
        throw ui::ScriptFailure(step.where() + ": cannot write in " +
                                (folder.empty() ? "." : folder.string()) + ": " + why.message());
    }
    ::close(fd);
    ::unlink(probe.c_str());
}

} // namespace

// Only a reference is kept, and the windows' queries work through it, so the connection must
// outlive the desk.
PrintDesk::PrintDesk(db::Connection& connection) : connection_(connection) {
    database_.attach(connection_);
}

PrintDesk::~PrintDesk() = default;

std::vector<std::int64_t> PrintDesk::orders(const Step& step) {
    // The word counts only in first place: "avulsa 12 15" gives orders 12 and 15, while "12
    // avulsa" is refused because the second word is not a number.
    const bool loose = !step.args.empty() && step.args[0] == "avulsa";
    std::vector<std::int64_t> numbers;
    for (std::size_t i = loose ? 1 : 0; i < step.args.size(); ++i) {
        std::int64_t order = 0;
        if (!rtl::TryStrToInt64(step.args[i], order))
            throw BadInput(step.where() + ": \"" + step.args[i] + "\" is not an order number");
        numbers.push_back(order);
    }
    if (numbers.empty()) throw BadInput(step.where() + ": name at least one order");
    return numbers;
}

void PrintDesk::certificate(const Step& step, std::ostream& out) {
    const bool loose = step.args[0] == "avulsa";
    // The words are all read before the key list is touched, so a bad number leaves the earlier
    // list in place.
    const std::vector<std::int64_t> orders = PrintDesk::orders(step);
    // Without this, the orders of an earlier certificate step would be selected again. Lists under
    // other keys stay.
    connection_.execute("DELETE FROM NOVRA.CLAUSULA_IN WHERE CHAVE = 0");
    for (std::int64_t order : orders) {
        db::Params params = {{"P", db::Value(order)}};
        connection_.execute("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :P)", params);
    }
    if (loose)
        fillLoose();
    else
        fillCertificate(static_cast<int>(orders.size()));
    out << "certificate" << (loose ? " avulsa" : "") << ": orders";
    for (std::int64_t order : orders)
        out << ' ' << order;
    out << '\n';
}

void PrintDesk::fillCertificate(int orders) {
    // The window is built once; later steps give it new statements and values.
    if (janela_ == nullptr) janela_ = ui::createForm<TF_CertificadoInspecao>(app_);
    // printJob prefers the loose-entry window whenever this pointer is set, so it is cleared to
    // make the present window the current one. A later loose step then builds a new window.
    avulsa_ = nullptr;
    TF_CertificadoInspecao& j = *janela_;
    setSql(*j.Q_RelatorioFrig, database_,
           std::string("SELECT * FROM NOVRA_VEN.ITEM_EMBARQUE WHERE SEQUENCIAL_PEDIDO IN (") + kOrders +
               ") ORDER BY SEQUENCIAL_PEDIDO, ORDEM");
    setSql(*j.Q_Pedidos, database_,
           std::string("SELECT SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO FROM NOVRA_VEN.PEDIDO "
                       "WHERE SEQUENCIAL_PEDIDO IN (") +
               kOrders + ") ORDER BY SEQUENCIAL_PEDIDO");
    // The aggregate returns one row even when the orders belong to several companies or none
    // matches; the value is null in the latter case.
    setSql(*j.Q_SIF, database_,
           std::string("SELECT MAX(E.SIF) SIF FROM NOVRA_FIS.EMPRESA E, NOVRA_VEN.PEDIDO P "
                       "WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO IN (") +
               kOrders + ")");
    // At most one row comes back, and with orders of several companies the statement does not say
    // whose. City and state are offered under two field names with the same content.
    setSql(
        *j.Q_Empresa, database_,
        std::string("SELECT E.RAZAO_SOCIAL, E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE || ' - ' || E.UF CIDADE, "
                    "E.CIDADE || ' - ' || E.UF DESCRICAO_CIDADE, E.SIF "
                    "FROM NOVRA_FIS.EMPRESA E, NOVRA_VEN.PEDIDO P WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
                    "AND P.SEQUENCIAL_PEDIDO IN (") +
            kOrders + ") AND ROWNUM = 1");
    // The print flags of the orders' company; none when it has no row of parameters.
    setSql(
        *j.Q_Verifica_Imprime_Dados, database_,
        std::string(
            "SELECT NVL(MAX(PAR.IMPRIME_DADOS_CERTIFICADO), 0) IMPRIME_DADOS_CERTIFICADO, "
            "NVL(MAX(PAR.SOMA_FRETE_NOTA), 0) SOMA_FRETE_NOTA FROM NOVRA_VEN.PARAMETROS PAR, "
            "NOVRA_VEN.PEDIDO P WHERE PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO IN (") +
            kOrders + ")");
    j.Q_RelatorioFrig->Open();
    j.Q_Pedidos->Open();
    j.Q_SIF->Open();
    j.Q_Empresa->Open();
    j.Q_Verifica_Imprime_Dados->Open();

    double quantidade = 0;
    double peso = 0;
    // The totals cover the lines of all the orders together: lines of 10 and 5 pieces weighing 200
    // and 100 give 15 and 300.
    for (j.Q_RelatorioFrig->First(); !j.Q_RelatorioFrig->Eof(); j.Q_RelatorioFrig->Next()) {
        quantidade += j.Q_RelatorioFrig->FieldByName("QUANTIDADE").AsFloat();
        peso += j.Q_RelatorioFrig->FieldByName("PESO").AsFloat();
    }
    // The loop leaves the data set past its last line, so it is put back on the first.
    j.Q_RelatorioFrig->First();
    j.RadioGroup1->setItems({"Guia de Trânsito", "Certificado"});
    j.RadioGroup1->setItemIndex(0);
    j.edVias->setValue(1);
    j.QuantidadePedidos = orders;
    // The query sorts by order number, so the document takes the lowest one found: orders 52 and
    // 48 give 48. It is 0 when no order exists.
    j.NumeroDocumento = static_cast<int>(
        j.Q_Pedidos->IsEmpty() ? 0 : j.Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO").AsInteger());
    j.DeslocamentoColuna = 0;
    j.LayoutAlternativo = 0;
    j.TotalQuantidadeRodape = quantidade;
    j.TotalPesoRodape = peso;
}

void PrintDesk::fillLoose() {
    if (avulsa_ == nullptr) avulsa_ = ui::createForm<TF_CertificadoInspecaoAvulsa>(app_);
    TF_CertificadoInspecaoAvulsa& a = *avulsa_;
    // The columns are renamed here: QUANTIDADE is read as VOLUME and NATUREZA_VOLUME as NATUREZA.
    setSql(*a.Q_Certificado_Avulsa, database_,
           std::string("SELECT DESCRICAO, PESO, QUANTIDADE VOLUME, NATUREZA_VOLUME NATUREZA "
                       "FROM NOVRA_VEN.ITEM_EMBARQUE WHERE SEQUENCIAL_PEDIDO IN (") +
               kOrders + ") ORDER BY SEQUENCIAL_PEDIDO, ORDEM");
    setSql(*a.Q_Empresa, database_,
           std::string(
               "SELECT E.CIDADE || ' - ' || E.UF DESCRICAO_CIDADE FROM NOVRA_FIS.EMPRESA E, "
               "NOVRA_VEN.PEDIDO P WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO IN (") +
               kOrders + ") AND ROWNUM = 1");
    a.Q_Certificado_Avulsa->Open();
    a.Q_Empresa->Open();

    // The header a user would type, taken from the shipment's first line.
    data::TQuery cabecalho("Q_Cabecalho");
    // The window's own query selects only four columns, so the header needs a query of its own.
    // Both sort alike, by order and then by line.
    setSql(cabecalho, database_,
           std::string("SELECT * FROM NOVRA_VEN.ITEM_EMBARQUE WHERE SEQUENCIAL_PEDIDO IN (") + kOrders +
               ") ORDER BY SEQUENCIAL_PEDIDO, ORDEM");
    cabecalho.Open();
    // With no shipment line the fields become empty texts, and no field is read from an empty data
    // set.
    const auto campo = [&](const char* nome) {
        return cabecalho.IsEmpty() ? std::string() : cabecalho.FieldByName(nome).AsString();
    };
    a.Edit2->setText(campo("CONSIGNATARIO"));
    // Emptiness is tested here as well, or the prefix would stand alone when there is no shipment
    // line.
    a.Edit3->setText(cabecalho.IsEmpty() ? std::string() : "RODOVIARIO - " + campo("PLACA_VEICULO"));
    a.Edit4->setText(campo("DESTINO"));
    a.Edit6->setText(campo("NUMERO_LACRE"));
    a.Edit7->setText("1");
    a.Edit8->setText(campo("NOTAS"));
    a.Edit13->setText(campo("REMETENTE"));
    a.Edit14->setText(campo("PONTO_EMBARQUE"));
    a.Edit15->setText(campo("EMBARCADOR"));
}

PrintDesk::PrintOptions PrintDesk::printOptions(const Step& step) {
    PrintOptions options;
    bool component = false;
    bool geometry = false;
    // The first two words are the export and OUTBASE. The others may come in either order, but
    // each kind only once: a second component or page size falls through to the error.
    for (std::size_t i = 2; i < step.args.size(); ++i) {
        const std::string& word = step.args[i];
        if ((word == "RDprint1" || word == "RDprint2") && !component) {
            options.component = word;
            component = true;
            continue;
        }
        const std::size_t x = word.find('x');
        int lines = 0;
        int columns = 0;
        // "66x80" splits at the x into 66 lines and 80 columns; "0x80" fails the lower bound and
        // is refused.
        if (!geometry && x != std::string::npos && rtl::TryStrToInt(word.substr(0, x), lines) &&
            rtl::TryStrToInt(word.substr(x + 1), columns) && lines >= 1 && lines <= dotmatrix::maxRow &&
            columns >= 1 && columns <= dotmatrix::maxColumns) {
            options.lines = lines;
            options.columns = columns;
            geometry = true;
            continue;
        }
        throw BadInput(step.where() + ": \"" + word +
                       "\" is neither RDprint1 nor RDprint2 nor a page of LINESxCOLUMNS (1 to 999 each)");
    }
    return options;
}

std::unique_ptr<dotmatrix::PrintJob> PrintDesk::printJob(PlugIn& plugIn, const Step& step,
                                                         std::ostream& out) {
    if (janela_ == nullptr && avulsa_ == nullptr)
        throw ui::ScriptFailure(step.where() + ": no certificate window is built");
    // The options, the component and the export's kind are checked before the job is opened, so a
    // refused step leaves no job open.
    const PrintOptions options = printOptions(step);
    const bool second = options.component == "RDprint2";
    if (second && avulsa_ != nullptr)
        throw ui::ScriptFailure(step.where() + ": the loose-entry window has no RDprint2");
    dotmatrix::TRDprint& rd =
        avulsa_ != nullptr ? *avulsa_->RDprint1 : (second ? *janela_->RDprint2 : *janela_->RDprint1);
    const std::optional<ExportInfo> info = findExport(step.args[0]);
    // The two kinds of export take pointers to different window classes, so the export must fit
    // the window that is current now.
    if (!info || info->kind != (avulsa_ != nullptr ? ExportKind::LoosePrint : ExportKind::Print))
        throw ui::ScriptFailure(step.where() + ": " + step.args[0] + " does not print the window built last");
    // The host design again (a layout may have changed it for good), or the page the script asks for.
    dotmatrix::PageSettings page = second ? desenhoRDprint2 : desenhoRDprint1;
    // Without a page size in the step, the design's own lines and columns stay.
    if (options.lines) page.lines = *options.lines;
    if (options.columns) page.columns = *options.columns;
    rd.setSettings(page);
    if (avulsa_ == nullptr) {
        // What the host does before every print on the window: the report data set on its first line
        // and the "DIVERSOS" decision to be taken again.
        janela_->Q_RelatorioFrig->First();
        janela_->DiversosVerificado = false;
        janela_->ImprimeDiversos = false;
    }
    out << "print " << step.args[0] << " on " << rd.name() << ", " << page.lines << " lines of "
        << page.columns << " columns\n";
    // The job is opened before the library is called, so that the export finds it ready to print
    // into.
    rd.Abrir();
    try {
        if (avulsa_ != nullptr)
            plugIn.print(step.args[0], &avulsa_);
        else
            plugIn.print(step.args[0], &janela_);
    } catch (...) {
        // Closing here keeps the component from staying open for the next print. The job it
        // returns is dropped and the error goes on, so print writes no files in this case.
        rd.Fechar();
        throw;
    }
    return rd.Fechar();
}

void PrintDesk::print(PlugIn& plugIn, const Step& step, std::ostream& out) {
    const std::string& base = step.args[1];
    printDeskCheckFolder(step, base);
    const std::unique_ptr<dotmatrix::PrintJob> job = printJob(plugIn, step, out);
    // The endings are added to OUTBASE as it stands, so "cert.v2" becomes "cert.v2.txt" and keeps
    // its own dot.
    printDeskWrite(step, base + ".txt", dotmatrix::jobText(*job));
    printDeskWrite(step, base + ".prn", dotmatrix::escpBytes(*job));
    try {
        // What the PDF writer raises is turned into a script failure that names the step, as for
        // the other two files, which are already written by then.
        dotmatrix::writePdf(*job, base + ".pdf");
    } catch (const std::exception& error) {
        throw ui::ScriptFailure(step.where() + ": cannot write " + base + ".pdf: " + error.what());
    }
    out << "wrote " << base << ".txt, .prn, .pdf: " << job->pageCount() << " pages\n";
    // Refusals are only listed in the output; they do not make the step fail.
    const std::string refusals = dotmatrix::refusalLog(*job);
    out << (refusals.empty() ? std::string("no refusals\n") : "refusals:\n" + refusals);
}

} // namespace host
