// The desk: the libraries bound on one connection, their windows on the screen, their modal runs.
#include "desk/Desk.h"

#include "desk/FormWindow.h"
#include "desk/MessageBoxes.h"
#include "desk/PreviewPane.h"
#include "host/HostDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/OpenDialog.h"
#include "refdb/RefDb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QObject>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

namespace desk {

Desk::Desk(DeskOptions options) : options_(std::move(options)), context_(std::make_unique<QObject>()) {
    // The windows' designs count in the pixels of a small sans-serif font, whatever the platform's own.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    refdb::registerRoutines(*db::Server::shared());
    connection_ = host::openHostDatabase(options_.database, options_.user);
    for (const char* name : {"libOrvalis.so", "libOrvalis_2.so"}) {
        auto plugIn = std::make_unique<host::PlugIn>(host::findLibrary(name, {options_.libraryFolder}));
        host::writeHandOver(*connection_, host::handOverRows({}, options_.database, options_.user));
        plugIn->dbSync(connection_.get());
        if (ui::TApplication* app = plugIn->application()) attach(*app);
        plugIns_.push_back(std::move(plugIn));
    }
    // The libraries' timers count real time on the screen (the model's clock moves only when told).
    clock_ = std::make_unique<QTimer>();
    clock_->setInterval(50);
    QObject::connect(clock_.get(), &QTimer::timeout, context_.get(), [this] { tick(); });
    lastTick_ = QDateTime::currentMSecsSinceEpoch();
    clock_->start();
}

Desk::~Desk() {
    clock_.reset();
    watched_.clear();
    byForm_.clear();
    hiddenOrder_.clear();
    windows_.clear();
    spares_.clear();
    // The hidden windows let go earlier, still waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto& [app, id] : listeners_)
        if (app) app->removeChangeListener(id);
    printDesk_.reset();
    for (auto it = plugIns_.rbegin(); it != plugIns_.rend(); ++it) {
        try {
            (*it)->unload();
        } catch (const std::exception&) {
            // The library's own exit failing leaves nothing the desk could still do.
        }
    }
}

void Desk::attach(ui::TApplication& app) {
    app.setModalDriver(this);
    const int id = app.addChangeListener(
        [this](ui::TComponent& component, std::string_view property) { heard(component, property); });
    listeners_.emplace_back(ui::ComponentRef<ui::TApplication>(&app), id);
    watchInputs(app);
}

void Desk::watchInputs(ui::TApplication& app) {
    std::erase_if(watched_, [&app](const Watched& w) { return !w.app || w.app.get() == &app; });
    for (const int fd : app.inputSources()) {
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        ui::ComponentRef<ui::TApplication> ref(&app);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, context_.get(), [this, ref, fd] {
            if (!ref) return;
            ref->inputReady(fd);
            scheduleSync();
        });
        watched_.push_back({ref, std::move(notifier)});
    }
}

void Desk::tick() {
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::int64_t passed = now - lastTick_;
    lastTick_ = now;
    if (passed <= 0) return;
    for (auto& [app, id] : listeners_)
        if (app) app->advanceTime(passed);
}

QRect Desk::screenArea(const QWidget* window) const {
    if (!options_.screen.isEmpty()) return options_.screen;
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
}

host::PrintDesk& Desk::printDesk() {
    if (!printDesk_) printDesk_ = std::make_unique<host::PrintDesk>(*connection_);
    return *printDesk_;
}

void Desk::openWindow(host::PlugIn& plugIn, const std::string& exportName) {
    ui::TApplication* app = plugIn.application();
    if (app == nullptr) return;
    app->input(app, [&plugIn, &exportName] { plugIn.callFlag(exportName, false); });
    sync();
}

FormWindow* Desk::windowOf(const ui::TCustomForm& form) const {
    return windowOfOwner(&form);
}

FormWindow* Desk::windowOfOwner(const ui::TComponent* owner) const {
    auto it = byForm_.find(owner);
    // A window whose form is gone (its place perhaps taken by a new one) is no one's.
    return it != byForm_.end() && it->second->form() == owner ? it->second : nullptr;
}

std::size_t Desk::windowCount() const {
    return windows_.size();
}

std::vector<FormWindow*> Desk::windows() const {
    std::vector<FormWindow*> shown;
    for (const auto& window : windows_)
        if (window->isVisible()) shown.push_back(window.get());
    return shown;
}

std::vector<ui::TCustomForm*> Desk::shownForms() const {
    std::vector<ui::TCustomForm*> forms;
    for (const auto& [app, id] : listeners_)
        if (app)
            for (ui::TCustomForm* form : app->shownForms())
                forms.push_back(form);
    return forms;
}

void Desk::heard(ui::TComponent& component, std::string_view property) {
    if (property == "InputSources")
        if (auto* app = dynamic_cast<ui::TApplication*>(&component)) watchInputs(*app);
    // The window whose form owns the component (announcements come by the thousand while a window
    // loads: pointers are compared, no type is asked).
    for (const ui::TComponent* at = &component; at != nullptr; at = at->owner())
        if (FormWindow* window = windowOfOwner(at)) {
            window->changed(component, property);
            break;
        }
    scheduleSync();
}

void Desk::scheduleSync() {
    if (syncPending_) return;
    syncPending_ = true;
    QTimer::singleShot(0, context_.get(), [this] {
        syncPending_ = false;
        sync();
    });
}

void Desk::sync() {
    if (syncing_) return;
    syncing_ = true;
    const std::vector<ui::TCustomForm*> shown = shownForms();
    // Windows of freed forms wait for a new form of their class (or go); those of hidden forms hide and
    // wait for their form's next showing.
    std::erase_if(byForm_, [](const auto& entry) { return entry.second->form() == nullptr; });
    std::erase_if(hiddenOrder_, [](const auto& entry) { return entry.first->form() == nullptr; });
    for (auto it = windows_.begin(); it != windows_.end();)
        if ((*it)->form() == nullptr) {
            std::unique_ptr<FormWindow> freed = std::move(*it);
            it = windows_.erase(it);
            keepSpare(std::move(freed));
        } else {
            ++it;
        }
    for (const auto& window : windows_)
        if (window->isVisible() && std::find(shown.begin(), shown.end(), window->form()) == shown.end()) {
            window->hide();
            hiddenOrder_[window.get()] = ++hidings_;
        }
    dropOldHiddenWindows();
    for (ui::TCustomForm* form : shown) {
        FormWindow* window = windowOf(*form);
        if (window == nullptr) {
            std::unique_ptr<FormWindow> made = windowFor(*form);
            window = made.get();
            byForm_[form] = window;
            windows_.push_back(std::move(made));
        }
        if (!window->isVisible()) {
            window->refresh(true);
            // Modality is taken when a window shows; a modal form is modal as it shows.
            window->setWindowModality(form->isModal() ? Qt::ApplicationModal : Qt::NonModal);
            window->placeOnScreen(ownerWindow(*form));
            // A hidden window paints once, when it is exposed.
            window->show();
            window->keepOnScreen();
        }
    }
    for (const auto& window : windows_)
        if (window->isVisible()) window->refresh(window->takeInput());
    syncing_ = false;
    // The innermost modal run ends once its form says so (closing may still be refused there).
    if (!runs_.empty()) {
        ModalRun& run = runs_.back();
        ui::TCustomForm* form = run.form.get();
        bool ended = form == nullptr;
        // Closing may ask (a box in a loop of its own, which syncs again): one try at a time.
        if (!run.ended && !run.closing && form != nullptr && form->modalResult() != ui::mrNone) {
            const std::size_t at = runs_.size() - 1;
            runs_[at].closing = true;
            form->requireApplication().dispatch(form, [&] { ended = form->modalEnded(); });
            runs_[at].closing = false;
        }
        if (ended && !runs_.back().ended) {
            runs_.back().ended = true;
            runs_.back().loop->quit();
        }
    }
}

void Desk::keepSpare(std::unique_ptr<FormWindow> window) {
    if (!window->reusable()) return;
    window->hide();
    // One of each class: the newest.
    std::erase_if(spares_, [&window](const std::unique_ptr<FormWindow>& spare) {
        return &spare->formClass() == &window->formClass();
    });
    spares_.push_back(std::move(window));
    if (spares_.size() > keptSpareWindows) spares_.erase(spares_.begin());
}

void Desk::dropSpareWindows() {
    spares_.clear();
}

std::unique_ptr<FormWindow> Desk::windowFor(ui::TCustomForm& form) {
    auto spare =
        std::find_if(spares_.begin(), spares_.end(), [&form](const std::unique_ptr<FormWindow>& window) {
            return &window->formClass() == &form.classInfo();
        });
    if (spare != spares_.end()) {
        std::unique_ptr<FormWindow> window = std::move(*spare);
        spares_.erase(spare);
        // A window whose controls are not the form's goes: the form's class builds them otherwise now.
        if (window->rebind(form)) return window;
    }
    auto made = std::make_unique<FormWindow>(*this, form);
    if (form.inheritsFrom("TF_Preview")) addPreviewPane(*made, form);
    return made;
}

void Desk::dropOldHiddenWindows() {
    std::vector<std::pair<std::uint64_t, FormWindow*>> hidden;
    for (const auto& window : windows_)
        if (!window->isVisible()) hidden.emplace_back(hiddenOrder_[window.get()], window.get());
    if (hidden.size() <= keptHiddenWindows) return;
    std::sort(hidden.begin(), hidden.end());
    hidden.resize(hidden.size() - keptHiddenWindows);
    for (const auto& [order, window] : hidden) {
        hiddenOrder_.erase(window);
        std::erase_if(byForm_, [window](const auto& entry) { return entry.second == window; });
        auto it = std::find_if(windows_.begin(), windows_.end(),
                               [window](const std::unique_ptr<FormWindow>& w) { return w.get() == window; });
        // Freed once control is back in the event loop: nothing of it may still be running.
        it->release()->deleteLater();
        windows_.erase(it);
    }
}

const QWidget* Desk::ownerWindow(const ui::TCustomForm& form) const {
    for (ui::TComponent* at = form.owner(); at != nullptr; at = at->owner())
        if (auto* owner = dynamic_cast<ui::TCustomForm*>(at))
            if (FormWindow* window = windowOf(*owner); window != nullptr && window->isVisible())
                return window;
    const std::vector<FormWindow*> shown = windows();
    return !shown.empty() && shown.front()->form() != &form ? shown.front() : nullptr;
}

void Desk::runModal(ui::TCustomForm& form) {
    if (form.modalEnded()) return; // a result set while it showed
    sync();
    FormWindow* window = windowOf(form);
    if (window != nullptr) {
        // The offscreen platform has no stacking or activation of windows (and says so each time).
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            window->raise();
            window->activateWindow();
        }
    }
    QEventLoop loop;
    runs_.push_back({ui::ComponentRef<ui::TCustomForm>(&form), &loop, false, false});
    if (window != nullptr && onModalShown) onModalShown(*window);
    if (!runs_.back().ended) loop.exec();
    runs_.pop_back();
}

int Desk::messageBox(const ui::MessageBoxRequest& box) {
    return showMessageBox(box, onBoxShown);
}

bool Desk::openDialog(ui::TOpenDialog& dialog) {
    return showOpenDialog(dialog, onDialogShown);
}

} // namespace desk
