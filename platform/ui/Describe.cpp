// Writing forms, controls and components as text.
#include "platform/ui/Describe.h"

#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/Timer.h"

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

std::string indent(int depth) {
    return std::string(static_cast<std::size_t>(depth) * 2, ' ');
}

std::string head(const TComponent& component) {
    std::string line = component.className();
    if (!component.name().empty()) line += " " + component.name();
    return line;
}

void describeItems(const TMenuItem& parent, int depth, std::string& out) {
    for (const TMenuItem* item : parent.items()) {
        out += indent(depth) + head(*item);
        if (item->isLine())
            out += " -";
        else
            out += " " + quoteText(item->caption());
        if (item->shortCut() != 0) out += " " + shortCutToText(item->shortCut());
        if (!item->visible()) out += " [hidden]";
        if (!item->enabled()) out += " [disabled]";
        if (item->checked()) out += " [checked]";
        out += "\n";
        describeItems(*item, depth + 1, out);
    }
}

void describeComponent(const TComponent& component, int depth, std::string& out) {
    if (dynamic_cast<const TControl*>(&component) != nullptr ||
        dynamic_cast<const TMenuItem*>(&component) != nullptr)
        return;
    out += indent(depth) + head(component);
    if (const auto* timer = dynamic_cast<const TTimer*>(&component)) {
        out += " interval=" + std::to_string(timer->interval());
        if (!timer->enabled()) out += " [disabled]";
    } else if (const auto* dialog = dynamic_cast<const TOpenDialog*>(&component)) {
        if (!dialog->fileName().empty()) out += " " + quoteText(dialog->fileName());
    }
    out += "\n";
    if (const auto* menu = dynamic_cast<const TMenu*>(&component))
        describeItems(menu->items(), depth + 1, out);
}

} // namespace

std::string describeControl(const TControl& control, int depth) {
    std::string out = indent(depth) + head(control);
    std::string value = control.describeValue();
    if (!value.empty()) out += " " + value;
    if (!control.visible()) out += " [hidden]";
    if (!control.enabled()) out += " [disabled]";
    if (control.hasReadOnly() && control.isReadOnly()) out += " [read-only]";
    if (const auto* windowed = dynamic_cast<const TWinControl*>(&control)) {
        if (windowed->focused()) out += " [focused]";
        out += "\n";
        for (const TControl* child : windowed->controls())
            out += describeControl(*child, depth + 1);
        return out;
    }
    return out + "\n";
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
