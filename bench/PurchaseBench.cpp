// A direct purchase order of 500 items: its totals with the discount cascade (the record window's
// CalculaTotaisCompra) and the generation of 36 installments (GeraParcelas), each against the
// statements it sent, recorded on the connection and run again directly on the engine. Prints the
// ratios after the runs.
#include "bench/Figures.h"
#include "bench/FrameGlobals.h"
#include "bench/RecordedStatements.h"

#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "frame/Global_Library.h"
#include "platform/data/Field.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/Server.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <benchmark/benchmark.h>

#include <functional>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The order's size. `kParcelas` below is repeated as the text "36" in the condition's description
// and in the printed label, which do not follow the constant.
constexpr int kItens = 500;
constexpr int kParcelas = 36;

// The demo database with the order 2026/900 grown to 500 items and a condition of 36 installments; the
// list window of its export order and the record window on the order, as the export order opens them.
class PurchaseBenchHost {
    data::Session session_; // first made, last gone: the windows' databases register in it
    // Filled by capture() at the end of the constructor and handed to each Entry afterwards.
    bench::FrameGlobals globals_;

public:
    static PurchaseBenchHost& get() {
        static PurchaseBenchHost host;
        return host;
    }
    // The windows' session and objects, while the result lives.
    bench::FrameGlobals::Entry enter() { return {globals_, session_}; }
    // The entry is taken first so that the windows are freed among their own session and objects.
    // It ends with this body, before the members are destroyed. The list goes before the library
    // modules, and the application pointer is cleared last because `app_` is about to disappear.
    ~PurchaseBenchHost() {
        const auto entry = enter();
        ui::freeComponent(lista_);
        exportsettings::FabricaDetalheOrdemCompra() = nullptr;
        frame::LiberaGlobalLibrary();
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    }
    PurchaseBenchHost(const PurchaseBenchHost&) = delete;
    PurchaseBenchHost& operator=(const PurchaseBenchHost&) = delete;

    db::Connection& connection() { return *connection_; }
    // Reads the window's global pointer without a check, so after construction the callers take an
    // entry before they use it.
    exportsettings::TF_OrdemCompraDiretaDetalhe& detalhe() {
        return *exportsettings::F_OrdemCompraDiretaDetalhe;
    }

    std::vector<bench::RecordedStatement> statementsOf(const std::function<void()>& run) {
        return bench::recordStatements(*connection_, run);
    }

private:
    // Builds the whole environment in dependency order: session, database and its rows,
    // application, library modules, then the windows. The rows must be there before the list is
    // shown, since it reads the order as it opens.
    PurchaseBenchHost() {
        // Its own session and objects, not another benchmark's.
        const data::Session::Scope inSession(&session_);
        app_.setSession(&session_);
        bench::FrameGlobals{}.install();
        refdb::registerRoutines(*server_);
        // A server of its own, given through the options, so the routines registered above belong
        // to the engine this connection runs on.
        db::ConnectionOptions options;
        options.server = server_;
        connection_ = db::Connection::openMemory(options);
        refdb::createSchema(*connection_);
        refdb::loadDemo(*connection_);
        addItems();
        // Set before any window exists, so modal dialogs go to the script and not to a user.
        app_.setModalDriver(&script_);
        frame::SetApplication(&app_);
        frame::CreateDataModule(app_, frame::DataModule_Library, "/nonexistent/");
        // This database and the module's DBXConnection below are attached to the same connection,
        // so one observer on it hears the statements sent through either.
        frame::DataModule_Library->Database1().attach(*connection_);
        auto* modulo = ui::createForm<frame::TGlobal_Library>(app_);
        modulo->DBXConnection().attach(*connection_);
        frame::Global_Library = modulo;
        exportsettings::InstalaOrdemCompraDiretaDetalhe();
        lista_ = ui::createForm<exportsettings::TF_OrdemCompraDireta>(app_);
        // These three fields select what the list shows and must be set before FormShow is called.
        lista_->OrigemOrdemCompra = "O";
        lista_->IdOrdemVenda = 801;
        lista_->vCodEmpresa = 1;
        lista_->FormShow(lista_);
        exportsettings::TF_OrdemCompraDiretaDetalhe& janela = detalhe();
        // The record window works on the list's own dataset through a borrowed pointer: the edits
        // below are made in the list's table and seen by the window. The list must therefore
        // outlive this use.
        janela.MainTable = lista_->MainTable.get();
        // The two discounts and the payment condition are set with the row in edit state, before
        // the window is shown. Condition 50 is the one addItems creates with 36 installments.
        lista_->MainTable->Edit();
        lista_->MainTable->FieldByName("DESCONTO").setAsFloat(10);
        lista_->MainTable->FieldByName("TIPO_DESCONTO").setAsString("V");
        lista_->MainTable->FieldByName("DESCONTO2").setAsFloat(2);
        lista_->MainTable->FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").setAsFloat(50);
        janela.show();
        // Post keeps the row in the dataset, ApplyUpdates sends the cached change to the database
        // and CommitUpdates clears the cache, so the benchmarks start from a saved order.
        lista_->MainTable->Post();
        lista_->MainTable->ApplyUpdates();
        lista_->MainTable->CommitUpdates();
        // Last on purpose: the globals are captured once the modules and both windows are in
        // place.
        globals_.capture();
    }

    // Two inserts per item, one for the condition and two per installment, 1073 in all, in one
    // transaction.
    void addItems() {
        db::Connection& c = *connection_;
        c.startTransaction();
        for (int i = 1; i <= kItens; ++i) {
            // Materials 1001 to 1500; the order items use the same numbers as their ids.
            const db::Value codigo(std::int64_t{1000 + i});
            db::Params material{{"M", codigo}, {"NOME", db::Value("MATERIAL " + std::to_string(i))}};
            c.execute("INSERT INTO NOVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
                      "CODIGO_FAMILIA, "
                      "CODIGO_GRUPO, SITUACAO, FORMA_COMPRA) VALUES (:M, :NOME, 'UN', 10, 1, 'D', 'DI')",
                      material);
            // The remainders vary the amounts and keep them repeatable. Item 7 has quantity 1 + 0
            // = 1, price 17.25, IPI 0.5 * 1 = 0.5 and ST 0.1 * 2 = 0.2. Quantities stay between 1
            // and 7, never zero, while each fifteenth item has neither IPI nor ST.
            db::Params item{{"ID", db::Value(std::int64_t{1000 + i})},
                            {"M", codigo},
                            {"Q", db::Value(1.0 + i % 7)},
                            {"V", db::Value(10.25 + i)},
                            {"IPI", db::Value(0.5 * (i % 3))},
                            {"ST", db::Value(0.1 * (i % 5))}};
            // The line total is computed in SQL from the same bound quantity and price, rounded to
            // cents: item 500 has 4 * 510.25 = 2041.
            c.execute(
                "INSERT INTO NOVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, TIPO_IPI, VALOR_IPI, VALOR_ICMS_ST, "
                "VALOR_TOTAL, "
                "TIPO_APLICACAO) VALUES (:ID, 2026, 900, :M, :Q, :V, 'V', :IPI, :ST, ROUND(:Q * :V, 2), 'E')",
                item);
        }
        c.execute("INSERT INTO NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO, "
                  "DESCONTO) VALUES (50, '36 parcelas', 0)");
        for (int i = 1; i <= kParcelas; ++i) {
            // Payment forms 101 to 136, due after 30, 60 and so on up to 1080 days.
            db::Params forma{{"F", db::Value(std::int64_t{100 + i})}, {"D", db::Value(std::int64_t{30 * i})}};
            c.execute(
                "INSERT INTO NOVRA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (:F, "
                "'Parcela', :D)",
                forma);
            // Each installment carries 2.7777 percent, so the 36 together come to 99.9972.
            c.execute("INSERT INTO NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
                      "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO, GERAR_ADIANTAMENTO) VALUES (50, :F, "
                      "2.7777, 0)",
                      forma);
        }
        c.commit();
    }

    // Declared before the connection, so it is destroyed after it.
    std::shared_ptr<db::Server> server_ = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> connection_;
    ui::TApplication app_;
    ui::ScriptedDriver script_;
    // Not owned through this pointer's type: the destructor frees the form explicitly.
    exportsettings::TF_OrdemCompraDireta* lista_ = nullptr;
};

// The same order is totalled again in each iteration. The counter, read after the loop, shows how
// many items the window really held, to compare with kItens.
void PurchaseTotals(benchmark::State& state) {
    auto& host = PurchaseBenchHost::get();
    const auto entry = host.enter();
    for (auto _ : state)
        host.detalhe().CalculaTotaisCompra();
    state.counters["items"] = host.detalhe().Q_ItemCompra->RecordCount();
}

// The installments are generated anew in each iteration on the same order, so the time includes
// dealing with those of the previous round. The counter can be checked against kParcelas.
void PurchaseInstallments(benchmark::State& state) {
    auto& host = PurchaseBenchHost::get();
    const auto entry = host.enter();
    for (auto _ : state)
        host.detalhe().GeraParcelas();
    state.counters["installments"] = host.detalhe().Q_CondicaoPagamento->RecordCount();
}

// Takes an entry of its own although its callers already hold one, so entries nest here.
void replayCompra(benchmark::State& state, const std::vector<bench::RecordedStatement>& sent) {
    auto& host = PurchaseBenchHost::get();
    const auto entry = host.enter();
    bench::replayStatements(state, host.connection(), sent);
}

// The entry must be held before the recording, because recording runs the window's code. The
// recorded list is a temporary that lives until replayCompra returns, long enough for the
// reference.
void PurchaseTotalsStatements(benchmark::State& state) {
    auto& host = PurchaseBenchHost::get();
    const auto entry = host.enter();
    replayCompra(state, host.statementsOf([&host] { host.detalhe().CalculaTotaisCompra(); }));
}

void PurchaseInstallmentsStatements(benchmark::State& state) {
    auto& host = PurchaseBenchHost::get();
    const auto entry = host.enter();
    replayCompra(state, host.statementsOf([&host] { host.detalhe().GeraParcelas(); }));
}

// The function names become the keys of the measured times, so renaming a function means changing
// printPurchaseFigures too.
BENCHMARK(PurchaseTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(PurchaseTotalsStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(PurchaseInstallments)->Unit(benchmark::kMillisecond);
BENCHMARK(PurchaseInstallmentsStatements)->Unit(benchmark::kMillisecond);

// The bound of 1.3 leaves the window 30 percent on top of its statements: with 10 ms of
// statements, 13 ms for the whole.
void printPurchaseFigures(const bench::Times& times) {
    std::printf("\nPurchase order of %d items, window / its statements run alone:\n", kItens);
    bench::printRatio(times, "totals and discount cascade", "PurchaseTotals", "PurchaseTotalsStatements",
                      1.3);
    bench::printRatio(times, "36 installments", "PurchaseInstallments", "PurchaseInstallmentsStatements",
                      1.3);
}

const int registeredPurchaseBench = bench::addFigures(printPurchaseFigures);

} // namespace
