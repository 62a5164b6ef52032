// The containers of an export invoice on the demo database, its order 802 given one invoice of 100
// containers of 5 products each, with the maritime freight apportionment on and values on the FOB
// basis: posting a changed container in the order window (the container written, its freight spread
// over its products, its products counted, the invoice's totals recomputed), against the statements
// that post sent, recorded on the window's connection and run again directly on the engine. Prints the
// ratio after the runs.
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

constexpr int kContainerBenchOrder = 802;
constexpr long long kContainerBenchInvoice = 85001;
constexpr int kContainerBenchContainers = 100;
constexpr int kContainerBenchProducts = 5;
constexpr long long kContainerBenchPosted = 850050;

class ContainerBenchWindows {
public:
    static ContainerBenchWindows& get() {
        static ContainerBenchWindows windows;
        return windows;
    }
    bench::FrameGlobals::Entry enter() { return windows_.enter(); }
    db::Connection& connection() { return windows_.connection(); }

    // Runs `acao` in the order's window on its invoice tab with the benchmark's container current.
    void naJanela(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        windows_.naAbaInvoices(kContainerBenchOrder, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            if (!d.Q_Invoice->Locate("ID_INVOICE", static_cast<double>(kContainerBenchInvoice)) ||
                !d.Q_Container->Locate("ID_CONTAINER", static_cast<double>(kContainerBenchPosted)))
                throw std::runtime_error("the order window lacks the benchmark's container");
            acao(d);
        });
    }

    // The container's freight changed and posted; the apportionment must have reached its products.
    void grava(TF_OrdemVendaExportacaoDetalhe& d) {
        frete_ = frete_ == 500 ? 1000 : 500;
        data::TQuery& c = *d.Q_Container;
        c.Edit();
        c.FieldByName("FRETE_COMPANHIA").setAsFloat(frete_);
        c.Post();
    }
    void confere() {
        db::Params p{{"C", db::Value(std::int64_t{kContainerBenchPosted})}};
        const auto r = connection().execute("SELECT SUM(VALOR_FRETE * PESO_EXPEDIDO) FROM "
                                            "NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :C",
                                            p);
        if (r.rows.empty() || r.rows[0][0].isNull() || r.rows[0][0].asReal() < frete_ - 1 ||
            r.rows[0][0].asReal() > frete_ + 1)
            throw std::runtime_error("the freight was not spread over the container's products");
    }

private:
    ContainerBenchWindows() = default;

    static void addContainers(db::Connection& c) {
        c.startTransaction();
        const auto run = [&](const char* text, db::Params params) { c.execute(text, params); };
        const auto n = [](long long v) { return db::Value(std::int64_t{v}); };
        run("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CALCULO_FRETE_MARITIMO = 1, "
            "UTILIZA_VALOR_BASE_FOB = 1"
            " WHERE CODIGO_EMPRESA = (SELECT CODIGO_EMPRESA FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA "
            "= :O)",
            {{"O", n(kContainerBenchOrder)}});
        run("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
            "VALOR_TAXA_CAMBIO, CODIGO_AGENTE, TIPO_COMISSAO, PERCENTUAL_COMISSAO) "
            "VALUES (:I, 'CONT-100', :O, 'M', 5.1234, 301, 'G', 2)",
            {{"I", n(kContainerBenchInvoice)}, {"O", n(kContainerBenchOrder)}});
        for (int k = 1; k <= kContainerBenchContainers; ++k) {
            const long long container = 850000 + k;
            run("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, "
                "TIPO_ESTUFAGEM, "
                "CAMBIO, FRETE_COMPANHIA) VALUES (:C, :I, :N, 'L', 'M', 1250.5)",
                {{"C", n(container)},
                 {"I", n(kContainerBenchInvoice)},
                 {"N", db::Value("BC-" + std::to_string(k))}});
            for (int p = 1; p <= kContainerBenchProducts; ++p)
                run("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                    "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO, VALOR, VALOR_UNITARIO_FOB, "
                    "VALOR_FRETE) VALUES (:CP, :C, 31, 'P', 2500, 2498.755, 4.35, 4.1, 0.1)",
                    {{"CP", n(container * 100 + p)}, {"C", n(container)}});
        }
        c.commit();
    }

    bench::DemoOrderWindows windows_{addContainers};
    double frete_ = 500;
};

void ContainerPost(benchmark::State& state) {
    ContainerBenchWindows& windows = ContainerBenchWindows::get();
    bench::medePassoNaJanela(
        state, windows, [&](TF_OrdemVendaExportacaoDetalhe& d) { windows.grava(d); },
        [&] { windows.confere(); });
}

void ContainerPostStatements(benchmark::State& state) {
    ContainerBenchWindows& windows = ContainerBenchWindows::get();
    bench::medeComandosNaJanela(
        state, windows, [&](TF_OrdemVendaExportacaoDetalhe& d) { windows.grava(d); },
        [&] { windows.confere(); });
}

BENCHMARK(ContainerPost)->Unit(benchmark::kMillisecond);
BENCHMARK(ContainerPostStatements)->Unit(benchmark::kMillisecond);

const int registeredContainerFigures = bench::addFigures([](const bench::Times& times) {
    bench::printRatio(times,
                      "container post (invoice of 100 containers, freight apportionment) / its statements",
                      "ContainerPost", "ContainerPostStatements", 1.3);
});

} // namespace
