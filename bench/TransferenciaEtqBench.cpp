// The label transfer window moving 5,000 boxes of one product by number (criterion 0) to another
// order in one transaction, against the statements one such transfer sent run again directly on the
// engine inside one transaction. Only the press of "&Transferir" is timed; putting the boxes back and
// opening the window are not.
#include "bench/DemoOrderWindows.h"
#include "bench/Figures.h"
#include "bench/RecordedStatements.h"

#include "export/production/ConsultasEtiquetas.h"
#include "export/production/U_OrdemVendaExportacaoTransferenciaEtq.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Compares moving the same boxes through the real transfer window with replaying the statements
// that one such move sent. TransferenciaEtqBenchWindows holds the shared windows and connection,
// supplies the rows for both benchmarks, and offers transfere, which resets the boxes, drives the
// window by script and checks the outcome. The press itself is handed to a callback, so one
// benchmark can time it and the other can record it. Each benchmark holds the entry returned by
// enter for its whole run.
constexpr int kCaixasTransferencia = 5000;
constexpr int kOrigemTransferencia = 7700001;
constexpr int kDestinoTransferencia = 7700002;

using exportorders::TF_OrdemVendaExportacaoTransferenciaEtq;

class TransferenciaEtqBenchWindows {
public:
    // Built on the first call and shared from then on; the private constructor leaves this as the
    // way to reach it, so both benchmarks work on the same connection and rows.
    static TransferenciaEtqBenchWindows& get() {
        static TransferenciaEtqBenchWindows windows;
        return windows;
    }
    bench::FrameGlobals::Entry enter() { return windows_.enter(); }
    db::Connection& connection() { return windows_.connection(); }

    // The boxes back in the origin order.
    void devolve() {
        // The filter goes by box id and not by order, so the boxes come back whichever order holds
        // them. 77000001 is the first id addCaixas gives out; the two must change together.
        connection().execute("UPDATE NOVRA_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = " +
                             std::to_string(kOrigemTransferencia) + " WHERE ID_LOTE_ENTRADA >= 77000001");
    }
    int movidas() {
        const auto r =
            connection().execute("SELECT COUNT(*) FROM NOVRA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = " +
                                 std::to_string(kDestinoTransferencia));
        // A COUNT without grouping gives one row even when the order has no boxes, so there is a
        // front row to read.
        return static_cast<int>(r.rows.front().front().asInteger());
    }

    // Puts the boxes back, shows the window on the origin's labels filled for the transfer and runs
    // `pressiona` with the press of "&Transferir"; raises when the transfer did not complete.
    void transfere(const std::function<void(const std::function<void()>&)>& pressiona) {
        // Without this a second transfer would find the origin order already emptied by the first.
        devolve();
        // Declared before the window that receives it, so the query is still there when the window
        // is freed below.
        data::TQuery etiquetas("Q_EtqOv");
        etiquetas.setDatabaseName("Data_Base");
        etiquetas.setCachedUpdates(true);
        etiquetas.SQL().setText(exportorders::SelectEtiquetasOrdem());
        etiquetas.ParamByName("ID_ORDEM_VENDA").setValue(kOrigemTransferencia);
        etiquetas.Open();
        ui::ComponentRef<TF_OrdemVendaExportacaoTransferenciaEtq> janela =
            ui::createForm<TF_OrdemVendaExportacaoTransferenciaEtq>(frame::Application(), etiquetas);
        janela->vIdOrdemVendaOrigem = kOrigemTransferencia;
        // The steps are handed over before showModal, since that call returns only once the window
        // has closed; they capture locals by reference, which stay alive until then.
        windows_.script().window("TF_OrdemVendaExportacaoTransferenciaEtq", [&](ui::TCustomForm&) {
            TF_OrdemVendaExportacaoTransferenciaEtq& j = *janela;
            j.focusControl(j.edtOrdemVenda);
            j.edtOrdemVenda->setText(std::to_string(kDestinoTransferencia));
            j.focusControl(j.edtProduto);
            j.edtProduto->setText("7700001");
            j.rgCriterio->clickItem(0);
            j.edtQtdEtq->setText(std::to_string(kCaixasTransferencia));
            j.focusControl(j.edtProduto);
            // The expected message is announced ahead of the press that brings it up. Its text
            // repeats the product and order descriptions inserted by addCaixas, so a change there
            // has to be made here too.
            windows_.script().box(ui::BoxKind::Information,
                                  "Processo finalizado!\n\nForam transferidas " +
                                      std::to_string(kCaixasTransferencia) +
                                      " etiquetas do produto 7700001-CAIXA BENCH\npara a Ordem de Venda " +
                                      std::to_string(kDestinoTransferencia) + "-DESTINO BENCH.");
            // Only the click goes to the callback. The fields are already filled, so the caller
            // measures or records the press and nothing of the preparation.
            pressiona([&] { j.clickControl(*j.B_Transferencia); });
        });
        const ui::TModalResult resultado = janela->showModal();
        // The reference is tested first because the window may already be gone after showModal.
        if (janela) ui::freeComponent(janela.get());
        windows_.script().verifyDone();
        // The count must be exact: devolve took these boxes out of the destination beforehand, so
        // a partial move shows up as fewer than 5,000.
        if (resultado != ui::mrOk || movidas() != kCaixasTransferencia)
            throw std::runtime_error("the transfer did not move the boxes");
    }

private:
    TransferenciaEtqBenchWindows() = default;

    // Puts in the product, the production line and both orders before the rows that name them by
    // id, then the boxes, all of them in the origin order. One transaction covers the 6 fixed
    // inserts and the 5,000 boxes, so there is a single commit.
    static void addCaixas(db::Connection& c) {
        c.startTransaction();
        const std::string origem = std::to_string(kOrigemTransferencia);
        const std::string destino = std::to_string(kDestinoTransferencia);
        for (const std::string& linha : std::vector<std::string>{
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, "
                 "PESO_LIQUIDO) VALUES (7700001, 7700001, 'CAIXA BENCH', 21, 20)",
                 std::string(
                     "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, "
                     "ATIVA) VALUES (7700001, 1, 'LINHA BENCH', 1)"),
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA) "
                 "VALUES "
                 "(" +
                     origem + ", 1, 'ORIGEM BENCH', 'C')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, "
                 "PRE_PAGAMENTO) VALUES (" +
                     destino + ", 1, 'DESTINO BENCH', 'C', 'F')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO) "
                 "VALUES (7700001, " +
                     destino + ", 7700001)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (7700001, " +
                     destino + ", 1)",
             })
            c.execute(linha);
        // Box i gets id 77000000 + i, so the ids run from 77000001 to 77005000. The dates repeat
        // every 30 boxes: box 1 gets 46001, box 29 gets 46029 and box 30 gets 46000.
        for (int i = 1; i <= kCaixasTransferencia; ++i) {
            db::Params caixa{{"ID", db::Value(std::int64_t{77000000} + i)},
                             {"ORDEM", db::Value(kOrigemTransferencia)},
                             {"CAIXA", db::Value("B" + std::to_string(i))},
                             {"DIA", db::Value(46000.0 + i % 30)}};
            c.execute(
                "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_LINHA_PRODUCAO, "
                "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO, DATA_PRODUCAO, EXPEDIDO, CANCELADO) "
                "VALUES (:ID, :ORDEM, 7700001, 7700001, :CAIXA, 4, 20.5, :DIA, 0, 0)",
                caixa);
        }
        c.commit();
    }

    // addCaixas is static, so it can be passed here while the object is still being built.
    bench::DemoOrderWindows windows_{addCaixas};
};

void TransferLabelsByCount(benchmark::State& state) {
    TransferenciaEtqBenchWindows& windows = TransferenciaEtqBenchWindows::get();
    const auto entry = windows.enter();
    try {
        for (auto _ : state) {
            // The clock stops before the preparation, runs only around the click inside the
            // callback, and stays stopped during the checks. It is started again at the end of the
            // iteration so that each pause has its resume.
            state.PauseTiming();
            windows.transfere([&](const std::function<void()>& clique) {
                state.ResumeTiming();
                clique();
                state.PauseTiming();
            });
            state.ResumeTiming();
        }
    } catch (const std::exception& e) {
        // A transfer that fails raises, which leaves the loop and marks the benchmark as skipped
        // with the message instead of giving a time.
        state.SkipWithError(e.what());
    }
    state.counters["boxes"] = kCaixasTransferencia;
}

void TransferLabelsByCountStatements(benchmark::State& state) {
    TransferenciaEtqBenchWindows& windows = TransferenciaEtqBenchWindows::get();
    const auto entry = windows.enter();
    std::vector<bench::RecordedStatement> enviados;
    try {
        // One real transfer, run before the timed loop, supplies the statements and their
        // parameters.
        windows.transfere([&](const std::function<void()>& clique) {
            enviados = bench::recordStatements(windows.connection(), clique);
        });
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    db::Connection& c = windows.connection();
    for (auto _ : state) {
        state.PauseTiming();
        // The recording, and then each replay, leaves the boxes in the destination, so they go
        // back first, off the clock and outside the replay's transaction.
        windows.devolve();
        state.ResumeTiming();
        c.startTransaction();
        for (const bench::RecordedStatement& enviado : enviados) {
            // Each run gets its own copy of the parameters, so the recorded ones stay unchanged
            // for the next iteration; the copying is inside the timed part.
            db::Params params = enviado.params;
            benchmark::DoNotOptimize(c.execute(enviado.text, params));
        }
        c.commit();
    }
    state.counters["statements"] = static_cast<double>(enviados.size());
}

BENCHMARK(TransferLabelsByCount)->Unit(benchmark::kMillisecond);
BENCHMARK(TransferLabelsByCountStatements)->Unit(benchmark::kMillisecond);

// The two names must match the benchmark functions above, since the times are looked up by them.
const int registeredTransferenciaEtqFigures = bench::addFigures([](const bench::Times& times) {
    bench::printRatio(times, "label transfer by count (5,000 boxes, one transaction) / its statements",
                      "TransferLabelsByCount", "TransferLabelsByCountStatements", 1.3);
});

} // namespace
