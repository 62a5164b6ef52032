// The list window and the search window over 50,000 shipments against the same statements run directly
// on the engine: showing the list, its title sort, and a word search. Prints the ratios after the runs.
#include "bench/DataBenchDatabase.h"
#include "bench/Figures.h"
#include "bench/FrameGlobals.h"

#include "forms/base/C_EntryGrid5.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Field.h"
#include "platform/data/SqlText.h"
#include "platform/data/sqlite/Server.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using bench::DataBenchDatabase;

// The list's statement: every column, no sort of its own, so that the title sort adds one.
const std::string kShipmentList =
    "SELECT ID_EMBARQUE, CODIGO_EMPRESA, NUMERO, CLIENTE, DESTINO, SITUACAO, DATA_EMISSAO, DATA_EMBARQUE, "
    "PESO_LIQUIDO, VALOR FROM NOVRA_VEN.EMBARQUE";
// The statement the list base reads the write rights with at every showing.
const std::string kRights = "SELECT NVL(novra.pkg_novra.get_NO_INSERT,0) NO_INSERT, "
                            "NVL(novra.pkg_novra.get_NO_UPDATE,0) NO_UPDATE, "
                            "NVL(novra.pkg_novra.get_NO_DELETE,0) NO_DELETE from DUAL";
constexpr int kClienteColumn = 3; // CLIENTE in the grid, 0-based
constexpr int kClienteField = 4;  // CLIENTE for the search window, 1-based
constexpr int kContendo = 3;      // the search's "Contendo" operator, 1-based
// Matches one shipment in eight whose client number starts with 1 (some 1,400 rows).
const std::string kSearchText = "DUBAI 1";

// A list window on the shipments, made as the system's list windows are: the statement, a read-only
// grid on MainTable whose title click sorts.
class TF_Embarques : public ui::Derive<"TF_Embarques", forms::TF_EntryGrid5> {
public:
    TF_Embarques() {
        setName("F_Embarques");
        setCaption("Embarques");
        MainTable->SQL().setText(kShipmentList);
        DBGrid1->setDataSource(DS_MainTable.get());
        DBGrid1->setReadOnly(true);
        DBGrid1->OnTitleClick = [this](ui::TColumn& column) { CliqueTitulo(column); };
    }

    ui::TDBGrid* DBGrid1 = ui::create<ui::TDBGrid>(*this, this, "DBGrid1");
};

// The application with a scripted driver, the library's module on the benchmarks' connection, the
// search window and the list window; made on first use, after the database, so gone before it.
class ListBenchWindows {
    data::Session session_; // first made, last gone: the windows' databases register in it
    bench::FrameGlobals globals_;

public:
    static ListBenchWindows& get() {
        static ListBenchWindows windows;
        return windows;
    }
    // The windows' session and objects, while the result lives.
    bench::FrameGlobals::Entry enter() { return {globals_, session_}; }
    ~ListBenchWindows() {
        const auto entry = enter();
        ui::freeComponent(lista_);
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    }
    ListBenchWindows(const ListBenchWindows&) = delete;
    ListBenchWindows& operator=(const ListBenchWindows&) = delete;

    TF_Embarques& lista() { return *lista_; }
    forms::TF_PesquisaGlobal5& pesquisa() { return *forms::F_PesquisaGlobal5; }
    ui::ScriptedDriver& script() { return script_; }
    // The first uncaught error that reached the application, empty when none.
    const std::string& error() const { return error_; }

private:
    ListBenchWindows() {
        // Its own session and objects, not another benchmark's.
        const data::Session::Scope inSession(&session_);
        app_.setSession(&session_);
        bench::FrameGlobals{}.install();
        db::Connection& connection = DataBenchDatabase::get().connection();
        // Every right granted, as the server answers a user who has them.
        for (const char* name : {"NOVRA.PKG_NOVRA.GET_NO_INSERT", "NOVRA.PKG_NOVRA.GET_NO_UPDATE",
                                 "NOVRA.PKG_NOVRA.GET_NO_DELETE"})
            db::Server::shared()->addRoutine(
                {name, [](db::RoutineCall&) { return db::Value(0); }, false, 0, 0});
        app_.setTitle("Orvalis");
        app_.setModalDriver(&script_);
        app_.OnException = [this](ui::TComponent*, const std::exception& e) {
            if (error_.empty()) error_ = e.what();
        };
        frame::SetApplication(&app_);
        frame::CreateDataModule(app_, frame::DataModule_Library, std::string("/nonexistent/"));
        frame::DataModule_Library->Database1().attach(connection);
        app_.createForm(forms::F_PesquisaGlobal5);
        lista_ = ui::createForm<TF_Embarques>(app_);
        globals_.capture();
    }

    ui::TApplication app_;
    ui::ScriptedDriver script_;
    std::string error_;
    TF_Embarques* lista_ = nullptr;
};

// Showing the list reads the remembered criteria, the rights and the 50,000 rows; closing it and its
// rows is part of each round, as the engine's rows are freed in each of its rounds.
void ListShow(benchmark::State& state) {
    auto& windows = ListBenchWindows::get();
    const auto entry = windows.enter();
    TF_Embarques& lista = windows.lista();
    try {
        for (auto _ : state) {
            lista.show();
            if (lista.MainTable->RecordCount() != bench::kShipments) {
                state.SkipWithError("the list did not show every shipment");
                break;
            }
            lista.close();
            lista.MainTable->Close();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void EngineListShow(benchmark::State& state) {
    auto& windows = ListBenchWindows::get();
    const auto entry = windows.enter();
    const std::string criteria = windows.lista().Q_Criterio_Filtro2->SQL().Text();
    auto& connection = DataBenchDatabase::get().connection();
    try {
        for (auto _ : state) {
            benchmark::DoNotOptimize(connection.execute(criteria).rows.size());
            benchmark::DoNotOptimize(connection.execute(kRights).rows.size());
            const db::Result rows = connection.execute(kShipmentList);
            benchmark::DoNotOptimize(rows.rows.size());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// A click on the client column's title: the statement gets its sort and the 50,000 rows are read again.
void ListTitleSort(benchmark::State& state) {
    auto& windows = ListBenchWindows::get();
    const auto entry = windows.enter();
    TF_Embarques& lista = windows.lista();
    try {
        lista.show();
        for (auto _ : state) {
            lista.DBGrid1->clickTitle(kClienteColumn);
            benchmark::DoNotOptimize(lista.MainTable->RecordCount());
        }
        lista.close();
        lista.MainTable->Close();
        lista.MainTable->SQL().setText(kShipmentList);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    if (!windows.error().empty()) state.SkipWithError(windows.error().c_str());
}

// The statement the title sort leaves in the list, run on the engine.
void EngineListTitleSort(benchmark::State& state) {
    auto& windows = ListBenchWindows::get();
    const auto entry = windows.enter();
    TF_Embarques& lista = windows.lista();
    std::string sorted;
    try {
        lista.show();
        lista.DBGrid1->clickTitle(kClienteColumn);
        sorted = lista.MainTable->SQL().Text();
        lista.close();
        lista.MainTable->Close();
        lista.MainTable->SQL().setText(kShipmentList);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (sorted.find("ORDER BY \"CLIENTE\"") == std::string::npos) {
        state.SkipWithError("the title click left no sort by the client");
        return;
    }
    auto& connection = DataBenchDatabase::get().connection();
    try {
        for (auto _ : state) {
            const db::Result rows = connection.execute(sorted);
            benchmark::DoNotOptimize(rows.rows.size());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The statements one search ran, with the search text's parameter, kept by the first search.
struct SearchStatements {
    std::string opening;
    std::string searched;
    db::Params params;
};

// One search as a person makes it: the search window opens on the 50,000 shipments, the text is typed,
// "&Localizar" finds many rows (the silent abort leaves the first current) and "&OK" confirms.
// `found` takes the rows the word search left.
rtl::Variant search(ListBenchWindows& windows, int& found, SearchStatements* statements) {
    forms::TF_PesquisaGlobal5& pesquisa = windows.pesquisa();
    windows.script().window("TF_PesquisaGlobal5", [&](ui::TCustomForm& f) {
        if (statements != nullptr) statements->opening = pesquisa.Query.SQL().Text();
        pesquisa.Word_Search->setText(kSearchText);
        f.clickControl(*pesquisa.B_Localiza);
        found = pesquisa.Query.RecordCount();
        if (statements != nullptr) {
            statements->searched = pesquisa.Query.SQL().Text();
            for (const std::string& name : data::parameterNames(statements->searched))
                statements->params.push_back({name, "%" + kSearchText + "%"});
        }
        f.clickControl(*pesquisa.B_OK);
    });
    return pesquisa.Open(kShipmentList, 1, kClienteField, kContendo, forms::pgWordSearch, "");
}

void ListWordSearch(benchmark::State& state) {
    auto& windows = ListBenchWindows::get();
    const auto entry = windows.enter();
    try {
        int found = 0;
        for (auto _ : state) {
            if (search(windows, found, nullptr).isNull() || found < 2 || found >= bench::kShipments) {
                state.SkipWithError("the search did not narrow the rows or confirmed none");
                break;
            }
        }
        windows.script().verifyDone();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    if (!windows.error().empty()) state.SkipWithError(windows.error().c_str());
}

// The opening statement and the searched one with its bound text, run on the engine.
void EngineListWordSearch(benchmark::State& state) {
    auto& windows = ListBenchWindows::get();
    const auto entry = windows.enter();
    SearchStatements statements;
    try {
        int found = 0;
        search(windows, found, &statements);
        windows.script().verifyDone();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& connection = DataBenchDatabase::get().connection();
    try {
        for (auto _ : state) {
            const db::Result all = connection.execute(statements.opening);
            benchmark::DoNotOptimize(all.rows.size());
            db::Params params = statements.params;
            const db::Result found = connection.execute(statements.searched, params);
            if (found.rows.size() < 2) {
                state.SkipWithError("the search found fewer than two rows");
                break;
            }
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(ListShow)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineListShow)->Unit(benchmark::kMillisecond);
BENCHMARK(ListTitleSort)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineListTitleSort)->Unit(benchmark::kMillisecond);
BENCHMARK(ListWordSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineListWordSearch)->Unit(benchmark::kMillisecond);

void printListFigures(const bench::Times& times) {
    if (!times.contains("ListShow") && !times.contains("ListTitleSort") && !times.contains("ListWordSearch"))
        return;
    std::printf("\nlist windows / the same statements on the engine:\n");
    bench::printRatio(times, "show a list of 50,000 rows", "ListShow", "EngineListShow", 1.3);
    bench::printRatio(times, "title sort of the list", "ListTitleSort", "EngineListTitleSort", 1.3);
    bench::printRatio(times, "word search of 50,000 rows", "ListWordSearch", "EngineListWordSearch", 1.3);
}

const int registeredListBench = bench::addFigures(printListFigures);

} // namespace
