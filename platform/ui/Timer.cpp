// Timer settings; the application's clock does the counting.
#include "platform/ui/Timer.h"

namespace ui {

void TTimer::setInterval(std::int64_t interval) {
    interval_ = interval;
    elapsed_ = 0;
}

void TTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    elapsed_ = 0;
}

} // namespace ui
