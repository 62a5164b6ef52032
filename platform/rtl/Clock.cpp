// The system clock read as a local day-count date-time, and the fixed clocks of tests.
#include "platform/rtl/Clock.h"

#include <chrono>
#include <ctime>

namespace rtl {
namespace {

std::atomic<FixedClock*>& innermost() {
    static std::atomic<FixedClock*> clock{nullptr};
    return clock;
}

TDateTime systemNow() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ms % 1000));
}

} // namespace

TDateTime Clock::now() {
    const FixedClock* fixed = innermost().load();
    return fixed ? fixed->value() : systemNow();
}

FixedClock::FixedClock(TDateTime value) : value_(value), previous_(innermost().load()) {
    innermost().store(this);
}

FixedClock::~FixedClock() {
    innermost().store(previous_);
}

void FixedClock::advance(double days) {
    value_.store(value_.load() + days);
}

TDateTime Now() {
    return Clock::now();
}

TDateTime Date() {
    return datePart(Clock::now());
}

TDateTime Time() {
    return timePart(Clock::now());
}

} // namespace rtl
