// The export order window on the demo database, its order 802 grown to 300 more items, 40 more invoices
// and 120 more containers: opening the order (the window's opening sequence, then its "Produtos" and
// "Invoices" tabs) and saving a changed header with all its rules, each against the statements it sent,
// recorded on the window's connection and run again directly on the engine. Prints the ratios after the runs.
#include "bench/DemoOrderWindows.h"
#include "bench/Figures.h"
#include "bench/RecordedStatements.h"

#include "platform/data/Field.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;

constexpr int kOrderBenchOrder = 802; // a complete demo order: its header passes every rule
constexpr int kOrderBenchItems = 300;
constexpr int kOrderBenchInvoices = 40;
constexpr int kOrderBenchContainersPerInvoice = 3;

// The demo database in memory with the large order, the library's module on it, the search window and
// the export order list of the head office. Made on first use.
class OrderBenchWindows {
public:
    static OrderBenchWindows& get() {
        static OrderBenchWindows windows;
        return windows;
    }
    // The windows' session and objects, while the result lives.
    bench::FrameGlobals::Entry enter() { return windows_.enter(); }
    db::Connection& connection() { return windows_.connection(); }

    // Opens the order in its window, runs `acao` there and leaves as the script says.
    void naJanela(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        windows_.naJanela(kOrderBenchOrder, acao);
    }

    // Opening: the window shows the order, then its items and its invoices with their containers; it
    // is left without saving.
    void abre() {
        naJanela([this](TF_OrdemVendaExportacaoDetalhe& d) {
            d.PageControl1->selectTab(*d.TabProdutos);
            d.PageControl1->selectTab(*d.TabInvoices);
            if (d.Q_Produto->RecordCount() != itens_ || d.Q_Container->RecordCount() != containers_)
                throw std::runtime_error("the order's tabs did not load every row");
            // Entering "Produtos" posted the header into the cache: leaving asks, and No drops it.
            windows_.script().box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                                  ui::mrNo);
            d.clickControl(*d.B_Sair);
        });
    }

    // A changed description saved with "&Grava": the header's rules, the post, the commit, the list's
    // reload.
    void grava() {
        naJanela([this](TF_OrdemVendaExportacaoDetalhe& d) {
            alterna_ = !alterna_;
            windows_.lista()
                .MainTable->FieldByName("DESCRICAO")
                .setAsString(alterna_ ? "CORTES CONGELADOS - LOTE A" : "CORTES CONGELADOS - LOTE B");
            d.clickControl(*d.B_Grava);
        });
    }

    std::vector<bench::RecordedStatement> statementsOf(void (OrderBenchWindows::*passo)()) {
        return bench::recordStatements(connection(), [this, passo] { (this->*passo)(); });
    }

private:
    OrderBenchWindows() {
        const auto conta = [this](const char* sql) {
            return static_cast<int>(connection().execute(sql).rows.at(0).at(0).asInteger());
        };
        itens_ = conta("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 802");
        containers_ =
            conta("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I WHERE C.ID_INVOICE = "
                  "I.ID_INVOICE AND I.ID_ORDEM_VENDA = 802");
    }

    static void addOrder(db::Connection& c) {
        c.startTransaction();
        const auto run = [&](const char* text, db::Params params) { c.execute(text, params); };
        const auto n = [](long long v) { return db::Value(std::int64_t{v}); };
        for (int i = 1; i <= kOrderBenchItems; ++i) {
            run("INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (:P, "
                ":C, "
                ":D)",
                {{"P", n(90000 + i)},
                 {"C", n(90000 + i)},
                 {"D", db::Value("CORTE BOVINO " + std::to_string(i))}});
            run("INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                "SEQUENCIAL_PRODUTO, "
                "QUANTIDADE, VALOR_UNITARIO) VALUES (:I, :O, :P, 1000, 4.35)",
                {{"I", n(900000 + i)}, {"O", n(kOrderBenchOrder)}, {"P", n(90000 + i)}});
        }
        for (int v = 1; v <= kOrderBenchInvoices; ++v) {
            run("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (:I, :N, "
                ":O)",
                {{"I", n(90000 + v)},
                 {"N", db::Value("EXP-" + std::to_string(v))},
                 {"O", n(kOrderBenchOrder)}});
            for (int k = 1; k <= kOrderBenchContainersPerInvoice; ++k) {
                const long long container = 900000 + v * 10 + k;
                run("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, FRETE_COMPANHIA) VALUES (:C, "
                    ":I, "
                    "1250.5)",
                    {{"C", n(container)}, {"I", n(90000 + v)}});
                run("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                    "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR) VALUES (:C, :C, :P, 2500, 4.35)",
                    {{"C", n(container)}, {"P", n(90000 + (v * k) % kOrderBenchItems + 1)}});
            }
        }
        c.commit();
    }

    bench::DemoOrderWindows windows_{addOrder};
    bool alterna_ = false;
    int itens_ = 0;
    int containers_ = 0;
};

void OrderWindowStep(benchmark::State& state, void (OrderBenchWindows::*passo)()) {
    OrderBenchWindows& windows = OrderBenchWindows::get();
    const auto entry = windows.enter();
    try {
        for (auto _ : state)
            (windows.*passo)();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void OrderStatements(benchmark::State& state, void (OrderBenchWindows::*passo)()) {
    OrderBenchWindows& windows = OrderBenchWindows::get();
    const auto entry = windows.enter();
    try {
        // The statements of the step as it runs again and again: the first save of the order also
        // queues its integration row, which later saves find queued already.
        (windows.*passo)();
        bench::replayStatements(state, windows.connection(), windows.statementsOf(passo));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void OrderOpen(benchmark::State& state) {
    OrderWindowStep(state, &OrderBenchWindows::abre);
}
void OrderOpenStatements(benchmark::State& state) {
    OrderStatements(state, &OrderBenchWindows::abre);
}
void OrderHeaderSave(benchmark::State& state) {
    OrderWindowStep(state, &OrderBenchWindows::grava);
}
void OrderHeaderSaveStatements(benchmark::State& state) {
    OrderStatements(state, &OrderBenchWindows::grava);
}

BENCHMARK(OrderOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderOpenStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderHeaderSave)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderHeaderSaveStatements)->Unit(benchmark::kMillisecond);

const int registeredOrderFigures = bench::addFigures([](const bench::Times& times) {
    bench::printRatio(times, "order opening (300 items, 40 invoices, 120 containers) / its statements",
                      "OrderOpen", "OrderOpenStatements", 1.3);
    bench::printRatio(times, "order header save / its statements", "OrderHeaderSave",
                      "OrderHeaderSaveStatements", 1.3);
});

} // namespace
