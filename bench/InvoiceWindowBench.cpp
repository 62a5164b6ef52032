// The invoice window on the demo database, its order 802 grown to 40 invoices of 3 containers of 10
// products each: showing the window on one invoice (its opening: order summary, totals, expense and
// contract datasets, locks) against the statements it sent, recorded on the window's connection and
// run again directly on the engine. Prints the ratio after the runs.
#include "bench/Figures.h"
#include "bench/FrameGlobals.h"
#include "bench/RecordedStatements.h"

#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Field.h"
#include "platform/data/UpdateSQL.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/Server.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"
#include "tests/export_orders/InvoiceCompleta.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacao;
using exportorders::TF_OrdemVendaExportacaoDetalhe;

// Times the opening of an invoice window against a replay of the statements that opening sent. One
// shared object builds an in-memory database and the windows on first use, and both benchmarks
// enter its session before touching them. naOrdem opens the order window through a scripted driver
// and runs an action inside it; mostra, called from that action, opens and closes the invoice
// window. Errors that reach the application are kept as text and thrown again by these two
// methods, so a benchmark ends as skipped.
constexpr int kInvoiceBenchOrder = 802;
constexpr int kInvoiceBenchInvoices = 40;
constexpr int kInvoiceBenchContainers = 3;
constexpr int kInvoiceBenchProducts = 10;
// Must lie within the ids addInvoices makes, 95001 to 95040; 95020 is the twentieth, numbered
// BENCH-20.
constexpr int kInvoiceBenchShown = 95020; // the invoice the window shows

// Owns everything the windows need. Members are destroyed in reverse order of declaration, so the
// session, declared first, outlives the application, the connection and the server.
class InvoiceBenchWindows {
    data::Session session_;
    bench::FrameGlobals globals_;

public:
    // Built on the first call and kept until the program ends, so both benchmarks share one
    // database and one list window, and the setup falls outside the timed loops.
    static InvoiceBenchWindows& get() {
        static InvoiceBenchWindows windows;
        return windows;
    }
    // The caller must keep the result in a named variable for as long as it uses the windows.
    bench::FrameGlobals::Entry enter() { return {globals_, session_}; }
    ~InvoiceBenchWindows() {
        // Destruction happens at program exit, outside any benchmark's entry, so the session and
        // globals are entered again before the windows and the data module are freed.
        const auto entry = enter();
        ui::freeComponent(lista_);
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    }
    InvoiceBenchWindows(const InvoiceBenchWindows&) = delete;
    InvoiceBenchWindows& operator=(const InvoiceBenchWindows&) = delete;

    db::Connection& connection() { return *connection_; }

    // Opens the order window, runs `acao` there with the invoice rows read, and leaves it unsaved.
    void naOrdem(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (!lista_->MainTable->Locate("ID_ORDEM_VENDA", kInvoiceBenchOrder))
            throw std::runtime_error("the list lacks the benchmark's order");
        // The handler is scripted before the click below, because the click opens the window and
        // the handler then runs inside it.
        script_.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            preparaInvoice(d);
            acao(d);
            // Pending invoice changes go first, then the edit on the order's row, so the window
            // closes with nothing left to save.
            d.Q_Invoice->CancelUpdates();
            lista_->MainTable->Cancel();
            f.close();
        });
        lista_->clickControl(*lista_->B_Altera);
        script_.verifyDone();
        // error_ is not cleared, so after one failure later calls throw the same message too.
        if (!error_.empty()) throw std::runtime_error(error_);
    }

    // Shows the invoice window on the invoice and leaves it without changes.
    void mostra(TF_OrdemVendaExportacaoDetalhe& d) {
        if (!d.Q_Invoice->Locate("ID_INVOICE", kInvoiceBenchShown))
            throw std::runtime_error("the order window lacks the benchmark's invoice");
        // Scripted anew for each showing. The handler drops the edit before closing, which leaves
        // the invoice as it was for the next round.
        script_.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
            d.Q_Invoice->Cancel();
            f.close();
        });
        d.F_OrdemVendaExportacaoDetalheInvoice->AlteraRegistro(*d.Q_Invoice);
        if (!error_.empty()) throw std::runtime_error(error_);
    }

private:
    InvoiceBenchWindows() {
        // get() runs this constructor before the caller can call enter(), so the session is made
        // current here for the length of the setup.
        const data::Session::Scope inSession(&session_);
        app_.setSession(&session_);
        // Starts from an empty set of globals; capture() at the end stores what the setup has put
        // in them, for enter() to use.
        bench::FrameGlobals{}.install();
        refdb::registerRoutines(*server_);
        db::ConnectionOptions options;
        options.server = server_;
        connection_ = db::Connection::openMemory(options);
        // The schema comes before the demo rows, and those before the added invoices, which hang
        // on the demo's order 802.
        refdb::createSchema(*connection_);
        refdb::loadDemo(*connection_);
        connection_->execute("INSERT INTO NOVRA.SESSAO_NOVRA (ID_SESSAO, CODIGO_EMPRESA) VALUES (1, 1)");
        addInvoices(*connection_);
        app_.setTitle("Orvalis");
        app_.setModalDriver(&script_);
        app_.OnException = [this](ui::TComponent*, const std::exception& e) {
            // Keeps the first message only, since later errors may just follow from it.
            if (error_.empty()) error_ = e.what();
        };
        frame::SetApplication(&app_);
        frame::CreateDataModule(app_, frame::DataModule_Library, std::string("/nonexistent/"));
        frame::DataModule_Library->Database1().attach(*connection_);
        app_.createForm(forms::F_PesquisaGlobal5);
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        lista_ = ui::createForm<TF_OrdemVendaExportacao>(app_);
        lista_->show();
        lista_->clickControl(*lista_->RdBtnAmbas); // 802's shipping is closed
        globals_.capture();
    }

    // The invoice rows with the window's columns, while the order window's own statement lacks them.
    void preparaInvoice(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_Invoice;
        // An update object marks a query that already has its full statement, which is then left
        // alone.
        if (q.UpdateObject() != nullptr) return;
        q.SQL().setText(invoicetest::SelectInvoiceCompleta());
        q.ParamByName("id_ordem_venda").setValue(kInvoiceBenchOrder);
        q.ParamByName("utiliza_valor_base_fob").setValue(0);
        // A null carries no type of its own, so the parameter's type is set before its value.
        q.ParamByName("id_invoice").setDataType(data::TFieldType::ftFloat);
        q.ParamByName("id_invoice").setValue(rtl::Null());
        q.Open();
    }

    static void addInvoices(db::Connection& c) {
        // All rows go in under one transaction rather than one for each of the 1,370 inserts.
        // Parents precede children: products and invoices, then containers, then container
        // products.
        c.startTransaction();
        const auto run = [&](const char* text, db::Params params) { c.execute(text, params); };
        const auto n = [](long long v) { return db::Value(std::int64_t{v}); };
        for (int p = 1; p <= kInvoiceBenchProducts; ++p)
            run("INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (:P, "
                ":P,"
                " :D)",
                {{"P", n(95000 + p)}, {"D", db::Value("CORTE " + std::to_string(p))}});
        for (int v = 1; v <= kInvoiceBenchInvoices; ++v) {
            const long long invoice = 95000 + v;
            run("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE,"
                " CODIGO_AGENTE, TIPO_COMISSAO, PERCENTUAL_COMISSAO, PORTO_ORIGEM, ID_COMPANHIA_TRANSPORTE)"
                " VALUES (:I, :N, :O, 'M', 301, 'G', 2, 1, 1)",
                {{"I", n(invoice)},
                 {"N", db::Value("BENCH-" + std::to_string(v))},
                 {"O", n(kInvoiceBenchOrder)}});
            for (int k = 1; k <= kInvoiceBenchContainers; ++k) {
                const long long container = invoice * 10 + k;
                run("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, "
                    "FRETE_COMPANHIA)"
                    " VALUES (:C, :I, :N, 1250.5)",
                    {{"C", n(container)},
                     {"I", n(invoice)},
                     {"N", db::Value("BNCH" + std::to_string(container))}});
                for (int p = 1; p <= kInvoiceBenchProducts; ++p)
                    run("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER,"
                        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR) VALUES (:D, :C, :P, 250, 4.35)",
                        {{"D", n(container * 100 + p)}, {"C", n(container)}, {"P", n(95000 + p)}});
            }
        }
        c.commit();
    }

    std::shared_ptr<db::Server> server_ = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> connection_;
    ui::TApplication app_;
    ui::ScriptedDriver script_;
    std::string error_;
    TF_OrdemVendaExportacao* lista_ = nullptr;
};

void InvoiceWindowOpen(benchmark::State& state) {
    InvoiceBenchWindows& windows = InvoiceBenchWindows::get();
    const auto entry = windows.enter();
    try {
        // The timed loop sits inside the action, so opening the order window and reading its
        // invoice rows are not measured.
        windows.naOrdem([&](TF_OrdemVendaExportacaoDetalhe& d) {
            for (auto _ : state)
                windows.mostra(d);
        });
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void InvoiceWindowOpenStatements(benchmark::State& state) {
    InvoiceBenchWindows& windows = InvoiceBenchWindows::get();
    const auto entry = windows.enter();
    try {
        // Declared outside the action because the replay happens after the order window has
        // closed. Only mostra is recorded, so the statements of the order window itself stay out
        // of the comparison.
        std::vector<bench::RecordedStatement> enviados;
        windows.naOrdem([&](TF_OrdemVendaExportacaoDetalhe& d) {
            enviados = bench::recordStatements(windows.connection(), [&] { windows.mostra(d); });
        });
        bench::replayStatements(state, windows.connection(), enviados);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(InvoiceWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(InvoiceWindowOpenStatements)->Unit(benchmark::kMillisecond);

// The initializer registers the printer before main runs. The two names must match the benchmark
// functions, or no ratio is printed; 1.3 is a goal shown beside the result, not a limit that fails
// the run.
const int registeredInvoiceWindowFigures = bench::addFigures([](const bench::Times& times) {
    bench::printRatio(times,
                      "invoice window opening (order of 40 invoices x 3 containers x 10 products) / its "
                      "statements",
                      "InvoiceWindowOpen", "InvoiceWindowOpenStatements", 1.3);
});

} // namespace
