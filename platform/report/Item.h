// A printable of a band: label, data text, memo, image, line, shape, system data, check box, calculated
// total, region or sub-report. Plain data, so a design can be built in code or read from text; the band owns
// it.
#pragma once

#include "platform/report/Picture.h"
#include "platform/report/Style.h"
#include "platform/report/Units.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace report {

class Pipeline;
class Report;

enum class ItemKind {
    label,      // text: caption
    dbText,     // a field's value as text
    memo,       // several lines: text, or a field's text; wraps at word boundaries
    image,      // picture, a file, or a field's bytes
    line,       // one edge of its box
    shape,      // a rectangle, rounded rectangle, ellipse, or a line across its box
    systemData, // date, time, page number, page count, after the text as prefix
    checkBox,   // a box ticked by a field's value
    calc,       // sum, count, minimum, maximum or average of a field over the rows printed
    subReport,  // a report of its own data, printed in the band's flow
    region,     // a box holding the items that name it as their region; grows to hold them
};

enum class SystemVariable { date, time, dateTime, pageNumber, pageCount };
enum class CalcKind { sum, count, minimum, maximum, average };
enum class LineEdge { top, bottom, left, right };
enum class ShapeKind { rectangle, roundRect, ellipse, horizontalLine, verticalLine };
// natural: pixels at screen size from the top left; stretch: the box, aspect lost; keepAspect: as
// large as the box allows.
enum class ImageFit { natural, stretch, keepAspect };

struct Item {
    Item();
    ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    std::string name;
    ItemKind kind = ItemKind::label;
    // The box, from the band's top left (a sub-report's band: from the sub-report's left).
    Length left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    int tag = 0;

    // Placement. `below`: the item of the same band whose bottom this one follows, keeping the design
    // gap (when that item grows or is hidden, this one moves). `stretchWithBand`: the box grows with
    // the band, keeping its design distance to the band's bottom (frames, column rules).
    std::string below;
    bool stretchWithBand = false;
    // The region item of the same band this one sits in. With no `below`, it moves with the region,
    // keeping its design offset; the region grows to hold it (keeping their design distance to its
    // bottom), is hidden with it, and `stretchWithBand` grows it with the region instead of the band.
    // Sub-reports sit in no region.
    std::string region;

    // Text: label caption, memo lines (LF separated), system data prefix.
    std::string text;
    Font font;
    Alignment alignment = Alignment::left;
    bool autoSize = false;    // one line as wide as its text; the alignment keeps its anchor edge
    bool alignToBand = false; // placed at the band's left, right or centre by the alignment
    bool wordWrap = false;    // breaks lines at word boundaries, and inside words too long for a line
    bool stretch = false;     // the box grows to show every line
    Color background = colors::white;
    bool transparent = true;

    // Data: the field of the pipeline (none: the report's own pipeline).
    Pipeline* pipeline = nullptr;
    std::string field;
    // FormatFloat pattern for numbers, FormatDateTime pattern for dates and times; also the pattern of
    // page numbers. Empty: the field's own display text.
    std::string displayFormat;
    bool blankWhenZero = false;
    CalcKind calc = CalcKind::sum;
    SystemVariable variable = SystemVariable::date;
    // A check box is ticked when the field's text equals this; when empty, by true, non-zero, "1",
    // "S", "T", "Y" and "True".
    std::string checkedValue;

    // Image: `picture` when set, else the field's bytes, else the file.
    PictureRef picture;
    std::string fileName;
    ImageFit fit = ImageFit::stretch;
    bool center = false;

    // Line and shape; a region draws its box with them (no pen by default).
    LineEdge edge = LineEdge::top;
    ShapeKind shape = ShapeKind::rectangle;
    Pen pen;
    Brush brush;

    // Sub-report: its report; printed whole below what precedes it in the band, and on one page when
    // `keepTogether` and it fits on one.
    std::unique_ptr<Report> subReport;
    bool keepTogether = false;

    // Replaces the text about to print (labels, data texts, memos, system data, totals).
    std::function<void(Item&, std::string& text)> onGetText;

    Length right() const { return left + width; }
    Length bottom() const { return top + height; }
    bool isText() const;
    // The sub-report's report; raises rtl::Error for any other kind.
    Report& report() const;
};

std::string_view itemKindName(ItemKind kind);

} // namespace report
