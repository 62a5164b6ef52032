// How wide a text prints and how far apart its lines are: the one measurement layout needs. Pango
// answers in production (PangoMeasurer); FixedMeasurer gives every character one width, for tests.
#pragma once

#include "platform/report/Style.h"
#include "platform/report/Units.h"

#include <string_view>

namespace report {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Length width(std::string_view text, const Font& font) const = 0;
    virtual Length lineHeight(const Font& font) const = 0;
};

// Every character (code point) the same width, whatever the font.
class FixedMeasurer final : public TextMeasurer {
public:
    FixedMeasurer(Length charWidth, Length lineHeight) : charWidth_(charWidth), lineHeight_(lineHeight) {}
    Length width(std::string_view text, const Font& font) const override;
    Length lineHeight(const Font&) const override { return lineHeight_; }

private:
    Length charWidth_;
    Length lineHeight_;
};

} // namespace report
