// The host's run of a script.
#include "host/Host.h"

#include "host/HostDatabase.h"
#include "host/WindowSteps.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/StrConv.h"
#include "platform/ui/Application.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/OpenDialog.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace host {

// Runs a script in two passes: check walks the parsed steps and refuses bad ones, then the
// database is opened and runStep carries the steps out. Loaded libraries form a stack whose last
// one is current. One cursor over the steps is shared: when a library opens a modal window,
// message box or file dialog during a step, the host, as its modal driver, takes the following
// steps from the same cursor. BadInput in the first pass refuses the run, ui::ScriptFailure ends
// it, and other errors of a step are printed and the script goes on.
Host::Host(HostOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

Host::~Host() {
    // The windows go before the libraries whose code filled them; after a failure the libraries
    // still go, LibExit first; nothing may escape a destructor.
    desk_.reset();
    // Each pass takes one library off the stack even when its unload throws, so the loop ends.
    while (!loaded_.empty()) {
        try {
            unload();
        } catch (const std::exception& error) {
            out_ << "failure: " << error.what() << '\n';
        }
    }
    // What is left here passed the check but was not taken over by a load step, as after a refused
    // run.
    checked_.clear();
}

namespace {

// The arguments of a `call` step for its export's kind: the unused pointer is always 0, so that no
// number from a script is ever taken for an address.
struct HostCallArguments {
    // At most one of the two is filled, according to the export's kind; the other keeps its
    // default.
    bool flag = false;
    std::intptr_t integer = 0;
};

// Returns whether the word is known and sets the flag on the way: the comma expression assigns
// first, then yields true. An unknown word leaves the flag as it was.
bool hostFlagWord(const std::string& word, bool& flag) {
    if (word == "true" || word == "modal" || word == "1") return flag = true, true;
    if (word == "false" || word == "modeless" || word == "0") return flag = false, true;
    return false;
}

// Used twice: check calls it to refuse a bad step and drops the result, and call uses it again for
// the values.
HostCallArguments hostCallArguments(const Step& step, const ExportInfo& info) {
    const std::string usage = exportUsage(info);
    const auto refuse = [&]() -> BadInput {
        return BadInput(step.where() + ": " + std::string(info.name) + " is reached as \"" + usage + "\"");
    };
    // The first word is the export's name, so "call NAME 0 modal" leaves "0" and "modal".
    const std::vector<std::string> args(step.args.begin() + 1, step.args.end());
    HostCallArguments result;
    switch (info.kind) {
    case ExportKind::NoArguments:
        if (!args.empty()) throw refuse();
        return result;
    case ExportKind::Window:
    case ExportKind::Flag:
        // The size is tested first because the tests after it index both words. Window and Flag
        // share their words, so "true" also serves for modal.
        if (args.size() != 2 || args[0] != "0" || !hostFlagWord(args[1], result.flag)) throw refuse();
        return result;
    case ExportKind::Integer: {
        std::int64_t value = 0;
        if (args.size() != 2 || args[0] != "0" || !rtl::TryStrToInt64(args[1], value)) throw refuse();
        result.integer = static_cast<std::intptr_t>(value);
        return result;
    }
    // Connection, Application and the two print kinds end here: a call step does not reach them.
    default:
        throw refuse();
    }
}

// The library's error window shows the user's text of an uncaught error in its memo; the text is
// written on one line.
std::optional<std::string> errorWindowMessage(const ui::TCustomForm& form) {
    if (form.className() != "TF_Erro") return std::nullopt;
    const auto* memo = dynamic_cast<const ui::TCustomMemo*>(form.findComponent("Memo1"));
    if (memo == nullptr) return std::nullopt;
    std::string text;
    // Empty lines are dropped and the rest joined by a space: "A", "", "B" gives "A B". An empty
    // memo gives an empty text, not nullopt, so the error window is still reported.
    for (const std::string& line : memo->lines())
        if (!line.empty()) text += (text.empty() ? "" : " ") + line;
    return text;
}

std::string hostWindowList(const std::vector<ui::TCustomForm*>& forms) {
    std::string names;
    for (const ui::TCustomForm* form : forms)
        names += (names.empty() ? "" : ", ") + form->displayName();
    return names;
}

} // namespace

// The script's own folder is put before the configured library folder. A failure is raised again
// with the step's place in front.
std::string Host::resolveLibrary(const Step& step) const {
    std::vector<std::string> folders = {options_.scriptFolder};
    if (!options_.libraryFolder.empty()) folders.push_back(options_.libraryFolder);
    try {
        return findLibrary(step.args[0], folders);
    } catch (const BadInput& error) {
        throw BadInput(step.where() + ": " + error.what());
    }
}

// Follows the steps in script order with a simulated stack, so a step that needs a library is
// refused if none would be loaded by then. Libraries are opened here, but no export is called.
void Host::check() {
    std::vector<std::string> stack;  // the libraries loaded at each step, by path
    std::optional<bool> looseWindow; // the kind of the last certificate window built, once one is
    for (Step& step : steps_) {
        const auto needLibrary = [&]() -> PlugIn& {
            if (stack.empty()) throw BadInput(step.where() + ": no library is loaded");
            // The lookup finds an entry because a load step fills checked_ before it pushes the
            // path.
            return *checked_.at(stack.back());
        };
        // Two separate conditions: the current library must hold the name, and the host must know
        // what it takes.
        const auto needExport = [&](const std::string& name) -> ExportInfo {
            if (!needLibrary().hasExport(name))
                throw BadInput(step.where() + ": the library " + needLibrary().name() + " has no export " +
                               name);
            const std::optional<ExportInfo> info = findExport(name);
            if (!info)
                throw BadInput(step.where() + ": the host does not know what " + name +
                               " takes, so it does not call it (orvalis-host --exports " +
                               needLibrary().name() + " lists what it knows)");
            return *info;
        };
        switch (step.kind) {
        case StepKind::Load:
            // The step keeps the resolved path, which load later uses as its key into checked_;
            // this is why the loop takes the steps by non-const reference.
            step.args[0] = resolveLibrary(step);
            // A script that loads one library twice gets a single entry here; load makes the
            // second instance itself.
            if (!checked_.contains(step.args[0])) {
                try {
                    checked_[step.args[0]] = std::make_unique<PlugIn>(step.args[0]);
                } catch (const BadInput& error) {
                    throw BadInput("line " + std::to_string(step.line) + ": " + error.what());
                }
            }
            stack.push_back(step.args[0]);
            break;
        case StepKind::Bind:
            // The rows are built just to have bad words refused now; runStep builds them again
            // when it writes them.
            try {
                handOverRows(step.args, options_.database, options_.user);
            } catch (const BadInput& error) {
                throw BadInput(step.where() + ": " + error.what());
            }
            needExport("DBSync");
            break;
        case StepKind::Call:
            hostCallArguments(step, needExport(step.args[0]));
            break;
        case StepKind::Answer:
            if (buttonResult(step.args[0]) == 0)
                throw BadInput(step.where() + ": no message box has a button \"" + step.args[0] + "\"");
            break;
        case StepKind::Key:
            if (ui::textToShortCut(step.args[0]) == 0)
                throw BadInput(step.where() + ": not a key the host knows");
            break;
        case StepKind::Wait:
            // Seven digits at most, so the largest wait is 9999999, which fits a 32-bit integer.
            if (step.args[0].empty() || step.args[0].size() > 7 ||
                step.args[0].find_first_not_of("0123456789") != std::string::npos)
                throw BadInput(step.where() + ": \"" + step.args[0] + "\" is no number of milliseconds");
            break;
        case StepKind::Click:
        case StepKind::Expand:
        case StepKind::Collapse:
            needLibrary();
            // The first word names the control and is skipped. At most six digits, up to 999999,
            // lets the grid steps use std::stoi without overflow or a sign.
            for (std::size_t i = 1; i < step.args.size(); ++i)
                if (step.args[i].empty() || step.args[i].size() > 6 ||
                    step.args[i].find_first_not_of("0123456789") != std::string::npos)
                    throw BadInput(step.where() + ": \"" + step.args[i] + "\" is no row or column number");
            break;
        case StepKind::Unload:
            needLibrary();
            stack.pop_back();
            break;
        case StepKind::Certificate:
            PrintDesk::orders(step);
            looseWindow = step.args[0] == "avulsa";
            break;
        case StepKind::Print: {
            const ExportInfo info = needExport(step.args[0]);
            if (info.kind != ExportKind::Print && info.kind != ExportKind::LoosePrint)
                throw BadInput(step.where() + ": " + step.args[0] +
                               " is no print export; it is reached as \"" + exportUsage(info) + "\"");
            // Compared only once a certificate step has come. After "certificate avulsa" the left
            // side is true, so an export of kind Print gives true against false and is refused.
            // Without such a step, runStep reports that no window is built.
            if (looseWindow && *looseWindow != (info.kind == ExportKind::LoosePrint))
                throw BadInput(step.where() + ": " + step.args[0] + " prints the " +
                               (info.kind == ExportKind::LoosePrint
                                    ? "loose-entry window (certificate avulsa)"
                                    : "certificate window (certificate ORDER...)") +
                               ", not the one built last");
            PrintDesk::printOptions(step);
            break;
        }
        case StepKind::Reader:
            break;
        default:
            needLibrary();
            break;
        }
    }
}

// Returns kBadInput for a refused run, kFailed when a step fails the script, and kDone otherwise.
// Errors that runStep merely prints still end in kDone.
int Host::run(std::string_view script) {
    try {
        // The script and every library and export it names are checked before the database is
        // opened: a refused run leaves the database file as it was.
        steps_ = parseScript(script);
        check();
        connection_ = openHostDatabase(options_.database, options_.user);
    } catch (const BadInput& error) {
        err_ << "orvalis-host: " << error.what() << '\n';
        return kBadInput;
    }
    try {
        // A single pass may use up several steps, since windows and boxes opened by the step take
        // theirs from the same cursor.
        while (const Step* step = next())
            runStep(*step);
        // Tested before the unloading, while the applications can still be asked for their
        // windows.
        failOnOpenWindows();
        while (!loaded_.empty())
            unload();
    } catch (const ui::ScriptFailure& failure) {
        // Libraries still loaded at this point stay so until the destructor unloads them.
        out_ << "failure: " << failure.what() << '\n';
        return kFailed;
    }
    return kDone;
}

// Looks through every loaded library, not just the current one, since a window may have been left
// open in one further down the stack.
void Host::failOnOpenWindows() const {
    std::vector<ui::TCustomForm*> open;
    for (const auto& plugIn : loaded_)
        if (ui::TApplication* app = plugIn->application())
            for (ui::TCustomForm* form : app->shownForms())
                open.push_back(form);
    if (open.size() == 1)
        throw ui::ScriptFailure("the script ends while the window " + open.front()->displayName() +
                                " is open");
    if (!open.empty())
        throw ui::ScriptFailure("the script ends while the windows " + hostWindowList(open) + " are open");
}

// Moves the cursor before the step runs, so a nested taker gets the following one. The pointer
// leads into steps_, which must not change while the script runs.
const Step* Host::next() {
    return cursor_ < steps_.size() ? &steps_[cursor_++] : nullptr;
}

PlugIn& Host::current(const Step& step) const {
    if (loaded_.empty()) throw ui::ScriptFailure(step.where() + ": no library is loaded");
    return *loaded_.back();
}

// The first load of a path takes over the instance opened by check; a later load of the same path
// finds no entry and opens a new one.
void Host::load(const Step& step) {
    std::unique_ptr<PlugIn> plugIn;
    if (auto it = checked_.find(step.args[0]); it != checked_.end()) {
        plugIn = std::move(it->second);
        // Erased because the moved-from pointer is null and would otherwise be found by the next
        // load.
        checked_.erase(it);
    } else {
        plugIn = std::make_unique<PlugIn>(step.args[0]);
    }
    // From here on the library's modal windows, message boxes and file dialogs are answered by
    // this host, so it has to be in place before any export is called.
    if (ui::TApplication* app = plugIn->application()) app->setModalDriver(this);
    out_ << "load " << plugIn->name() << '\n';
    loaded_.push_back(std::move(plugIn));
}

// Needs a non-empty stack. The library leaves the stack before its own unload runs, so an error
// there cannot leave it as the current one; the object is destroyed on return.
void Host::unload() {
    std::unique_ptr<PlugIn> plugIn = std::move(loaded_.back());
    loaded_.pop_back();
    out_ << "unload " << plugIn->name() << '\n';
    try {
        plugIn->unload();
    } catch (const ui::ScriptFailure&) {
        // A script failure must still end the run, while other errors are printed and the library
        // counts as unloaded.
        throw;
    } catch (const std::exception& error) {
        out_ << "error: " << error.what() << '\n';
    }
}

// Prefers the active window and falls back to the last one in the shown list, so a step still
// finds its window when none is active.
ui::TCustomForm& Host::openWindow(const Step& step) const {
    ui::TApplication* app = current(step).application();
    ui::TCustomForm* form = nullptr;
    if (app != nullptr) {
        form = app->activeForm();
        if (form == nullptr && !app->shownForms().empty()) form = app->shownForms().back();
    }
    if (form == nullptr) throw ui::ScriptFailure(step.where() + ": no window is open");
    return *form;
}

// Compares by pointer with the list taken before the call, so windows that were already open are
// not reported again.
void Host::reportNewWindows(const std::vector<ui::TCustomForm*>& before) {
    ui::TApplication* app = loaded_.empty() ? nullptr : loaded_.back()->application();
    if (app == nullptr) return;
    for (ui::TCustomForm* form : app->shownForms())
        if (std::find(before.begin(), before.end(), form) == before.end())
            out_ << "window " << form->displayName() << " stays open\n";
}

void Host::call(const Step& step) {
    PlugIn& plugIn = current(step);
    const std::optional<ExportInfo> info = findExport(step.args[0]);
    if (!info) throw ui::ScriptFailure(step.where() + ": the host does not know " + step.args[0]);
    const HostCallArguments args = hostCallArguments(step, *info);
    ui::TApplication* app = plugIn.application();
    // Taken before the export runs; afterwards old and new windows could not be told apart.
    const std::vector<ui::TCustomForm*> before =
        app != nullptr ? app->shownForms() : std::vector<ui::TCustomForm*>{};
    // Prints what follows the first ": " in the step's place, so the log shows the step without
    // its position in the script.
    out_ << step.where().substr(step.where().find(": ") + 2) << '\n';
    switch (info->kind) {
    case ExportKind::NoArguments:
        plugIn.call(step.args[0]);
        break;
    case ExportKind::Integer:
        plugIn.callInteger(step.args[0], args.integer);
        break;
    // Just Window and Flag get here, as hostCallArguments has refused the other kinds.
    default:
        plugIn.callFlag(step.args[0], args.flag);
        break;
    }
    reportNewWindows(before);
}

// Decides what an error means: a ui::ScriptFailure goes on to run and ends the script, an
// rtl::Abort is noted as silent, and any other exception is printed, after which the next step
// runs.
void Host::runStep(const Step& step) {
    try {
        switch (step.kind) {
        case StepKind::Load:
            load(step);
            return;
        case StepKind::Bind: {
            PlugIn& plugIn = current(step);
            const HandOver rows = handOverRows(step.args, options_.database, options_.user);
            // The rows are written before the library is handed the connection, so that they are
            // there when DBSync runs.
            writeHandOver(*connection_, rows);
            out_ << "bind " << plugIn.name() << ": " << rows.size() << " hand-over rows\n";
            plugIn.dbSync(connection_.get());
            return;
        }
        case StepKind::Call:
            call(step);
            return;
        case StepKind::Answer:
            // An answer is normally taken by messageBox or openDialog during an earlier step; one
            // that arrives here has nothing to answer.
            throw ui::ScriptFailure(step.where() + ": no message box or file dialog is showing");
        case StepKind::Choose:
            throw ui::ScriptFailure(step.where() + ": no file dialog is showing");
        case StepKind::Unload:
            // Called for its failure on an empty stack, which unload itself does not test.
            current(step);
            unload();
            return;
        case StepKind::Certificate:
            // Made at the first certificate step and kept, so later certificate and print steps
            // share one desk.
            if (!desk_) desk_ = std::make_unique<PrintDesk>(*connection_);
            desk_->certificate(step, out_);
            return;
        case StepKind::Reader:
            // The old reader is released before the new one is opened, so the same path can be
            // opened again. If opening fails, no reader is left.
            reader_.reset();
            try {
                reader_ = std::make_unique<SerialReader>(step.args[0]);
            } catch (const BadInput& error) {
                // Turned into a script failure so that the run ends; the general handler below
                // would print it and go on.
                throw ui::ScriptFailure(step.where() + ": " + error.what());
            }
            out_ << "reader " << reader_->path() << '\n';
            return;
        case StepKind::Print:
            if (!desk_) throw ui::ScriptFailure(step.where() + ": no certificate window is built");
            desk_->print(current(step), step, out_);
            return;
        default:
            runWindowStep(step, openWindow(step), out_, reader_.get());
            return;
        }
    } catch (const ui::ScriptFailure&) {
        throw;
    } catch (const rtl::Abort&) {
        out_ << "silent abort\n";
    } catch (const std::exception& error) {
        out_ << "error: " << error.what() << '\n';
    }
}

// Runs inside the library's call that opened the window and takes steps until the window has
// ended. The outer step goes on when this returns, and a window opened by one of these steps nests
// in the same way.
void Host::runModal(ui::TCustomForm& form) {
    out_ << "window " << form.displayName() << " opens\n";
    if (const std::optional<std::string> message = errorWindowMessage(form))
        out_ << "error window: " << *message << '\n';
    // Tested before a step is taken, so the step after the closing one is left for the outer loop.
    while (!form.modalEnded()) {
        const Step* step = next();
        if (step == nullptr)
            throw ui::ScriptFailure("the script ends while the window " + form.displayName() + " is open");
        if (step->kind == StepKind::Answer)
            throw ui::ScriptFailure(step->where() + ": no message box or file dialog is showing");
        if (step->kind == StepKind::Choose)
            throw ui::ScriptFailure(step->where() + ": no file dialog is showing");
        // Steps such as load, call or unload have to wait until the window is closed, so one here
        // means the script expected it to be closed already.
        if (!isWindowStep(step->kind))
            throw ui::ScriptFailure(step->where() + ": the window " + form.displayName() + " is still open");
        runWindowStep(*step, form, out_, reader_.get());
    }
    out_ << "window " << form.displayName() << " closes: " << modalResultName(form.modalResult()) << '\n';
}

// The very next step must be the answer; any other step, or the script's end, makes the box
// unexpected and fails the run.
int Host::messageBox(const ui::MessageBoxRequest& box) {
    const Step* step = next();
    if (step == nullptr || step->kind != StepKind::Answer)
        throw ui::ScriptFailure("unexpected message box: " + box.describe() +
                                (step != nullptr ? "; the script goes on with " + step->where() : ""));
    const int result = buttonResult(step->args[0]);
    // The check pass knew just that some box has this button; whether this box offers it can be
    // told only now.
    if (!box.offers(result))
        throw ui::ScriptFailure(step->where() + ": the box has no such button: " + box.describe());
    out_ << "box " << box.describe() << " -> " << step->args[0] << '\n';
    return result;
}

bool Host::openDialog(ui::TOpenDialog& dialog) {
    const std::string shown = "file dialog " + ui::quoteText(dialog.title());
    const Step* step = next();
    // Compares results, not words, so any word that buttonResult maps to the same value as
    // "Cancel" cancels the dialog.
    const bool cancel = step != nullptr && step->kind == StepKind::Answer &&
                        buttonResult(step->args[0]) == buttonResult("Cancel");
    if (step == nullptr || (step->kind != StepKind::Choose && !cancel))
        throw ui::ScriptFailure("unexpected " + shown + " (answered by choose PATH or answer Cancel)" +
                                (step != nullptr ? "; the script goes on with " + step->where() : ""));
    if (cancel) {
        out_ << shown << " -> Cancel\n";
        return false;
    }
    // The dialog names the file in full. A name of no file is handed on as a person may type one: the
    // window answers it as it does for them.
    std::error_code error;
    // A relative path is taken from the process's current folder, not the script's. With the
    // current folder /w, "a/../b.txt" becomes /w/b.txt after the purely textual normalising below.
    const std::filesystem::path chosen = std::filesystem::absolute(step->args[0], error);
    if (error) throw ui::ScriptFailure(step->where() + ": " + error.message());
    dialog.setFileName(chosen.lexically_normal().string());
    // Logs the path as the script wrote it, so the output does not vary with the current folder.
    out_ << shown << " -> " << step->args[0] << '\n';
    return true;
}

} // namespace host
