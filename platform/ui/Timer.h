// A timer component driven by the application's clock, which tests advance.
#pragma once

#include "platform/ui/Component.h"

#include <cstdint>
#include <vector>

namespace ui {

class TTimer : public Derive<"TTimer", TComponent> {
public:
    TTimer();
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Every timer alive, in the order they were made: the application's clock finds its own among
    // them without a walk over all its components.
    static const std::vector<TTimer*>& live();

    // Milliseconds between events (default 1000); changing it, or Enabled, starts the count again.
    std::int64_t interval() const { return interval_; }
    void setInterval(std::int64_t interval);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // Counting: enabled, a positive interval and a handler, as the framework requires.
    bool running() const { return enabled_ && interval_ > 0 && static_cast<bool>(OnTimer); }
    // Time counted since the last event or restart; moved on by the application's clock.
    std::int64_t elapsed() const { return elapsed_; }
    void elapse(std::int64_t milliseconds) { elapsed_ += milliseconds; }
    void fire() {
        if (OnTimer) OnTimer(this);
    }

private:
    std::int64_t interval_ = 1000;
    bool enabled_ = true;
    std::int64_t elapsed_ = 0;
};

} // namespace ui
