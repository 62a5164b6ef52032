// Applying a window's design, and the kinds of controls as a person sees them.
#include "platform/ui/Design.h"

#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace ui {

ControlKind controlKind(const TControl& control) {
    const ClassInfo& kind = control.classInfo();
    if (kind.inheritsFrom("TcxGrid") || kind.inheritsFrom("TCustomGrid")) return ControlKind::Grid;
    if (kind.inheritsFrom("TCustomEdit") || kind.inheritsFrom("TcxCustomEdit") ||
        kind.inheritsFrom("TCustomCombo") || kind.inheritsFrom("TDBLookupControl"))
        return ControlKind::Input;
    if (kind.inheritsFrom("TCustomLabel")) return ControlKind::Label;
    if (kind.inheritsFrom("TButton") || kind.inheritsFrom("TSpeedButton")) return ControlKind::Button;
    if (kind.inheritsFrom("TCustomCheckBox") || kind.inheritsFrom("TcxCustomCheckBox") ||
        kind.inheritsFrom("TRadioButton"))
        return ControlKind::Check;
    if (kind.inheritsFrom("TPageControl") || kind.inheritsFrom("TTabSheet")) return ControlKind::Tab;
    if (kind.inheritsFrom("TCustomGroupBox") || kind.inheritsFrom("TCustomPanel") ||
        kind.inheritsFrom("TScrollingWinControl") || kind.inheritsFrom("TToolWindow"))
        return ControlKind::Group;
    return ControlKind::Other;
}

std::string_view controlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Input:
        return "input";
    case ControlKind::Label:
        return "label";
    case ControlKind::Button:
        return "button";
    case ControlKind::Check:
        return "check";
    case ControlKind::Grid:
        return "grid";
    case ControlKind::Group:
        return "group";
    case ControlKind::Tab:
        return "tab";
    case ControlKind::Other:
        break;
    }
    return "other";
}

DesignLabel above(std::string caption) {
    DesignLabel label(std::move(caption));
    label.side = DesignLabel::Side::Above;
    return label;
}

DesignLabel labelFrom(int left, std::string caption) {
    DesignLabel label(std::move(caption));
    label.left = left;
    return label;
}

namespace {

// The row's label, made the first time, found again afterwards.
TLabel& designLabelFor(TControl& control) {
    const std::string name = control.name().empty() ? std::string() : "lbl" + control.name();
    TComponent* owner = control.owner() != nullptr ? control.owner() : &control;
    if (!name.empty())
        if (auto* found = dynamic_cast<TLabel*>(owner->findComponent(name))) return *found;
    auto* made = create<TLabel>(*owner, name);
    made->setParent(control.parent());
    return *made;
}

void designPlaceLabel(const DesignRow& row, int labelLeft) {
    TLabel& label = designLabelFor(*row.control);
    label.setCaption(row.label.caption);
    if (row.control->isWindowed()) label.setFocusControl(static_cast<TWinControl*>(row.control));
    if (row.label.side == DesignLabel::Side::Above) {
        label.setAlignment(TAlignment::taLeftJustify);
        label.setBounds(row.left, row.top - designLabelHeight - 1, row.width, designLabelHeight);
        return;
    }
    const int left = row.label.left >= 0 ? row.label.left : labelLeft;
    // On the control's first line: centred on a one-line control, at the top of a taller one.
    const int line = std::min(row.height, 21);
    label.setAlignment(TAlignment::taRightJustify);
    label.setBounds(left, row.top + (line - designLabelHeight) / 2,
                    std::max(0, row.left - designLabelGap - left), designLabelHeight);
}

} // namespace

void applyDesign(std::initializer_list<DesignRow> rows, int labelLeft) {
    std::map<TWinControl*, std::vector<TWinControl*>> tabOrders;
    std::vector<TWinControl*> parents; // in the order the rows name them
    for (const DesignRow& row : rows) {
        TControl& control = *row.control;
        control.setBounds(row.left, row.top, row.width, row.height);
        if (!row.label.caption.empty()) designPlaceLabel(row, labelLeft);
        if (!control.isWindowed() || control.parent() == nullptr) continue;
        if (tabOrders.find(control.parent()) == tabOrders.end()) parents.push_back(control.parent());
        tabOrders[control.parent()].push_back(static_cast<TWinControl*>(&control));
    }
    for (TWinControl* parent : parents) {
        int order = 0;
        for (TWinControl* control : tabOrders[parent])
            control->setTabOrder(order++);
    }
}

TPanel& designStrip(TComponent& owner, TWinControl& parent, const char* name, TAlign side,
                    std::initializer_list<TControl*> children) {
    auto* strip = dynamic_cast<TPanel*>(owner.findComponent(name));
    if (strip == nullptr) strip = create<TPanel>(owner, &parent, name);
    strip->setAlign(side);
    strip->setBevelOuter(TBevelCut::bvNone);
    for (TControl* child : children)
        child->setParent(strip);
    return *strip;
}

void nameByLabels(std::initializer_list<std::pair<TCustomLabel*, TWinControl*>> labels,
                  TAlignment alignment) {
    for (auto [label, control] : labels) {
        if (control != nullptr) label->setFocusControl(control);
        label->setAlignment(alignment);
    }
}

std::unordered_map<const TControl*, const TCustomLabel*> labelsOfWindow(const TControl& control) {
    std::unordered_map<const TControl*, const TCustomLabel*> labels;
    const TControl* top = &control;
    while (top->parent() != nullptr)
        top = top->parent();
    std::function<void(const TControl&)> walk = [&](const TControl& at) {
        if (const auto* label = dynamic_cast<const TCustomLabel*>(&at);
            label != nullptr && label->focusControl() != nullptr)
            labels.emplace(label->focusControl(), label);
        if (const auto* container = dynamic_cast<const TWinControl*>(&at))
            for (const TControl* child : container->controls())
                walk(*child);
    };
    walk(*top);
    return labels;
}

const TCustomLabel* labelOf(const TControl& control) {
    const auto labels = labelsOfWindow(control);
    auto it = labels.find(&control);
    return it != labels.end() ? it->second : nullptr;
}

std::string plainCaption(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

char32_t acceleratorOf(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const char c = caption[i + 1];
        if (c >= 'a' && c <= 'z') return static_cast<char32_t>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<char32_t>(c);
        return 0;
    }
    return 0;
}

} // namespace ui
