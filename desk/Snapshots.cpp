// The demo's window pictures.
#include "desk/Snapshots.h"

#include "desk/Desk.h"
#include "desk/FormWindow.h"
#include "desk/JobWindow.h"
#include "desk/ModalScript.h"
#include "desk/QtModel.h"
#include "desk/StartWindow.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace desk {

namespace {

// Opens the demo's windows one after another and saves a PNG of each. takeSnapshots fixes the
// order, while SnapshotRun carries the folder, the files written so far and the script that
// answers windows opened by a click. What to do in such a window is given to script_ before the
// click that opens it. A failure is thrown and ends the run, leaving the pictures already saved in
// the folder.
class SnapshotRun {
public:
    SnapshotRun(Desk& desk, std::string folder) : desk_(desk), folder_(std::move(folder)), script_(desk) {}

    void picture(QWidget& widget, const std::string& name) {
        // Lets pending layout and paint events run first, so that the grab has the window in its
        // finished state.
        QApplication::processEvents();
        const std::string path = (std::filesystem::path(folder_) / (name + ".png")).string();
        if (!widget.grab().save(qText(path), "PNG")) throw std::runtime_error("cannot write " + path);
        // Reached only after a successful save, so the list names no file that failed.
        written_.push_back(path);
    }

    // The modeless window the export opens.
    FormWindow& open(host::PlugIn& plugIn, const std::string& exportName) {
        // A copy of the list from before the opening; the first window not in it is the new one.
        // With A open before and A and B after, B is returned.
        const std::vector<FormWindow*> before = desk_.windows();
        desk_.openWindow(plugIn, exportName);
        for (FormWindow* window : desk_.windows())
            if (std::find(before.begin(), before.end(), window) == before.end()) return *window;
        throw std::runtime_error(exportName + " opened no window");
    }

    static ui::TControl& control(FormWindow& window, const std::string& name) {
        // A missing component and one that is no control both end in the error below.
        auto* found = dynamic_cast<ui::TControl*>(window.form()->findComponent(name));
        if (found == nullptr) throw std::runtime_error(window.form()->displayName() + " has no " + name);
        return *found;
    }

    static void close(FormWindow& window) {
        // The close goes through the window's input, as a person's action does. A window whose
        // form is gone is left as it is.
        if (ui::TCustomForm* form = window.form()) window.input([form] { form->close(); });
    }

    Desk& desk_;
    std::string folder_;
    ModalScript script_;
    std::vector<std::string> written_;
};

} // namespace

std::vector<std::string> takeSnapshots(Desk& desk, const std::string& folder) {
    std::filesystem::create_directories(folder);
    SnapshotRun run(desk, folder);
    {
        // The block ends the start window before the order list opens.
        StartWindow start(desk);
        start.show();
        run.picture(start, "start");
    }

    FormWindow& list = run.open(desk.orders(), "Ex_F_OrdemVendaExportacao");
    run.picture(list, "order-list");
    // The steps for the detail window have to be in place before B_Altera is clicked, and they end
    // by leaving it through B_Sair.
    run.script_.window("TF_OrdemVendaExportacaoDetalhe", [&](FormWindow& detail) {
        run.picture(detail, "order-detail");
        detail.click(SnapshotRun::control(detail, "B_Sair"));
    });
    list.click(SnapshotRun::control(list, "B_Altera"));
    SnapshotRun::close(list);

    FormWindow& parameters = run.open(desk.orders(), "Ex_F_ParametroExportacao");
    run.picture(parameters, "export-parameters");
    SnapshotRun::close(parameters);

    FormWindow& dispatcher = run.open(desk.dispatcher(), "Ex_F_RDavroSif");
    auto& invoice = SnapshotRun::control(dispatcher, "EdtInvoice");
    // typeText names no control, so the click is what points the keys at the invoice edit.
    dispatcher.click(invoice);
    dispatcher.input([&] { dispatcher.form()->typeText("EX-2024/017"); });
    run.picture(dispatcher, "dispatcher");
    run.script_.window("TF_Preview", [&](FormWindow& preview) {
        run.picture(preview, "dispatcher-preview");
        SnapshotRun::close(preview);
    });
    dispatcher.click(SnapshotRun::control(dispatcher, "B_Visualiza"));
    SnapshotRun::close(dispatcher);

    // Not shown itself: it is here for printCertificate and owns the job window, which has to be
    // pictured before this goes out of scope.
    StartWindow start(desk);
    if (JobWindow* job = start.printCertificate("501", false, "ex_ImpressaoGuiaTransitoFelsar")) {
        run.picture(*job, "certificate-job");
        job->close();
    }
    return run.written_;
}

} // namespace desk
