// The invoice's expense tab on the demo database, its invoice EX-2024/017 grown to 150 more entry
// invoices (three cost accounts each, every one shared with a second invoice) and 60 more forecasts:
// the forecasts, the realized expenses and the summary read through the dataset layer, against the
// same statements run directly on the engine. Prints the ratio after the runs.
#include "bench/Figures.h"
#include "bench/RecordedStatements.h"

#include "export/invoices/ConsultasInvoiceDespesas.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/Server.h"
#include "refdb/RefDb.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kDespesasInvoice = 901;
constexpr int kDespesasNotas = 150;
constexpr int kDespesasContas = 20;
constexpr int kDespesasPrevisoes = 60;

class DespesasBenchDatabase {
    // Declared first because the initialiser of database_ and the constructor body both enter this
    // session, so it must be built before them and outlive them.
    data::Session session_;

public:
    static DespesasBenchDatabase& get() {
        static DespesasBenchDatabase banco;
        return banco;
    }
    db::Connection& connection() { return *connection_; }

    // The three queries opened for the invoice, as the invoice window's opening does.
    void abre() {
        // Makes this object's session current only while the queries are opened, then gives the
        // place back to the session that was current before.
        const data::Session::Scope inSession(&session_);
        for (data::TQuery* consulta : {previsao_.get(), notas_.get(), resumo_.get()}) {
            consulta->Close();
            // The invoice is set as the first parameter of each query, so the three SQL texts must
            // keep it in that position.
            consulta->Params()[0].setValue(kDespesasInvoice);
            consulta->Open();
        }
        // Each added entry invoice brings three cost rows and the demo data has two of its own: 3
        // * 150 + 2 = 452. Any other count throws, so a changed query or data set stops the
        // benchmark instead of timing a different load.
        if (notas_->RecordCount() != 3 * kDespesasNotas + 2)
            throw std::runtime_error("the realized list lacks rows: " +
                                     std::to_string(notas_->RecordCount()));
    }

private:
    // The members are already built when this body runs, except that connection_ is still null.
    // The order counts: routines are registered before the connection opens on the server, and the
    // schema comes before the demo rows, which come before the rows added by cresce. The queries
    // get their database and SQL last, ready for abre.
    DespesasBenchDatabase() {
        const data::Session::Scope inSession(&session_);
        refdb::registerRoutines(*server_);
        db::ConnectionOptions options;
        options.server = server_;
        connection_ = db::Connection::openMemory(options);
        refdb::createSchema(*connection_);
        refdb::loadDemo(*connection_);
        cresce(*connection_);
        database_->attach(*connection_);
        const std::pair<data::TQuery*, std::string> sqls[] = {
            {previsao_.get(), exportorders::SelectDespesasPrevisaoInvoice()},
            {notas_.get(), exportorders::SelectNotasDespesaInvoice()},
            {resumo_.get(), exportorders::SelectResumoDespesasInvoice()},
        };
        for (const auto& [consulta, sql] : sqls) {
            consulta->setDatabase(database_.get());
            consulta->SQL().setText(sql);
        }
    }

    // Adds all its rows in one transaction, which spares a commit for each insert. The new ids
    // start from 95000, 96000 and 97000 for accounts, entry invoices and forecasts, and they must
    // not meet ids that the demo data already uses.
    static void cresce(db::Connection& c) {
        c.startTransaction();
        const auto n = [](long long v) { return db::Value(std::int64_t{v}); };
        const auto run = [&](const char* text, db::Params params) { c.execute(text, params); };
        run("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (9902, "
            "'EX-2024/018', 801)",
            {});
        // Creates accounts 95001 to 95020, numbered 49101 to 49120. The cost and forecast rows
        // below pick their accounts from this range.
        for (int k = 1; k <= kDespesasContas; ++k)
            run("INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                "DESCRICAO, CLASSIFICACAO) VALUES (:K, 1, :C, :D, :C)",
                {{"K", n(95000 + k)},
                 {"C", db::Value("49" + std::to_string(100 + k))},
                 {"D", db::Value("Despesa de embarque " + std::to_string(k))}});
        for (int i = 1; i <= kDespesasNotas; ++i) {
            // The named parameter :S is bound once and fills both the id and the note number.
            run("INSERT INTO NOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
                "NOTA_ENTRADA, CODIGO_FORNECEDOR, DATA_ENTRADA) VALUES (:S, 1, :S, 9301, SYSDATE)",
                {{"S", n(96000 + i)}});
            // Linking each note to both invoices makes its costs shared, so the queries have to
            // deal with a second invoice for each added row.
            for (int invoice : {kDespesasInvoice, 9902})
                run("INSERT INTO NOVRA_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) "
                    "VALUES (:S, :I)",
                    {{"S", n(96000 + i)}, {"I", n(invoice)}});
            // Steps of 7 modulo 20 give each note three different accounts: note 1 gets 95002,
            // 95009 and 95016, and note 15 wraps round to 95016, 95003 and 95010. The result stays
            // within 95001 to 95020.
            for (int k = 0; k < 3; ++k)
                run("INSERT INTO NOVRA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, "
                    "CODIGO_CONTA_CONTABIL, VALOR) VALUES (:S, :K, 1234.57)",
                    {{"S", n(96000 + i)}, {"K", n(95001 + (i + k * 7) % kDespesasContas)}});
        }
        // Taking p modulo 20 gives each of the 20 accounts three of the 60 forecasts; p = 20 wraps
        // to account 95001.
        for (int p = 1; p <= kDespesasPrevisoes; ++p)
            run("INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
                "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR) VALUES (:P, :I, 1, :K, 5000)",
                {{"P", n(97000 + p)}, {"I", n(kDespesasInvoice)}, {"K", n(95001 + p % kDespesasContas)}});
        c.commit();
    }

    std::shared_ptr<db::Server> server_ = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> connection_;
    // The lambda makes the session current while the TDatabase is constructed, which a plain
    // initialiser could not do. The connection is attached later, in the constructor body.
    std::unique_ptr<data::TDatabase> database_ = [this] {
        const data::Session::Scope inSession(&session_);
        return std::make_unique<data::TDatabase>("Data_Base");
    }();
    std::unique_ptr<data::TQuery> previsao_ = std::make_unique<data::TQuery>("Q_DespesasPrevisao");
    std::unique_ptr<data::TQuery> notas_ = std::make_unique<data::TQuery>("Q_NotasDespesa");
    std::unique_ptr<data::TQuery> resumo_ = std::make_unique<data::TQuery>("Q_Despesas");
};

void InvoiceExpensesOpen(benchmark::State& state) {
    try {
        // The first call creates and fills the database, so it stays outside the timed loop. If
        // that throws, the static remains unbuilt and the next call tries again; the handler here
        // reports the error as a skipped benchmark.
        DespesasBenchDatabase& banco = DespesasBenchDatabase::get();
        for (auto _ : state)
            banco.abre();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void InvoiceExpensesOpenStatements(benchmark::State& state) {
    try {
        DespesasBenchDatabase& banco = DespesasBenchDatabase::get();
        // The recording argument is evaluated first: it runs abre once and collects the statements
        // sent on this connection. Only then does the replay start, so the dataset layer's work is
        // not in its time.
        bench::replayStatements(state, banco.connection(),
                                bench::recordStatements(banco.connection(), [&] { banco.abre(); }));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(InvoiceExpensesOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(InvoiceExpensesOpenStatements)->Unit(benchmark::kMillisecond);

// The counts in the label are fixed text: 452 is 3 * 150 + 2 and 62 is the 60 added forecasts plus
// two. They have to be changed by hand when the constants change.
const int registeredDespesasFigures = bench::addFigures([](const bench::Times& times) {
    bench::printRatio(times, "invoice expense tab (452 realized rows, 62 forecasts) / its statements",
                      "InvoiceExpensesOpen", "InvoiceExpensesOpenStatements", 1.3);
});

} // namespace
