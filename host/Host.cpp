// The host's run of a script.
#include "host/Host.h"

#include "host/HostDatabase.h"
#include "host/WindowSteps.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/StrConv.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <algorithm>

namespace host {

Host::Host(HostOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

Host::~Host() {
    // The windows go before the libraries whose code filled them; after a failure the libraries
    // still go, LibExit first; nothing may escape a destructor.
    desk_.reset();
    while (!loaded_.empty()) {
        try {
            unload();
        } catch (const std::exception& error) {
            out_ << "failure: " << error.what() << '\n';
        }
    }
    checked_.clear();
}

namespace {

std::intptr_t argument(const Step& step, const std::string& word) {
    if (word == "true" || word == "modal") return 1;
    if (word == "false" || word == "modeless") return 0;
    std::int64_t value = 0;
    if (!rtl::TryStrToInt64(word, value))
        throw BadInput(step.where() + ": \"" + word + "\" is not a number, true/false or modal/modeless");
    return static_cast<std::intptr_t>(value);
}

} // namespace

void Host::check() {
    std::vector<std::string> stack; // the libraries loaded at each step, by path
    for (const Step& step : steps_) {
        const auto needLibrary = [&]() -> PlugIn& {
            if (stack.empty()) throw BadInput(step.where() + ": no library is loaded");
            return *checked_.at(stack.back());
        };
        const auto needExport = [&](const std::string& name) {
            if (!needLibrary().hasExport(name))
                throw BadInput(step.where() + ": the library " + needLibrary().name() + " has no export " +
                               name);
        };
        switch (step.kind) {
        case StepKind::Load:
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
            try {
                handOverRows(step.args, options_.database, options_.user);
            } catch (const BadInput& error) {
                throw BadInput(step.where() + ": " + error.what());
            }
            needExport("DBSync");
            break;
        case StepKind::Call:
            for (std::size_t i = 1; i < step.args.size(); ++i)
                argument(step, step.args[i]);
            needExport(step.args[0]);
            break;
        case StepKind::Answer:
            if (buttonResult(step.args[0]) == 0)
                throw BadInput(step.where() + ": no message box has a button \"" + step.args[0] + "\"");
            break;
        case StepKind::Key:
            if (ui::textToShortCut(step.args[0]) == 0)
                throw BadInput(step.where() + ": not a key the host knows");
            break;
        case StepKind::Unload:
            needLibrary();
            stack.pop_back();
            break;
        case StepKind::Certificate:
            PrintDesk::orders(step);
            break;
        case StepKind::Print:
            needExport(step.args[0]);
            PrintDesk::printOptions(step);
            break;
        default:
            needLibrary();
            break;
        }
    }
}

int Host::run(std::string_view script) {
    try {
        steps_ = parseScript(script);
        connection_ = openHostDatabase(options_.database, options_.user);
        check();
    } catch (const BadInput& error) {
        err_ << "orvalis-host: " << error.what() << '\n';
        return kBadInput;
    }
    try {
        while (const Step* step = next())
            runStep(*step);
        while (!loaded_.empty())
            unload();
    } catch (const ui::ScriptFailure& failure) {
        out_ << "failure: " << failure.what() << '\n';
        return kFailed;
    }
    return kDone;
}

const Step* Host::next() {
    return cursor_ < steps_.size() ? &steps_[cursor_++] : nullptr;
}

PlugIn& Host::current(const Step& step) const {
    if (loaded_.empty()) throw ui::ScriptFailure(step.where() + ": no library is loaded");
    return *loaded_.back();
}

void Host::load(const Step& step) {
    std::unique_ptr<PlugIn> plugIn;
    if (auto it = checked_.find(step.args[0]); it != checked_.end()) {
        plugIn = std::move(it->second);
        checked_.erase(it);
    } else {
        plugIn = std::make_unique<PlugIn>(step.args[0]);
    }
    if (ui::TApplication* app = plugIn->application()) app->setModalDriver(this);
    out_ << "load " << plugIn->name() << '\n';
    loaded_.push_back(std::move(plugIn));
}

void Host::unload() {
    std::unique_ptr<PlugIn> plugIn = std::move(loaded_.back());
    loaded_.pop_back();
    out_ << "unload " << plugIn->name() << '\n';
    try {
        plugIn->unload();
    } catch (const ui::ScriptFailure&) {
        throw;
    } catch (const std::exception& error) {
        out_ << "error: " << error.what() << '\n';
    }
}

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

void Host::reportNewWindows(const std::vector<ui::TCustomForm*>& before) {
    ui::TApplication* app = loaded_.empty() ? nullptr : loaded_.back()->application();
    if (app == nullptr) return;
    for (ui::TCustomForm* form : app->shownForms())
        if (std::find(before.begin(), before.end(), form) == before.end())
            out_ << "window " << form->displayName() << " stays open\n";
}

void Host::call(const Step& step) {
    PlugIn& plugIn = current(step);
    std::vector<std::intptr_t> args;
    for (std::size_t i = 1; i < step.args.size(); ++i)
        args.push_back(argument(step, step.args[i]));
    ui::TApplication* app = plugIn.application();
    const std::vector<ui::TCustomForm*> before =
        app != nullptr ? app->shownForms() : std::vector<ui::TCustomForm*>{};
    out_ << step.where().substr(step.where().find(": ") + 2) << '\n';
    plugIn.call(step.args[0], args);
    reportNewWindows(before);
}

void Host::runStep(const Step& step) {
    try {
        switch (step.kind) {
        case StepKind::Load:
            load(step);
            return;
        case StepKind::Bind: {
            PlugIn& plugIn = current(step);
            const HandOver rows = handOverRows(step.args, options_.database, options_.user);
            writeHandOver(*connection_, rows);
            out_ << "bind " << plugIn.name() << ": " << rows.size() << " hand-over rows\n";
            plugIn.dbSync(connection_.get());
            return;
        }
        case StepKind::Call:
            call(step);
            return;
        case StepKind::Answer:
            throw ui::ScriptFailure(step.where() + ": no message box is showing");
        case StepKind::Unload:
            current(step);
            unload();
            return;
        case StepKind::Certificate:
            if (!desk_) desk_ = std::make_unique<PrintDesk>(*connection_);
            desk_->certificate(step, out_);
            return;
        case StepKind::Print:
            if (!desk_) throw ui::ScriptFailure(step.where() + ": no certificate window is built");
            desk_->print(current(step), step, out_);
            return;
        default:
            runWindowStep(step, openWindow(step), out_);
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

void Host::runModal(ui::TCustomForm& form) {
    out_ << "window " << form.displayName() << " opens\n";
    while (!form.modalEnded()) {
        const Step* step = next();
        if (step == nullptr)
            throw ui::ScriptFailure("the script ends while the window " + form.displayName() + " is open");
        if (step->kind == StepKind::Answer)
            throw ui::ScriptFailure(step->where() + ": no message box is showing");
        if (!isWindowStep(step->kind))
            throw ui::ScriptFailure(step->where() + ": the window " + form.displayName() + " is still open");
        runWindowStep(*step, form, out_);
    }
    out_ << "window " << form.displayName() << " closes: " << form.modalResult() << '\n';
}

int Host::messageBox(const ui::MessageBoxRequest& box) {
    const Step* step = next();
    if (step == nullptr || step->kind != StepKind::Answer)
        throw ui::ScriptFailure("unexpected message box: " + box.describe() +
                                (step != nullptr ? "; the script goes on with " + step->where() : ""));
    const int result = buttonResult(step->args[0]);
    if (!box.offers(result))
        throw ui::ScriptFailure(step->where() + ": the box has no such button: " + box.describe());
    out_ << "box " << box.describe() << " -> " << step->args[0] << '\n';
    return result;
}

bool Host::openDialog(ui::TOpenDialog&) {
    throw ui::ScriptFailure("a file dialog shows; the host's script cannot answer it");
}

} // namespace host
