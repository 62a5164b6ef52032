// The application object, one per library: title and window handle, the handler of uncaught errors
// (the silent abort never reaches it; before a handler is set, the default error box), message
// boxes, the posted-message queue, the input sources, form activation, the modal driver and the timer
// clock.
#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace ui {

class TCustomForm;

using TExceptionEvent = std::function<void(TComponent* sender, const std::exception& error)>;

class TApplication : public Derive<"TApplication", TComponent> {
public:
    TApplication();
    ~TApplication() override;

    TApplication* application() const override { return const_cast<TApplication*>(this); }

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    // 0 until the handle is made; then a number unique in the process.
    std::uintptr_t handle() const { return handle_; }
    void createHandle();

    // The handler of uncaught errors.
    TExceptionEvent OnException;
    // Inside a catch block: the current exception goes to OnException, or to the default error box
    // when no handler is set; the silent abort shows nothing; a ScriptFailure is raised again.
    void handleException(TComponent* sender);
    // The framework's default error box: an error box with the application's title and the
    // message (a period added when it ends otherwise, as the framework does).
    void showException(const std::exception& error);

    // The database session of the library this application belongs to (not owned; null: the
    // process's default). Every handler the application runs sees it as the current session.
    void setSession(data::Session* session) { session_ = session; }
    data::Session* session() const { return session_; }

    // Runs `action` as the message loop runs a handler: errors go to handleException.
    void dispatch(TComponent* sender, const std::function<void()>& action);
    // As dispatch, then lets pending messages run: the path of every input a person gives.
    void input(TComponent* sender, const std::function<void()>& action);

    // The posted-message queue ("let pending window messages run").
    void post(std::function<void()> message);
    // Runs every pending message, also those posted meanwhile, each through dispatch.
    void processMessages();
    std::size_t pendingMessages() const { return messages_.size(); }

    // Input sources: descriptors of outside input (a serial port) read on this thread, with no
    // thread of their own. `ready` runs through dispatch when the descriptor can be read or has hung
    // up, and must read what is there (or remove the source): a source left ready is offered again.
    // processMessages offers the ready ones first without waiting; pollInput can wait. A front end
    // with its own event loop watches inputSources() (a change "InputSources" tells when the set
    // changes) and calls inputReady. A source's handler never runs nested inside itself.
    int addInputSource(int fd, std::function<void()> ready);
    void removeInputSource(int id);
    std::vector<int> inputSources() const;
    // Waits up to `timeoutMs` (0: not at all) for a source to be ready, runs the ready ones, then
    // the pending messages; whether a source was ready.
    bool pollInput(int timeoutMs);
    // `fd` can be read: its handlers run, then the pending messages.
    void inputReady(int fd);

    // Message boxes through the modal driver; the active form is deactivated meanwhile.
    int messageBox(const std::string& text, const std::string& caption, int flags);
    int messageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                   const lang::StringTable* texts = nullptr);
    int showBox(const MessageBoxRequest& box);

    // The driver of modal runs (not owned); nothing restores the one that fails every run.
    void setModalDriver(ModalDriver* driver);
    ModalDriver& modalDriver() const { return *driver_; }

    // The form that has the activation; forms shown, in activation order.
    TCustomForm* activeForm() const { return active_.get(); }
    std::vector<TCustomForm*> shownForms() const;
    // Makes a form owned by the application, stores it in `reference` and runs its creation event.
    template <class T, class... Args> T* createForm(T*& reference, Args&&... args);

    // The timer clock, in milliseconds from 0. Advancing fires every due timer of the application's
    // forms in time order (timers due together in creation order), each through dispatch.
    std::int64_t now() const { return now_; }
    void advanceTime(std::int64_t milliseconds);

    // Every shown form described, for tests and the demo.
    std::string describe() const;

private:
    friend class TCustomForm;

    // Activation changes made by forms as they show, hide, and by boxes.
    void activate(TCustomForm* form);
    void formShown(TCustomForm& form);
    void formHidden(TCustomForm& form);

    std::string title_;
    std::uintptr_t handle_ = 0;
    struct InputSource {
        int id = 0;
        int fd = -1;
        std::function<void()> ready;
        bool running = false;
    };
    bool runReadySources(int timeoutMs);
    void runSource(int id);

    std::deque<std::function<void()>> messages_;
    std::vector<InputSource> sources_;
    int nextSource_ = 1;
    NoModalDriver noDriver_;
    ModalDriver* driver_ = &noDriver_;
    ComponentRef<TCustomForm> active_;
    std::vector<ComponentRef<TCustomForm>> shown_;
    std::int64_t now_ = 0;
    data::Session* session_ = nullptr;
};

} // namespace ui

#include "platform/ui/Form.h"

template <class T, class... Args> T* ui::TApplication::createForm(T*& reference, Args&&... args) {
    T* form = make<T>(*this, std::forward<Args>(args)...);
    reference = form;
    form->afterConstruction();
    return form;
}
