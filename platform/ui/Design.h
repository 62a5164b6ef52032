// A window's design, as a form designer keeps it: each control's place and size in its parent, the
// label of each input control (its caption and the control it names) and the tab order; and what
// each control is to a person looking at the window.
#pragma once

#include "platform/ui/Control.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ui {

class TControl;
class TCustomLabel;
class TPanel;
class TWinControl;

// What a control is to a person, by its class: an input (edits, combo and lookup boxes, memos, spin,
// date and button edits), a label (labels and data texts), a button, a check (check boxes and radio
// buttons), a grid, a group (panels, group boxes, radio groups, scroll boxes, tool bars), a tab
// (page controls and their sheets), or anything else.
enum class ControlKind { Input, Label, Button, Check, Grid, Group, Tab, Other };
ControlKind controlKind(const TControl& control);
// "input", "label", "button", "check", "grid", "group", "tab", "other".
std::string_view controlKindName(ControlKind kind);

// The label a design makes for its row's control: left of it on its row (the text right-aligned,
// ending 4 px before the control) or above it. A caption with "&" makes Alt and that letter focus
// the control.
struct DesignLabel {
    enum class Side { Left, Above };
    DesignLabel() = default;
    DesignLabel(const char* text) : caption(text) {}
    DesignLabel(std::string text) : caption(std::move(text)) {}

    std::string caption;
    Side side = Side::Left;
    int left = -1; // where a label on the left starts; -1: the design's label column
};
// A label above its control, as wide as it.
DesignLabel above(std::string caption);
// A label left of its control that starts at `left` (the label column of a second column of fields).
DesignLabel labelFrom(int left, std::string caption);

// One control of a design: its place and size in its parent's client area, and its label.
struct DesignRow {
    TControl* control;
    int left;
    int top;
    int width;
    int height;
    DesignLabel label = {};
};

// Height of the labels a design makes, and their gap to the control they name.
inline constexpr int designLabelHeight = 15;
inline constexpr int designLabelGap = 4;

// Gives every row's control its bounds; a row with a caption gets a label made for it (a TLabel named
// "lbl" and the control's name, owned by the control's owner, in the control's parent; made once,
// found again when the design is applied anew), whose focus control is the row's control. Labels on
// the left start at `labelLeft` unless their row says otherwise. The windowed controls of each parent
// take the tab order of the rows, before the parent's controls the design does not list.
void applyDesign(std::initializer_list<DesignRow> rows, int labelLeft = 8);

// Labels a window already has become the labels of the controls beside them: each names its control
// (a null control: the label of a text shown only, naming nothing) and reads with `alignment`
// (right-aligned before its control, or left-aligned above it).
void nameByLabels(std::initializer_list<std::pair<TCustomLabel*, TWinControl*>> labels,
                  TAlignment alignment = TAlignment::taRightJustify);

// A strip of `parent` along `side` (a panel without bevel named `name`, owned by `owner`; made once,
// found again afterwards) that takes `children` into it; the parent's client control fills what its
// strips leave.
TPanel& designStrip(TComponent& owner, TWinControl& parent, const char* name, TAlign side,
                    std::initializer_list<TControl*> children);

// The label that names the control (whose focus control it is) in its window; nothing when none does.
const TCustomLabel* labelOf(const TControl& control);
// Every label of the window the control is in (the top of its parent chain), by the control it names.
std::unordered_map<const TControl*, const TCustomLabel*> labelsOfWindow(const TControl& control);

// A caption as a person reads it: "&Grava" is "Grava", "&&" is "&".
std::string plainCaption(std::string_view caption);
// The letter after a caption's "&" in upper case ("&Grava": 'G'); 0 when it has none.
char32_t acceleratorOf(std::string_view caption);

} // namespace ui
