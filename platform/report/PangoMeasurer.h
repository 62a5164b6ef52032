// Text measured by pango with the installed fonts: the measurer of every report printed for real.
#pragma once

#include "platform/report/TextMeasurer.h"

#include <memory>

namespace report {

class PangoMeasurer final : public TextMeasurer {
public:
    PangoMeasurer();
    ~PangoMeasurer() override;

    Length width(std::string_view text, const Font& font) const override;
    Length lineHeight(const Font& font) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One measurer for the process (the user-interface thread).
const TextMeasurer& pangoMeasurer();

} // namespace report
