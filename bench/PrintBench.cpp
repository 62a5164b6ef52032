// A 500-line shipment printed in each of the four built layouts (the Felsar guide and the three Drovan
// certificates) as the host prints it: the certificate window filled by the host's statements, the job
// opened, the plug-in's export called (the lot stamp included) and the job closed. Against it, the
// statements that one such print sent, recorded on the host's connection and run again directly on the
// engine. Prints, per layout, the document's time over its statements' time and what printing adds.
#include "bench/Figures.h"
#include "bench/RecordedStatements.h"

#include "host/HostDatabase.h"
#include "host/PlugIn.h"
#include "host/PrintDesk.h"
#include "host/Script.h"
#include "platform/data/sqlite/Connection.h"
#include "refdb/RefDb.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLines = 500;
// The ids of the added rows derive from this number: outgoing note 6010 is kOrder * 10, and item
// ids run from 601001 to 601500. The shipment insert also spells the note as the text '6010', so a
// new order number has to be changed there too.
constexpr int kOrder = 601;

// `name` ends the benchmark names and labels the printed rows; `exportName` is what the print step
// hands to the plug-in.
struct Layout {
    const char* name;
    const char* exportName;
};

// The registered benchmarks keep references to these elements, so the array must have static
// storage. Being constexpr, it is ready before any dynamic initializer of the program runs.
constexpr std::array<Layout, 4> kLayouts = {{
    {"Felsar", "ex_ImpressaoGuiaTransitoFelsar"},
    {"Drovan", "ex_impressao_certificado_sanitario_drovan"},
    {"Corlina", "ex_impressao_certificado_sanitario_drovan_corlina"},
    {"Dunsel", "ex_ImpressaoCertificadoSanitarioDrovanDunsel"},
}};

// The demo database with one more order of 500 lines, each line a product of its own with one lot of
// the plant; the host's connection on it, bound to the plug-in, and its print desk. Made on first use,
// removed at exit.
class PrintBenchHost {
public:
    // Built when the first benchmark asks for it, not at registration, so a run that selects none
    // of these benchmarks creates no database file.
    static PrintBenchHost& get() {
        static PrintBenchHost host;
        return host;
    }
    // Taken down in reverse order of use: the desk works on the connection, and the plug-in was
    // given a bare pointer to it, so both go before the connection does. The files are deleted
    // last, once nothing here holds them open.
    ~PrintBenchHost() {
        desk_.reset();
        plugIn_->unload();
        plugIn_.reset();
        connection_.reset();
        // With an error code `remove` reports failure instead of throwing, which matters in a
        // destructor, and a side file that SQLite has already deleted is no problem.
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_ + suffix, ignored);
    }
    PrintBenchHost(const PrintBenchHost&) = delete;
    PrintBenchHost& operator=(const PrintBenchHost&) = delete;

    db::Connection& connection() { return *connection_; }

    // What the host does for one document: the window filled for the order, the print.
    std::unique_ptr<dotmatrix::PrintJob> document(const Layout& layout) {
        // Both desk calls want a stream for their text; the benchmark has no use for it.
        std::ostringstream discard;
        desk_->certificate(certificate_, discard);
        // Only the export name differs between layouts, so the four measurements share the same
        // window content and the same remaining arguments.
        const host::Step print{host::StepKind::Print, 2, {layout.exportName, "unused", "RDprint1", "50x160"}};
        return desk_->printJob(*plugIn_, print, discard);
    }

    // The statements one document sends, in order, with their parameters.
    std::vector<bench::RecordedStatement> statementsOf(const Layout& layout) {
        // The returned job is dropped inside the lambda, so it is closed while the recording is
        // still on, and statements sent by closing would be caught as well.
        return bench::recordStatements(*connection_, [this, &layout] { document(layout); });
    }

private:
    // The order matters: the file is filled through a connection of its own, then opened as the
    // host does, then the hand-over rows are written, and only then is the plug-in bound to the
    // connection.
    PrintBenchHost() {
        // The process id in the name keeps two simultaneous runs from sharing a file.
        path_ = (std::filesystem::temp_directory_path() /
                 ("orvalis-print-bench-" + std::to_string(::getpid()) + ".db"))
                    .string();
        refdb::registerRoutines(*db::Server::shared());
        {
            // The block ends this connection before the host opens the same file.
            auto maker = db::Connection::open(path_);
            refdb::createSchema(*maker);
            refdb::loadDemo(*maker);
            addShipment(*maker);
        }
        connection_ = host::openHostDatabase(path_, "NOVRA");
        plugIn_ = std::make_unique<host::PlugIn>(std::string(ORVALIS_BUILD_DIR) + "/lib/libOrvalis.so");
        host::writeHandOver(*connection_, host::handOverRows({}, path_, "NOVRA"));
        // The plug-in receives a plain pointer; ownership stays with `connection_`, which must
        // outlive the binding.
        plugIn_->dbSync(connection_.get());
        desk_ = std::make_unique<host::PrintDesk>(*connection_);
    }

    // Two rows for the order and six for each line, 3002 inserts for 500 lines, go in as one
    // transaction. Without it SQLite would commit each insert by itself, making the setup far
    // slower.
    static void addShipment(db::Connection& c) {
        c.startTransaction();
        // Shared by the next two inserts; the first of them names only :P.
        db::Params order = {{"P", db::Value(std::int64_t{kOrder})},
                            {"N", db::Value(std::int64_t{kOrder * 10})}};
        c.execute("INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OBSERVACAO_CERTIFICADO) "
                  "VALUES (:P, 1, 'MANTER CONGELADO A -18 GRAUS')",
                  order);
        c.execute(
            "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (:N, :P)",
            order);
        for (int i = 1; i <= kLines; ++i) {
            // Products 10001 to 10500, one per line, so no two lines share a product.
            const db::Value produto(std::int64_t{10000 + i});
            const db::Value item(std::int64_t{kOrder} * 1000 + i);
            const db::Value pedido(std::int64_t{kOrder});
            const db::Value descricao("CARNE BOVINA CONGELADA - CORTE " + std::to_string(i));
            const auto run = [&](const char* text, db::Params params) { c.execute(text, params); };
            run("INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, COMESTIVEL) VALUES (:PRODUTO, "
                ":DESCRICAO, 1)",
                {{"PRODUTO", produto}, {"DESCRICAO", descricao}});
            run("INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES "
                "(:NOTA, :PRODUTO)",
                {{"NOTA", db::Value(std::int64_t{kOrder * 10})}, {"PRODUTO", produto}});
            run("INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                "SEQUENCIAL_PRODUTO) "
                "VALUES (:ITEM, :PEDIDO, :PRODUTO)",
                {{"ITEM", item}, {"PEDIDO", pedido}, {"PRODUTO", produto}});
            run("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES "
                "(:ITEM, :ITEM)",
                {{"ITEM", item}});
            run("INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, CODIGO_SIF) "
                "VALUES "
                "(:ITEM, :ITEM, '1234')",
                {{"ITEM", item}});
            run("INSERT INTO NOVRA_VEN.ITEM_EMBARQUE (SEQUENCIAL_PEDIDO, ORDEM, SEQUENCIAL_PRODUTO, "
                "DESCRICAO, "
                "PESO, QUANTIDADE, NATUREZA_VOLUME, NOTAS, CONSIGNATARIO, DESTINO, REMETENTE, EMBARCADOR, "
                "PONTO_EMBARQUE, MARCA, ESTABELECIMENTO_ORIGEM, SIF, PLACA_VEICULO, NUMERO_LACRE, PLACAS, "
                "DATA_EMISSAO, OBSERVACAO_CERTIFICADO) VALUES (:PEDIDO, :ORDEM, :PRODUTO, :DESCRICAO, :PESO, "
                ":QUANTIDADE, 'CAIXAS', '6010', 'HALDEN FOODS LTD', 'PORTO DE ITAJAI - SC', "
                "'FRIGORIFICO TARVENA LTDA', 'TARVENA EXPORTACAO', 'CAMPO VERDE - MT', 'TARVENA', NULL, "
                "'1234', "
                "'QRS4E21', 'L-0451', 'QRS4E21 / RTU7B88', TO_DATE('05/02/2026', 'DD/MM/YYYY'), NULL)",
                {{"PEDIDO", pedido},
                 {"ORDEM", db::Value(std::int64_t{i})},
                 {"PRODUTO", produto},
                 {"DESCRICAO", descricao},
                 {"PESO", db::Value(1000.0 + 12.5 * i)},
                 {"QUANTIDADE", db::Value(40.0 + i)}});
        }
        c.commit();
    }

    std::string path_;
    std::unique_ptr<db::Connection> connection_;
    std::unique_ptr<host::PlugIn> plugIn_;
    std::unique_ptr<host::PrintDesk> desk_;
    // Initialized before the constructor body and reused for each document, so building this step
    // is not part of the measured time.
    const host::Step certificate_{host::StepKind::Certificate, 1, {std::to_string(kOrder)}};
};

// The host is fetched before the loop, which keeps its setup out of the timing. The job lives
// inside the loop body, so closing it is timed with the print. The counter shows the page count of
// the last iteration.
void Document(benchmark::State& state, const Layout& layout) {
    PrintBenchHost& host = PrintBenchHost::get();
    int pages = 0;
    for (auto _ : state) {
        const auto job = host.document(layout);
        pages = job->pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

// One document is printed to record its statements before the replay starts, so that print is not
// timed.
void Statements(benchmark::State& state, const Layout& layout) {
    PrintBenchHost& host = PrintBenchHost::get();
    bench::replayStatements(state, host.connection(), host.statementsOf(layout));
}

// Used both to register a benchmark and to look up its time, as in "PrintDocumentFelsar"; the two
// uses must agree or the figures find nothing.
std::string name(const char* kind, const Layout& layout) {
    return std::string(kind) + layout.name;
}

// The initializer exists for its side effect, registering two benchmarks per layout before main;
// the 0 means nothing. Capturing `layout` by reference is sound because it refers to an element of
// kLayouts, not to a copy local to the loop.
const int registeredBenchmarks = [] {
    for (const Layout& layout : kLayouts) {
        benchmark::RegisterBenchmark(name("PrintDocument", layout).c_str(), [&layout](benchmark::State& s) {
            Document(s, layout);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name("PrintStatements", layout).c_str(), [&layout](benchmark::State& s) {
            Statements(s, layout);
        })->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

// A ratio of 2 is where printing costs as much as the statements. With 40 ms of statements and a
// document of 70 ms the ratio is 1.75 and printing adds 30 ms.
void printPrintFigures(const bench::Times& times) {
    std::printf("\n500-line shipment, document / its statements run alone (printing costs less than "
                "the statements while below 2.00):\n");
    for (const Layout& layout : kLayouts) {
        const std::string document = name("PrintDocument", layout);
        const std::string statements = name("PrintStatements", layout);
        bench::printRatio(times, layout.name, document.c_str(), statements.c_str(), 2.0);
        const auto d = times.find(document), s = times.find(statements);
        // A filtered run may lack either time; the breakdown is then left out. Times are in
        // seconds, hence the factor 1e3.
        if (d != times.end() && s != times.end())
            std::printf("  %-10s document %.2f ms, statements %.2f ms, printing %.2f ms\n", layout.name,
                        d->second * 1e3, s->second * 1e3, (d->second - s->second) * 1e3);
    }
}

const int registeredPrintBench = bench::addFigures(printPrintFigures);

} // namespace
