// The workstation's clock (Now, Date, Time), which tests fix with a scoped FixedClock.
#pragma once

#include "platform/rtl/DateTime.h"

#include <atomic>

namespace rtl {

class Clock {
public:
    // The local date and time to the millisecond, or the time of the innermost live FixedClock.
    static TDateTime now();
};

// While alive, Clock::now() answers its time instead of the system's. Clocks nest; end them in
// reverse order of creation.
class FixedClock {
public:
    explicit FixedClock(TDateTime value);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    TDateTime value() const { return value_.load(); }
    void set(TDateTime value) { value_.store(value); }
    // Moves the clock on by `days` (a fraction of a day for hours, minutes, seconds).
    void advance(double days);

private:
    std::atomic<TDateTime> value_;
    FixedClock* previous_;
};

// The framework's Now, Date (today, no time) and Time (the time of day, no date).
TDateTime Now();
TDateTime Date();
TDateTime Time();

} // namespace rtl
