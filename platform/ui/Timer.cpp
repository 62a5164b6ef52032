// Timer settings; the application's clock does the counting.
#include "platform/ui/Timer.h"

namespace ui {

namespace {

std::vector<TTimer*>& liveTimers() {
    static std::vector<TTimer*> timers;
    return timers;
}

} // namespace

TTimer::TTimer() {
    liveTimers().push_back(this);
}

TTimer::~TTimer() {
    std::erase(liveTimers(), this);
}

const std::vector<TTimer*>& TTimer::live() {
    return liveTimers();
}

void TTimer::setInterval(std::int64_t interval) {
    interval_ = interval;
    elapsed_ = 0;
}

void TTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    elapsed_ = 0;
}

} // namespace ui
