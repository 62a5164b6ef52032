// The application object: error handling, posted messages, boxes, activation and timers.
#include "platform/ui/Application.h"

#include "platform/data/Database.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Timer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <poll.h>

namespace ui {

TApplication::TApplication() = default;

TApplication::~TApplication() {
    // Forms and the rest go while the application is still whole.
    if (!destroying()) beforeDestruction();
}

void TApplication::createHandle() {
    // The counter is shared by all application objects and atomic, so each gets its own value: the
    // first 0x10000, the next 0x10010. A handle once given is kept on later calls.
    static std::atomic<std::uintptr_t> next{0x10000};
    if (handle_ == 0) handle_ = next.fetch_add(0x10);
}

// Must be called from inside a catch block, as dispatch does: the bare throw raises the current
// exception again to sort it by type, and with none in flight it would end the program.
// ScriptFailure is passed on to the caller, rtl::Abort is swallowed, and the rest go to
// OnException or, without a handler, to a box.
void TApplication::handleException(TComponent* sender) {
    try {
        throw;
    } catch (const ScriptFailure&) {
        throw;
    } catch (const rtl::Abort&) {
        // The silent abort ends the action and shows nothing.
    } catch (const std::exception& error) {
        if (OnException)
            OnException(sender, error);
        else
            showException(error);
    } catch (...) {
        const rtl::Error unknown("Unknown error");
        if (OnException)
            OnException(sender, unknown);
        else
            showException(unknown);
    }
}

void TApplication::showException(const std::exception& error) {
    std::string message = error.what();
    // A full stop is added when the last byte sorts after '.': "Port closed" gains one, while a
    // text ending in '.', '!' or ')' stays as it is. The unsigned cast makes the last byte of a
    // non-ASCII letter count as above '.', where a signed char would be negative.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    showBox(systemBox(message, title_, MB_OK | MB_ICONSTOP));
}

void TApplication::dispatch(TComponent* sender, const std::function<void()>& action) {
    // The scope encloses the catch block too, so the session is also in force while the error
    // handler runs.
    data::Session::Scope scope(session_);
    try {
        action();
    } catch (...) {
        handleException(sender);
    }
}

// Messages posted by the action run before this returns, even when the action failed with an error
// that dispatch handled.
void TApplication::input(TComponent* sender, const std::function<void()>& action) {
    dispatch(sender, action);
    processMessages();
}

void TApplication::post(std::function<void()> message) {
    messages_.push_back(std::move(message));
}

void TApplication::processMessages() {
    // A timeout of 0 only looks at the sources without waiting. They come before the queue, so
    // messages their handlers post, such as framed packets, are run in this same call.
    if (!sources_.empty()) runReadySources(0);
    while (!messages_.empty()) {
        // The message is taken off the queue before it runs. A message that opens a modal window
        // may lead back into this method, which then goes on with the next message instead of
        // repeating this one.
        std::function<void()> message = std::move(messages_.front());
        messages_.pop_front();
        dispatch(this, message);
    }
}

int TApplication::addInputSource(int fd, std::function<void()> ready) {
    // Sources are known by a running number and not by descriptor, since the system reuses
    // descriptors and two sources may watch the same one.
    const int id = nextSource_++;
    sources_.push_back(InputSource{id, fd, std::move(ready), false});
    changed("InputSources");
    return id;
}

void TApplication::removeInputSource(int id) {
    const auto removed = std::erase_if(sources_, [id](const InputSource& s) { return s.id == id; });
    if (removed > 0) changed("InputSources");
}

std::vector<int> TApplication::inputSources() const {
    std::vector<int> fds;
    for (const InputSource& source : sources_)
        fds.push_back(source.fd);
    return fds;
}

// The result tells whether a source was ready, not whether messages ran. With no source to watch
// it does not wait, whatever the timeout.
bool TApplication::pollInput(int timeoutMs) {
    const bool ready = runReadySources(timeoutMs);
    processMessages();
    return ready;
}

void TApplication::inputReady(int fd) {
    // The ids are collected first because a handler may add or remove sources, which would upset a
    // loop over sources_ itself.
    std::vector<int> ids;
    for (const InputSource& source : sources_)
        if (source.fd == fd) ids.push_back(source.id);
    for (int id : ids)
        runSource(id);
    processMessages();
}

bool TApplication::runReadySources(int timeoutMs) {
    std::vector<pollfd> watched;
    std::vector<int> ids;
    // A source whose handler is still running is left out, so a modal window opened from that
    // handler can poll the others without entering it again. The two lists stay parallel: ids[i]
    // belongs to watched[i].
    for (const InputSource& source : sources_)
        if (!source.running) {
            watched.push_back(pollfd{source.fd, POLLIN, 0});
            ids.push_back(source.id);
        }
    if (watched.empty()) return false;
    int count = 0;
    // A signal that interrupts the wait restarts it with the full timeout, so the total wait can
    // be longer than timeoutMs.
    do
        count = ::poll(watched.data(), watched.size(), timeoutMs);
    while (count < 0 && errno == EINTR);
    if (count <= 0) return false;
    for (std::size_t i = 0; i < watched.size(); ++i)
        if (watched[i].revents != 0) runSource(ids[i]);
    return true;
}

void TApplication::runSource(int id) {
    auto find = [this, id] {
        return std::find_if(sources_.begin(), sources_.end(),
                            [id](const InputSource& s) { return s.id == id; });
    };
    auto it = find();
    if (it == sources_.end() || it->running) return;
    it->running = true;
    // A copy: the handler may remove its own source (a port closing on hang-up).
    const std::function<void()> ready = it->ready;
    dispatch(this, ready);
    // The source is looked up again because the handler may have changed sources_, which makes the
    // earlier iterator invalid.
    if (it = find(); it != sources_.end()) it->running = false;
}

int TApplication::messageBox(const std::string& text, const std::string& caption, int flags) {
    return showBox(systemBox(text, caption, flags));
}

int TApplication::messageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                             const lang::StringTable* texts) {
    return showBox(messageDialog(text, type, buttons, title_, texts));
}

int TApplication::showBox(const MessageBoxRequest& box) {
    // The active form is deactivated while the box is up and activated again afterwards, provided
    // it still exists and is visible. The reference turns empty if the form is destroyed
    // meanwhile.
    ComponentRef<TCustomForm> previous = active_;
    activate(nullptr);
    int answer = driver_->messageBox(box);
    if (previous && previous->visible()) activate(previous.get());
    return answer;
}

void TApplication::setModalDriver(ModalDriver* driver) {
    // driver_ is never null after this call, so showBox can use it without a test; passing null
    // puts the built-in driver back.
    driver_ = driver != nullptr ? driver : &noDriver_;
}

std::vector<TCustomForm*> TApplication::shownForms() const {
    std::vector<TCustomForm*> forms;
    for (const auto& ref : shown_)
        if (ref) forms.push_back(ref.get());
    return forms;
}

void TApplication::activate(TCustomForm* form) {
    if (active_.get() == form) return;
    ComponentRef<TCustomForm> previous = active_;
    // The new form is recorded before OnDeactivate runs. If that handler activates yet another
    // form, the test below fails and the overtaken form does not get its activated call.
    active_ = form;
    if (previous && !previous->destroying() && previous->OnDeactivate) previous->OnDeactivate(previous.get());
    if (form != nullptr && active_.get() == form) form->activated();
}

void TApplication::formShown(TCustomForm& form) {
    // An earlier entry of the form is removed before it is added at the end, so shown_ holds it
    // once and stays ordered from least to most recently shown. References to destroyed forms are
    // dropped on the way.
    shown_.erase(
        std::remove_if(shown_.begin(), shown_.end(), [&](const auto& r) { return !r || r.get() == &form; }),
        shown_.end());
    shown_.emplace_back(&form);
    activate(&form);
}

void TApplication::formHidden(TCustomForm& form) {
    shown_.erase(
        std::remove_if(shown_.begin(), shown_.end(), [&](const auto& r) { return !r || r.get() == &form; }),
        shown_.end());
    // Hiding a form that is not the active one leaves the activation alone. Otherwise the most
    // recently shown form that is not being destroyed takes over, or none if the list has no such
    // form.
    if (active_ && active_.get() != &form) return;
    TCustomForm* next = nullptr;
    for (auto it = shown_.rbegin(); it != shown_.rend() && next == nullptr; ++it)
        if (*it && !(*it)->destroying()) next = it->get();
    activate(next);
}

namespace {

// Where a component stands in its owner tree: its index among its owner's components at each level,
// from the top. Sorting by it gives the order of a walk of the tree.
std::vector<std::size_t> ownerTreePlace(const TComponent& component) {
    std::vector<std::size_t> place;
    // The walk goes upwards and the result is then reversed. The second component of the
    // application's first component gets {0, 1}, which sorts after its owner's {0}.
    for (const TComponent* at = &component; at->owner() != nullptr; at = at->owner()) {
        const std::vector<TComponent*> siblings = at->owner()->components();
        place.push_back(
            static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    std::reverse(place.begin(), place.end());
    return place;
}

// The running timers the application owns (at any depth), in the order of a walk of its tree.
void collectTimers(const TComponent& root, std::vector<ComponentRef<TTimer>>& timers) {
    std::vector<std::pair<std::vector<std::size_t>, TTimer*>> found;
    for (TTimer* timer : TTimer::live()) {
        if (!timer->running()) continue;
        const TComponent* at = timer->owner();
        // A timer belongs to the application only if the walk up its owners meets root; a timer
        // without an owner, or under another root, ends at null and is left out.
        while (at != nullptr && at != &root)
            at = at->owner();
        if (at == &root) found.emplace_back(ownerTreePlace(*timer), timer);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, timer] : found)
        timers.emplace_back(timer);
}

} // namespace

// Moves the clock in steps that end where the next timer is due, so timers fire in time order.
// With one timer of interval 100 and nothing elapsed, advancing by 250 takes steps of 100 and 100,
// firing each time, and a last one of 50 without firing. A negative amount counts as 0.
void TApplication::advanceTime(std::int64_t milliseconds) {
    std::int64_t remaining = std::max<std::int64_t>(milliseconds, 0);
    while (true) {
        // The timers are collected anew in each round, since the handlers and messages of the last
        // one may have started, stopped or destroyed some.
        std::vector<ComponentRef<TTimer>> timers;
        collectTimers(*this, timers);
        // One more than the remaining time stands for no timer due. A timer due exactly at the end
        // gives a step equal to remaining and still fires.
        std::int64_t step = remaining + 1;
        for (const auto& t : timers)
            step = std::min(step, t->interval() - t->elapsed());
        if (timers.empty() || step > remaining) {
            for (const auto& t : timers)
                t->elapse(remaining);
            now_ += remaining;
            return;
        }
        for (const auto& t : timers)
            t->elapse(step);
        now_ += step;
        remaining -= step;
        // A handler earlier in this loop may have destroyed, stopped or reset a timer further on,
        // so each is tested again just before its turn.
        for (const auto& t : timers)
            if (t && t->running() && t->elapsed() >= t->interval()) {
                // The count is cleared before fire, so a handler that leads back into advanceTime
                // does not find the same timer still due.
                t->elapse(-t->elapsed());
                TTimer* timer = t.get();
                dispatch(timer, [timer] { timer->fire(); });
            }
        // Messages posted by the handlers run at the time they were posted, before the clock moves
        // on to the next timer.
        processMessages();
    }
}

std::string TApplication::describe() const {
    std::string out;
    for (TCustomForm* form : shownForms())
        out += describeForm(*form);
    return out;
}

} // namespace ui
