// The desk: one database connection, both plug-in libraries loaded and bound as our host binds them,
// a window on the screen for every window the libraries show, and the driver of their modal runs
// (nested event loops, message boxes and file dialogs a person answers).
#pragma once

#include "host/PlugIn.h"
#include "host/PrintDesk.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/ModalDriver.h"

#include <QMargins>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QEventLoop;
class QObject;
class QSocketNotifier;
class QTimer;
class QMessageBox;
class QFileDialog;
class QWidget;

namespace desk {

class FormWindow;

struct DeskOptions {
    std::string database; // an existing reference database file
    std::string user = "NOVRA";
    std::string libraryFolder; // where libOrvalis.so and libOrvalis_2.so are
    // The screen the windows are placed on; empty: the platform's own (its room for windows).
    QRect screen;
};

class Desk final : public ui::ModalDriver {
public:
    // Opens the connection, loads both libraries and binds them; raises host::BadInput naming what
    // cannot be used (nothing is written to the database then).
    explicit Desk(DeskOptions options);
    ~Desk() override;
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    db::Connection& connection() const { return *connection_; }
    host::PlugIn& orders() const { return *plugIns_.at(0); }     // libOrvalis.so
    host::PlugIn& dispatcher() const { return *plugIns_.at(1); } // libOrvalis_2.so
    // Draws the windows of another application object too and drives its modal runs (until it goes).
    void attach(ui::TApplication& app);

    // Where windows go: the screen of the options, else the room for windows of the window's screen
    // (the primary one for a window not shown yet).
    QRect screenArea(const QWidget* window) const;
    bool screenOverridden() const { return !options_.screen.isEmpty(); }
    // The frame the platform gave the last window it framed: a window placed before it is framed
    // reckons with the same (nothing before the first).
    const std::optional<QMargins>& knownFrame() const { return knownFrame_; }
    void frameSeen(const QMargins& frame) { knownFrame_ = frame; }

    // The print desk of the host's certificate windows, made on first use.
    host::PrintDesk& printDesk();

    // Calls a window export modelessly, as a person's input: an error goes to the library's handler.
    void openWindow(host::PlugIn& plugIn, const std::string& exportName);

    // The screen window of a model window (kept, hidden, while the form is hidden); nothing while it
    // has none.
    FormWindow* windowOf(const ui::TCustomForm& form) const;
    // The windows on the screen, in the order they were made.
    std::vector<FormWindow*> windows() const;
    // Every window the desk keeps, shown or waiting hidden for its form's next showing.
    std::size_t windowCount() const;
    // How many hidden windows are kept: beyond them the longest hidden go (a closed modeless window
    // stays alive in its library, and each opening of a list makes a new one); a form shown again
    // gets its window made again from its tree.
    static constexpr std::size_t keptHiddenWindows = 12;
    // How many windows of freed forms wait, hidden, for a new form of their form's class (at most one
    // of each class): each opening of a window makes a new form, and a window bound to it again is
    // far cheaper than one built anew. The form's controls must be those the window was built from.
    static constexpr std::size_t keptSpareWindows = 4;
    std::size_t spareCount() const { return spares_.size(); }
    // Frees the waiting windows of freed forms: the next form of each class gets a window built anew.
    void dropSpareWindows();

    // Brings the screen in step with the model: a window for every shown form (hidden for the others),
    // the changed controls redrawn, and the modal run whose window ended stopped. Runs after every
    // input a person gives and whenever a change is announced.
    void sync();

    // The modal driver of both libraries.
    void runModal(ui::TCustomForm& form) override;
    int messageBox(const ui::MessageBoxRequest& box) override;
    bool openDialog(ui::TOpenDialog& dialog) override;

    // Seen just before a modal window's, a message box's or a file dialog's own loop starts, with
    // everything drawn; the hooks of tests and the bench.
    std::function<void(FormWindow&)> onModalShown;
    std::function<void(QMessageBox&)> onBoxShown;
    std::function<void(QFileDialog&)> onDialogShown;

private:
    struct ModalRun {
        ui::ComponentRef<ui::TCustomForm> form;
        QEventLoop* loop;
        bool ended;   // the form agreed to close: the loop stops (or never starts)
        bool closing; // the form is being asked whether it may close
    };

    void heard(ui::TComponent& component, std::string_view property);
    // The window of the form at `owner`; nothing when `owner` is no form of a window.
    FormWindow* windowOfOwner(const ui::TComponent* owner) const;
    // Frees the longest hidden windows beyond `keptHiddenWindows`.
    void dropOldHiddenWindows();
    // Keeps the window of a freed form for a new form of its class, or frees it.
    void keepSpare(std::unique_ptr<FormWindow> window);
    // The window of a freed form bound to `form`, or a window built for it.
    std::unique_ptr<FormWindow> windowFor(ui::TCustomForm& form);
    // The window a form owned by another is centred over: its owner's, else the first one shown.
    const QWidget* ownerWindow(const ui::TCustomForm& form) const;
    void scheduleSync();
    // Watches the application's input sources (a serial port) on the event loop: a readable one is
    // handed to the application, which reads it on this thread.
    void watchInputs(ui::TApplication& app);
    // Moves every application's clock on by the time gone since the last tick: their timers run.
    void tick();
    std::vector<ui::TCustomForm*> shownForms() const;

    DeskOptions options_;
    std::optional<QMargins> knownFrame_;
    // The context of the desk's posted work: what is still pending goes with the desk.
    std::unique_ptr<QObject> context_;
    std::unique_ptr<db::Connection> connection_;
    std::vector<std::unique_ptr<host::PlugIn>> plugIns_;
    std::vector<std::pair<ui::ComponentRef<ui::TApplication>, int>> listeners_; // cleared when freed
    std::vector<std::unique_ptr<FormWindow>> windows_;
    std::vector<std::unique_ptr<FormWindow>> spares_; // the oldest first
    // The window of each form, found without a walk over the windows: announcements come by the
    // thousand, and a closed modeless window stays alive (hidden) with its form.
    std::unordered_map<const ui::TComponent*, FormWindow*> byForm_;
    // When each window was last hidden, by a count of hidings.
    std::unordered_map<const FormWindow*, std::uint64_t> hiddenOrder_;
    std::uint64_t hidings_ = 0;
    std::vector<ModalRun> runs_;
    std::unique_ptr<host::PrintDesk> printDesk_;
    struct Watched {
        ui::ComponentRef<ui::TApplication> app;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    std::vector<Watched> watched_;
    std::unique_ptr<QTimer> clock_;
    std::int64_t lastTick_ = 0;
    bool syncPending_ = false;
    bool syncing_ = false;
};

} // namespace desk
