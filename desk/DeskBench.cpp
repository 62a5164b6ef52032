// orvalis-desk-bench: the cost of drawing the order detail window on the screen against the model's
// own opening of it. Both open order 801 from the export order list and leave it at once; the model
// alone runs it under a driver that ends every modal run as it starts, the desk draws and shows it.
// Opened again (the list's detail window is made once), and at the first opening (a new list and
// detail window each time, after one untimed opening that takes the process's one-off costs, such as
// loading the font database, out of what each opening measures). The goal: the desk at most 1.5
// times the model. At the first opening the desk binds the windows of the forms freed before to the
// new ones; the same with every window built anew (none kept from the opening before) is measured
// too.
//
// The machine's speed drifts between runs: compare the two with their repetitions interleaved,
//   orvalis-desk-bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                      --benchmark_report_aggregates_only=true
#include "desk/Desk.h"
#include "desk/FormWindow.h"
#include "host/HostDatabase.h"
#include "platform/ui/Application.h"
#include "refdb/RefDb.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string benchDatabase;
std::string benchLibraries;

// Ends every modal run as it starts: the model's own opening and closing of a window, nothing drawn.
class BenchClosingDriver final : public ui::ModalDriver {
public:
    void runModal(ui::TCustomForm& form) override {
        form.setModalResult(ui::mrCancel);
        if (!form.modalEnded()) throw ui::ScriptFailure(form.displayName() + " refused to close");
    }
    int messageBox(const ui::MessageBoxRequest& box) override { return box.defaultResult(); }
    bool openDialog(ui::TOpenDialog&) override { return false; }
};

ui::TControl& benchControl(ui::TCustomForm& form, const std::string& name) {
    auto* control = dynamic_cast<ui::TControl*>(form.findComponent(name));
    if (control == nullptr) throw std::runtime_error(form.displayName() + " has no " + name);
    return *control;
}

ui::TCustomForm& benchOrderList(ui::TApplication& app, host::PlugIn& plugIn) {
    app.input(&app, [&] { plugIn.callFlag("Ex_F_OrdemVendaExportacao", false); });
    if (app.shownForms().empty()) throw std::runtime_error("the order list did not open");
    return *app.shownForms().back();
}

void BM_OrderDetailModel(benchmark::State& state) {
    auto connection = host::openHostDatabase(benchDatabase, "NOVRA");
    host::PlugIn plugIn(host::findLibrary("libOrvalis.so", {benchLibraries}));
    host::writeHandOver(*connection, host::handOverRows({}, benchDatabase, "NOVRA"));
    plugIn.dbSync(connection.get());
    BenchClosingDriver driver;
    ui::TApplication& app = *plugIn.application();
    app.setModalDriver(&driver);
    ui::TCustomForm& list = benchOrderList(app, plugIn);
    ui::TControl& change = benchControl(list, "B_Altera");
    for (auto _ : state)
        list.clickControl(change);
    app.input(&list, [&] { list.close(); });
    plugIn.unload();
}
BENCHMARK(BM_OrderDetailModel)->Unit(benchmark::kMillisecond);

void BM_OrderDetailDesk(benchmark::State& state) {
    desk::Desk desk({benchDatabase, "NOVRA", benchLibraries, {}});
    int drawn = 0;
    // The window is built and shown when the hook runs; leaving it then ends the run unstarted.
    desk.onModalShown = [&](desk::FormWindow& window) {
        ++drawn;
        window.form()->setModalResult(ui::mrCancel);
        desk.sync();
    };
    ui::TApplication& app = *desk.orders().application();
    ui::TCustomForm& list = benchOrderList(app, desk.orders());
    desk.sync();
    desk::FormWindow& listWindow = *desk.windowOf(list);
    ui::TControl& change = benchControl(list, "B_Altera");
    // Each opening builds what changed and shows the window with its controls; the event loop then
    // runs what the showing and the leaving posted before the next one.
    for (auto _ : state) {
        listWindow.click(change);
        QApplication::processEvents();
    }
    if (drawn != static_cast<int>(state.iterations())) state.SkipWithError("the detail window was not drawn");
    listWindow.input([&] { list.close(); });
}
BENCHMARK(BM_OrderDetailDesk)->Unit(benchmark::kMillisecond);

// The windows an opening made, freed after it: a modeless list window stays alive when it closes
// (as its library leaves it), and the next opening would otherwise find one more of them alive.
std::vector<ui::ComponentRef<ui::TComponent>> benchNewWindows(ui::TApplication& app,
                                                              const std::vector<ui::TComponent*>& before) {
    std::vector<ui::ComponentRef<ui::TComponent>> made;
    for (ui::TComponent* component : app.components())
        if (std::find(before.begin(), before.end(), component) == before.end()) made.emplace_back(component);
    return made;
}

void benchFree(std::vector<ui::ComponentRef<ui::TComponent>> made) {
    for (auto& component : made)
        if (component) ui::freeComponent(component.get());
}

// The first opening: a new list and its new detail window each time, both closed and freed after.
// One opening runs untimed before the timed ones: what a process pays once whichever window opens
// first (the font database, the first use of a cache on either side) is no part of each opening.
void BM_OrderWindowsFirstOpeningModel(benchmark::State& state) {
    auto connection = host::openHostDatabase(benchDatabase, "NOVRA");
    host::PlugIn plugIn(host::findLibrary("libOrvalis.so", {benchLibraries}));
    host::writeHandOver(*connection, host::handOverRows({}, benchDatabase, "NOVRA"));
    plugIn.dbSync(connection.get());
    BenchClosingDriver driver;
    ui::TApplication& app = *plugIn.application();
    app.setModalDriver(&driver);
    const auto open = [&] {
        const std::vector<ui::TComponent*> before = app.components();
        ui::TCustomForm& list = benchOrderList(app, plugIn);
        list.clickControl(benchControl(list, "B_Altera"));
        app.input(&list, [&] { list.close(); });
        benchFree(benchNewWindows(app, before));
    };
    open(); // the process's one-off costs, untimed
    for (auto _ : state)
        open();
    plugIn.unload();
}
BENCHMARK(BM_OrderWindowsFirstOpeningModel)->Unit(benchmark::kMillisecond)->Iterations(40);

// `anew`: the windows of the forms freed are not kept, each opening builds its windows.
void benchFirstOpeningDesk(benchmark::State& state, bool anew) {
    desk::Desk desk({benchDatabase, "NOVRA", benchLibraries, {}});
    desk.onModalShown = [&](desk::FormWindow& window) {
        window.form()->setModalResult(ui::mrCancel);
        desk.sync();
    };
    ui::TApplication& app = *desk.orders().application();
    const auto open = [&] {
        const std::vector<ui::TComponent*> before = app.components();
        ui::TCustomForm& list = benchOrderList(app, desk.orders());
        desk.sync();
        desk::FormWindow& listWindow = *desk.windowOf(list);
        listWindow.click(benchControl(list, "B_Altera"));
        listWindow.input([&] { list.close(); });
        benchFree(benchNewWindows(app, before));
        desk.sync();
        if (anew) desk.dropSpareWindows();
        QApplication::processEvents();
    };
    open(); // the process's one-off costs, untimed
    for (auto _ : state)
        open();
}

void BM_OrderWindowsFirstOpeningDesk(benchmark::State& state) {
    benchFirstOpeningDesk(state, false);
}
BENCHMARK(BM_OrderWindowsFirstOpeningDesk)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_OrderWindowsBuiltAnewDesk(benchmark::State& state) {
    benchFirstOpeningDesk(state, true);
}
BENCHMARK(BM_OrderWindowsBuiltAnewDesk)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The event loop orvalis-desk runs on.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvalis-desk-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    benchDatabase = (folder / "demo.db").string();
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    benchLibraries = (program.parent_path().parent_path() / "lib").string();
    refdb::registerRoutines(*db::Server::shared());
    {
        auto connection = db::Connection::open(benchDatabase);
        refdb::createSchema(*connection);
        refdb::loadDemo(*connection);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
