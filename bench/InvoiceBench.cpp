// The invoices of an export order on the demo database, its order 802 given 40 invoices of 3
// containers of 10 products each: the invoice dataset opened with its totals and every invoice's totals
// recomputed from its containers, and the invoice window shown on one invoice (its opening: order
// summary, totals, expense and contract datasets, locks), each against the statements that work sent,
// recorded on the window's connection and run again directly on the engine. Prints the ratios after
// the runs.
#include "bench/DemoOrderWindows.h"
#include "bench/Figures.h"
#include "bench/RecordedStatements.h"

#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "platform/data/Field.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;

constexpr int kInvoiceBenchOrder = 802;
constexpr int kInvoiceBenchInvoices = 40;
constexpr int kInvoiceBenchContainers = 3;
constexpr int kInvoiceBenchProducts = 10;

// The demo order's window on its invoice tab, on the demo database with the order's invoices. Made on
// first use.
class InvoiceBenchWindows {
public:
    static InvoiceBenchWindows& get() {
        static InvoiceBenchWindows windows;
        return windows;
    }
    bench::FrameGlobals::Entry enter() { return windows_.enter(); }
    db::Connection& connection() { return windows_.connection(); }

    // Runs `acao` in the order's window on its invoice tab, then leaves it.
    void naJanela(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        windows_.naAbaInvoices(kInvoiceBenchOrder, [&](TF_OrdemVendaExportacaoDetalhe& d) { acao(d); });
    }

    // The invoice dataset reopened with its totals, then each invoice's totals recomputed.
    static void recalcula(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_Invoice;
        q.Close();
        q.Open();
        int invoices = 0;
        for (q.First(); !q.Eof(); q.Next(), ++invoices)
            d.RecalculaTotalInvoice();
        if (invoices != kInvoiceBenchInvoices) throw std::runtime_error("the order's invoices did not load");
    }

    // Shows the invoice window on the 20th invoice and leaves it without changes. The order window
    // stays on that invoice after the window closes, so it is looked for only when another is current:
    // finding a row is the order window's work, measured by the dataset benchmarks, not the opening's.
    void mostra(TF_OrdemVendaExportacaoDetalhe& d) {
        constexpr int invoice = 80000 + kInvoiceBenchInvoices / 2;
        if (d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger() != invoice &&
            !d.Q_Invoice->Locate("ID_INVOICE", invoice))
            throw std::runtime_error("the order window lacks the benchmark's invoice");
        windows_.script().window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
            d.Q_Invoice->Cancel();
            f.close();
        });
        d.F_OrdemVendaExportacaoDetalheInvoice->AlteraRegistro(*d.Q_Invoice);
    }

private:
    InvoiceBenchWindows() = default;

    static void addInvoices(db::Connection& c) {
        c.startTransaction();
        const auto run = [&](const char* text, db::Params params) { c.execute(text, params); };
        const auto n = [](long long v) { return db::Value(std::int64_t{v}); };
        for (int v = 1; v <= kInvoiceBenchInvoices; ++v) {
            run("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
                "VALOR_TAXA_CAMBIO, CODIGO_AGENTE, TIPO_COMISSAO, PERCENTUAL_COMISSAO) "
                "VALUES (:I, :N, :O, 'M', 5.1234, 301, 'G', 2)",
                {{"I", n(80000 + v)},
                 {"N", db::Value("BEN-" + std::to_string(v))},
                 {"O", n(kInvoiceBenchOrder)}});
            for (int k = 1; k <= kInvoiceBenchContainers; ++k) {
                const long long container = 800000 + v * 10 + k;
                run("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, VALOR_FRETE) VALUES (:C, :I, "
                    "1250.5)",
                    {{"C", n(container)}, {"I", n(80000 + v)}});
                for (int p = 1; p <= kInvoiceBenchProducts; ++p)
                    run("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                        "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO, VALOR, VALOR_FRETE) "
                        "VALUES "
                        "(:CP, :C, 31, 'P', 2500, 2498.755, 4.35, 0.1)",
                        {{"CP", n(container * 100 + p)}, {"C", n(container)}});
            }
        }
        c.commit();
    }

    bench::DemoOrderWindows windows_{addInvoices};
};

void InvoiceTotals(benchmark::State& state) {
    bench::medePassoNaJanela(state, InvoiceBenchWindows::get(), &InvoiceBenchWindows::recalcula);
}

void InvoiceTotalsStatements(benchmark::State& state) {
    bench::medeComandosNaJanela(state, InvoiceBenchWindows::get(), &InvoiceBenchWindows::recalcula);
}

void InvoiceWindowOpen(benchmark::State& state) {
    InvoiceBenchWindows& windows = InvoiceBenchWindows::get();
    bench::medePassoNaJanela(state, windows, [&](TF_OrdemVendaExportacaoDetalhe& d) { windows.mostra(d); });
}

void InvoiceWindowOpenStatements(benchmark::State& state) {
    InvoiceBenchWindows& windows = InvoiceBenchWindows::get();
    bench::medeComandosNaJanela(state, windows,
                                [&](TF_OrdemVendaExportacaoDetalhe& d) { windows.mostra(d); });
}

BENCHMARK(InvoiceTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(InvoiceTotalsStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(InvoiceWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(InvoiceWindowOpenStatements)->Unit(benchmark::kMillisecond);

const int registeredInvoiceFigures = bench::addFigures([](const bench::Times& times) {
    bench::printRatio(times, "invoice totals (40 invoices, 120 containers, 1200 products) / their statements",
                      "InvoiceTotals", "InvoiceTotalsStatements", 1.3);
    bench::printRatio(times, "invoice window opening (order of 40 invoices) / its statements",
                      "InvoiceWindowOpen", "InvoiceWindowOpenStatements", 1.3);
});

} // namespace
