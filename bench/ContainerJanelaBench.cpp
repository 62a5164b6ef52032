// The container window on the demo database, its order 802 given an invoice with a container of 50
// products: the window shown on the container through AlteraRegistro and closed without change,
// against the statements that showing sent, recorded on the window's connection and run again
// directly on the engine. Prints the ratio after the runs.
#include "bench/DemoOrderWindows.h"
#include "bench/Figures.h"
#include "bench/RecordedStatements.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"

#include "platform/data/Field.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;

constexpr int kJanelaContainerBenchOrder = 802;
constexpr int kJanelaContainerBenchInvoice = 82001;
constexpr int kContainerBenchContainer = 820001;
constexpr int kContainerBenchItems = 50;

class JanelaContainerBenchWindows {
public:
    static JanelaContainerBenchWindows& get() {
        static JanelaContainerBenchWindows windows;
        return windows;
    }
    bench::FrameGlobals::Entry enter() { return windows_.enter(); }
    db::Connection& connection() { return windows_.connection(); }

    // Runs `acao` in the order's window with its invoices and containers on the benchmark's
    // container, then leaves the order window.
    void naJanela(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        windows_.naAbaInvoices(kJanelaContainerBenchOrder, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            data::TQuery& c = *d.Q_Container;
            c.Close();
            c.ParamByName("id_ordem_venda").setValue(kJanelaContainerBenchOrder);
            c.Open();
            if (!d.Q_Invoice->Locate("ID_INVOICE", kJanelaContainerBenchInvoice) ||
                !d.Q_Container->Locate("ID_CONTAINER", kContainerBenchContainer))
                throw std::runtime_error("the order window lacks the benchmark's container");
            acao(d);
        });
    }

    // Shows the container window on the container and leaves it without changes.
    void mostra(TF_OrdemVendaExportacaoDetalhe& d) {
        int itens = 0;
        windows_.script().window("TF_OrdemVendaExportacaoDetalheContainer", [&](ui::TCustomForm& f) {
            itens = d.F_OrdemVendaExportacaoDetalheContainer->Q_ContainerProduto->RecordCount();
            d.Q_Container->Cancel();
            f.close();
        });
        d.AbreJanelaContainer({false, false, true});
        if (itens != kContainerBenchItems) throw std::runtime_error("the container's items did not load");
    }

private:
    JanelaContainerBenchWindows() = default;

    static void addContainer(db::Connection& c) {
        c.startTransaction();
        const auto run = [&](const char* text, db::Params params) { c.execute(text, params); };
        const auto n = [](long long v) { return db::Value(std::int64_t{v}); };
        run("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
            "CODIGO_AGENTE, TIPO_COMISSAO, PERCENTUAL_COMISSAO) VALUES (:I, 'BEN-C', :O, 'M', 301, 'G', 2)",
            {{"I", n(kJanelaContainerBenchInvoice)}, {"O", n(kJanelaContainerBenchOrder)}});
        run("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM, "
            "CAMBIO,"
            " FRETE_COMPANHIA, VALOR_FRETE) VALUES (:C, :I, 'BENC-1', 'A', 'N', 0, 1250.5)",
            {{"C", n(kContainerBenchContainer)}, {"I", n(kJanelaContainerBenchInvoice)}});
        for (int p = 1; p <= kContainerBenchItems; ++p)
            run("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                "CODIGO_EMPRESA, "
                "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO, VALOR, VALOR_FRETE) "
                "VALUES (:CP, :C, 1, 31, 'P', 2500, 2498.755, 4.35, 0.1)",
                {{"CP", n(kContainerBenchContainer * 100LL + p)}, {"C", n(kContainerBenchContainer)}});
        c.commit();
    }

    bench::DemoOrderWindows windows_{addContainer};
};

void ContainerWindowOpen(benchmark::State& state) {
    JanelaContainerBenchWindows& windows = JanelaContainerBenchWindows::get();
    bench::medePassoNaJanela(state, windows, [&](TF_OrdemVendaExportacaoDetalhe& d) { windows.mostra(d); });
}

void ContainerWindowOpenStatements(benchmark::State& state) {
    JanelaContainerBenchWindows& windows = JanelaContainerBenchWindows::get();
    bench::medeComandosNaJanela(state, windows,
                                [&](TF_OrdemVendaExportacaoDetalhe& d) { windows.mostra(d); });
}

BENCHMARK(ContainerWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(ContainerWindowOpenStatements)->Unit(benchmark::kMillisecond);

const int registeredJanelaContainerFigures = bench::addFigures([](const bench::Times& times) {
    bench::printRatio(times, "container window opening (container of 50 products) / its statements",
                      "ContainerWindowOpen", "ContainerWindowOpenStatements", 1.3);
});

} // namespace
