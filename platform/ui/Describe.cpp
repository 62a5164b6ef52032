// Writing forms, controls and components as text.
#include "platform/ui/Describe.h"

#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Design.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace ui {

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

namespace {

std::string describeIndent(int depth) {
    return std::string(static_cast<std::size_t>(depth) * 2, ' ');
}

std::string describeHead(const TComponent& component) {
    std::string line = component.className();
    if (!component.name().empty()) line += " " + component.name();
    return line;
}

void describeMenuItems(const TMenuItem& parent, int depth, std::string& out) {
    for (const TMenuItem* item : parent.items()) {
        out += describeIndent(depth) + describeHead(*item);
        if (item->isLine())
            out += " -";
        else
            out += " " + quoteText(item->caption());
        if (item->shortCut() != 0) out += " " + shortCutToText(item->shortCut());
        if (!item->visible()) out += " [hidden]";
        if (!item->enabled()) out += " [disabled]";
        if (item->checked()) out += " [checked]";
        out += "\n";
        describeMenuItems(*item, depth + 1, out);
    }
}

void describeComponent(const TComponent& component, int depth, std::string& out) {
    if (dynamic_cast<const TControl*>(&component) != nullptr ||
        dynamic_cast<const TMenuItem*>(&component) != nullptr)
        return;
    out += describeIndent(depth) + describeHead(component);
    if (const auto* timer = dynamic_cast<const TTimer*>(&component)) {
        out += " interval=" + std::to_string(timer->interval());
        if (!timer->enabled()) out += " [disabled]";
    } else if (const auto* dialog = dynamic_cast<const TOpenDialog*>(&component)) {
        if (!dialog->fileName().empty()) out += " " + quoteText(dialog->fileName());
    }
    out += "\n";
    if (const auto* menu = dynamic_cast<const TMenu*>(&component))
        describeMenuItems(menu->items(), depth + 1, out);
}

bool describeInactiveSheet(const TControl& control) {
    const auto* sheet = dynamic_cast<const TTabSheet*>(&control);
    return sheet != nullptr && sheet->pageControl() != nullptr && sheet->pageControl()->activePage() != sheet;
}

// The grid's titles and its first rows as its view writes them, the rest counted. Each row is
// numbered as a click counts it: a cx grid's rows are its first level's rows in view order (group
// rows, data rows and the detail rows of expanded masters).
std::string describeGridRows(const TControl& control, int depth) {
    std::vector<GridTextLine> lines;
    if (const auto* grid = dynamic_cast<const TCustomDBGrid*>(&control)) {
        lines = grid->describeLines();
    } else if (const auto* cxGrid = dynamic_cast<const TcxGrid*>(&control); cxGrid != nullptr) {
        const TcxGridLevel* top = cxGrid->levelCount() > 0 ? cxGrid->level(0) : nullptr;
        if (top != nullptr && top->gridView() != nullptr) lines = top->gridView()->describeLines();
    }
    int lastRow = -1;
    for (const GridTextLine& line : lines)
        lastRow = std::max(lastRow, line.row);
    const std::size_t width = std::to_string(std::max(lastRow, 0)).size();
    const std::string indent = describeIndent(depth);
    std::string out;
    int shown = 0;
    for (const GridTextLine& line : lines) {
        if (line.row >= 0 && shown == describedGridRows) break;
        if (line.row < 0) {
            out += indent + std::string(width + 2, ' ') + line.text + "\n";
            continue;
        }
        const std::string number = std::to_string(line.row);
        out += indent + std::string(width - number.size(), ' ') + number + ": " + line.text + "\n";
        ++shown;
    }
    if (lastRow + 1 > shown) out += indent + "(" + std::to_string(lastRow + 1 - shown) + " more rows)\n";
    return out;
}

using DescribedLabels = std::unordered_map<const TControl*, const TCustomLabel*>;

std::string describeTree(const TControl& control, int depth, const DescribedLabels& labels) {
    std::string out = describeIndent(depth) + describeHead(control);
    std::string value = control.describeValue();
    if (!value.empty()) out += " " + value;
    if (describeInactiveSheet(control))
        out += " [inactive tab]";
    else if (!control.visible())
        out += " [hidden]";
    if (!control.enabled()) out += " [disabled]";
    if (control.hasReadOnly() && control.isReadOnly()) out += " [read-only]";
    const auto* windowed = dynamic_cast<const TWinControl*>(&control);
    if (windowed != nullptr && windowed->focused()) out += " [focused]";
    if (auto label = labels.find(&control); label != labels.end())
        out += " label " + quoteText(plainCaption(label->second->caption()));
    if (windowed == nullptr) return out + "\n";
    out += "\n" + describeGridRows(control, depth + 1);
    for (const TControl* child : windowed->controls())
        out += describeTree(*child, depth + 1, labels);
    return out;
}

} // namespace

std::string describeControl(const TControl& control, int depth) {
    return describeTree(control, depth, labelsOfWindow(control));
}

std::string describeForm(const TCustomForm& form) {
    std::string out = describeControl(form);
    std::string others;
    for (const TComponent* component : form.components())
        describeComponent(*component, 1, others);
    if (!others.empty()) out += "components:\n" + others;
    return out;
}

} // namespace ui
