// The paper of a report: its size, orientation and margins, and the printable area they leave.
#pragma once

#include "platform/report/Units.h"

#include <string_view>

namespace report {

enum class PaperSize { a4, letter, custom };
enum class Orientation { portrait, landscape };

struct Margins {
    Length left = mm(10);
    Length top = mm(10);
    Length right = mm(10);
    Length bottom = mm(10);
};

struct PageSetup {
    PaperSize paper = PaperSize::a4;
    // The portrait width and height of a custom paper.
    Length customWidth = 0;
    Length customHeight = 0;
    Orientation orientation = Orientation::portrait;
    Margins margins;

    bool landscape() const { return orientation == Orientation::landscape; }
    // The sheet as printed: landscape swaps the portrait width and height.
    Length width() const;
    Length height() const;
    // The sheet less its margins: the width of every band of the report.
    Length printableWidth() const { return width() - margins.left - margins.right; }
    Length printableHeight() const { return height() - margins.top - margins.bottom; }
};

// "A4", "Letter" (any case); false for other names.
bool paperFromName(std::string_view name, PaperSize& paper);

} // namespace report
