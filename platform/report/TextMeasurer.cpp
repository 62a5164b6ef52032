// The fixed-width measurer.
#include "platform/report/TextMeasurer.h"

#include "platform/rtl/Utf8.h"

namespace report {

Length FixedMeasurer::width(std::string_view text, const Font&) const {
    return static_cast<Length>(rtl::utf8::length(text)) * charWidth_;
}

} // namespace report
