// Evaluating items and making their elements.
#include "platform/report/ItemContent.h"

#include "platform/report/Pipeline.h"
#include "platform/report/RowSnapshot.h"
#include "platform/report/TextWrap.h"
#include "platform/report/ValueText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>

namespace report {
namespace {

// Reads an item's field from the snapshot when it holds it, else from the live pipeline.
class FieldReader {
public:
    FieldReader(const Item& item, const RenderContext& context) : item_(item) {
        pipeline_ = item.pipeline ? item.pipeline : context.pipeline;
        if (!pipeline_)
            throw rtl::Error("Report item '" + item.name + "' prints the field '" + item.field +
                             "' but has no pipeline");
        snapshot_ =
            context.snapshot && context.snapshot->holds(pipeline_, item.field) ? context.snapshot : nullptr;
    }
    rtl::Variant value() const {
        return snapshot_ ? snapshot_->value(item_.field) : pipeline_->value(item_.field);
    }
    std::string text() const {
        return snapshot_ ? snapshot_->text(item_.field) : pipeline_->text(item_.field);
    }
    std::vector<std::uint8_t> bytes() const {
        return snapshot_ ? snapshot_->bytes(item_.field) : pipeline_->bytes(item_.field);
    }

private:
    const Item& item_;
    Pipeline* pipeline_ = nullptr;
    const RowSnapshot* snapshot_ = nullptr;
};

std::string dataText(const Item& item, const RenderContext& context) {
    const FieldReader reader(item, context);
    if (item.displayFormat.empty()) {
        if (item.blankWhenZero && isZero(reader.value())) return {};
        return reader.text();
    }
    return formatValue(reader.value(), item.displayFormat, item.blankWhenZero);
}

std::string systemText(const Item& item, const RenderContext& context) {
    const rtl::TDateTime t = context.printTime;
    std::string value;
    if (!item.displayFormat.empty())
        value = rtl::FormatDateTime(item.displayFormat, t);
    else if (item.variable == SystemVariable::date)
        value = rtl::DateToStr(t);
    else if (item.variable == SystemVariable::time)
        value = rtl::TimeToStr(t);
    else
        value = rtl::DateTimeToStr(t);
    return item.text + value;
}

std::string totalText(const Item& item, const RenderContext& context) {
    rtl::Variant value = item.calc == CalcKind::count ? rtl::Variant(0) : rtl::Variant(0.0);
    if (context.totals) {
        const auto found = context.totals->find(&item);
        if (found != context.totals->end()) value = found->second.value(item.calc);
    }
    return formatValue(value, item.displayFormat, item.blankWhenZero);
}

std::string textOf(const Item& item, const RenderContext& context) {
    switch (item.kind) {
    case ItemKind::dbText:
        return dataText(item, context);
    case ItemKind::memo:
        return item.field.empty() ? item.text : FieldReader(item, context).text();
    case ItemKind::systemData:
        return systemText(item, context);
    case ItemKind::calc:
        return totalText(item, context);
    default:
        return item.text;
    }
}

bool isPageVariable(const Item& item) {
    return item.kind == ItemKind::systemData &&
           (item.variable == SystemVariable::pageNumber || item.variable == SystemVariable::pageCount);
}

// One line: line breaks print as blanks.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

void placeAcross(const Item& item, const RenderContext& context, Content& content) {
    content.left = item.left;
    content.width = item.width;
    if (item.autoSize && !item.wordWrap) {
        Length widest = 0;
        for (const auto& line : content.lines)
            widest = std::max(widest, context.measurer.width(line, item.font));
        content.width = widest;
        if (item.alignment == Alignment::right)
            content.left = item.right() - widest;
        else if (item.alignment == Alignment::center)
            content.left = item.left + (item.width - widest) / 2;
    }
    if (item.alignToBand) {
        if (item.alignment == Alignment::left)
            content.left = 0;
        else if (item.alignment == Alignment::right)
            content.left = context.width - content.width;
        else
            content.left = (context.width - content.width) / 2;
    }
}

void evaluateText(Item& item, const RenderContext& context, Content& content) {
    content.lineHeight = context.measurer.lineHeight(item.font);
    if (isPageVariable(item)) {
        content.pageVariable =
            item.variable == SystemVariable::pageNumber ? PageVariable::pageNumber : PageVariable::pageCount;
        content.left = item.left;
        content.width = item.width;
        content.needed = content.lineHeight;
        if (item.alignToBand) placeAcross(item, context, content);
        return;
    }
    std::string text = textOf(item, context);
    if (item.onGetText) item.onGetText(item, text);
    if (item.wordWrap)
        content.lines = wrapText(text, item.width, item.font, context.measurer);
    else if (item.kind == ItemKind::memo)
        content.lines = splitLines(text);
    else if (!text.empty())
        content.lines = {oneLine(std::move(text))};
    content.needed = static_cast<Length>(content.lines.size()) * content.lineHeight;
    placeAcross(item, context, content);
}

PictureRef pictureOf(const Item& item, const RenderContext& context) {
    if (item.picture) return item.picture;
    if (!item.field.empty()) return makePicture(FieldReader(item, context).bytes());
    if (!item.fileName.empty() && context.pictures) return context.pictures->load(item.fileName);
    return nullptr;
}

Element base(const Item& item, ElementKind kind, Rect box) {
    Element e;
    e.kind = kind;
    e.box = box;
    e.name = item.name;
    e.pen = item.pen;
    e.brush = item.brush;
    return e;
}

void appendShape(const Item& item, const Rect& r, std::vector<Element>& out) {
    switch (item.shape) {
    case ShapeKind::rectangle:
        out.push_back(base(item, ElementKind::rectangle, r));
        break;
    case ShapeKind::roundRect:
        out.push_back(base(item, ElementKind::roundRect, r));
        break;
    case ShapeKind::ellipse:
        out.push_back(base(item, ElementKind::ellipse, r));
        break;
    case ShapeKind::horizontalLine:
        out.push_back(base(item, ElementKind::line, {r.x, r.y + r.h / 2, r.w, 0}));
        break;
    case ShapeKind::verticalLine:
        out.push_back(base(item, ElementKind::line, {r.x + r.w / 2, r.y, 0, r.h}));
        break;
    }
}

void appendLine(const Item& item, const Rect& r, std::vector<Element>& out) {
    switch (item.edge) {
    case LineEdge::top:
        out.push_back(base(item, ElementKind::line, {r.x, r.y, r.w, 0}));
        break;
    case LineEdge::bottom:
        out.push_back(base(item, ElementKind::line, {r.x, r.bottom(), r.w, 0}));
        break;
    case LineEdge::left:
        out.push_back(base(item, ElementKind::line, {r.x, r.y, 0, r.h}));
        break;
    case LineEdge::right:
        out.push_back(base(item, ElementKind::line, {r.right(), r.y, 0, r.h}));
        break;
    }
}

void appendText(const Item& item, Content& content, const Rect& r, std::vector<Element>& out) {
    if (!item.transparent) {
        Element fill = base(item, ElementKind::rectangle, r);
        fill.pen.visible = false;
        fill.brush = {item.background, false};
        out.push_back(std::move(fill));
    }
    if (content.lines.empty() && content.pageVariable == PageVariable::none) return;
    Element e = base(item, ElementKind::text, r);
    e.font = item.font;
    e.alignment = item.alignment;
    e.lineHeight = content.lineHeight;
    e.pageVariable = content.pageVariable;
    if (e.pageVariable != PageVariable::none) {
        e.prefix = item.text;
        e.format = item.displayFormat;
    }
    // Lines that would start below the box are cut (a box that does not stretch shows what it can),
    // but the first line always shows.
    std::size_t shown = content.lines.size();
    if (content.lineHeight > 0 && r.h > 0) {
        const auto starting = static_cast<std::size_t>((r.h + content.lineHeight - 1) / content.lineHeight);
        shown = std::min(shown, std::max<std::size_t>(starting, 1));
    }
    content.lines.resize(shown);
    e.lines = std::move(content.lines);
    out.push_back(std::move(e));
}

} // namespace

Content evaluateItem(Item& item, const RenderContext& context) {
    Content content;
    content.left = item.left;
    content.width = item.width;
    if (item.isText()) {
        evaluateText(item, context, content);
    } else if (item.kind == ItemKind::image) {
        content.picture = pictureOf(item, context);
    } else if (item.kind == ItemKind::checkBox) {
        content.checked = isChecked(FieldReader(item, context).value(), item.checkedValue);
    }
    return content;
}

void appendElements(const Item& item, Content& content, const PlacedBox& box, Length x,
                    std::vector<Element>& out) {
    const Rect r{x + content.left, box.top, content.width, box.height};
    switch (item.kind) {
    case ItemKind::label:
    case ItemKind::dbText:
    case ItemKind::memo:
    case ItemKind::systemData:
    case ItemKind::calc:
        appendText(item, content, r, out);
        break;
    case ItemKind::image:
        if (content.picture) {
            Element e = base(item, ElementKind::image, r);
            e.picture = content.picture;
            e.fit = item.fit;
            e.center = item.center;
            out.push_back(std::move(e));
        }
        break;
    case ItemKind::line:
        appendLine(item, r, out);
        break;
    case ItemKind::shape:
        appendShape(item, r, out);
        break;
    case ItemKind::checkBox: {
        Element e = base(item, ElementKind::checkBox, r);
        e.checked = content.checked;
        out.push_back(std::move(e));
        break;
    }
    case ItemKind::region:
        if (item.pen.visible || !item.brush.clear) out.push_back(base(item, ElementKind::rectangle, r));
        break;
    case ItemKind::subReport:
        break;
    }
}

} // namespace report
