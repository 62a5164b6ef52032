// The widget of one model control: made from the control, redrawn from it when it changes, and the
// input a person gives to it handed back to the model.
#pragma once

#include "platform/ui/ComponentRef.h"
#include "platform/ui/Control.h"

#include <array>
#include <memory>
#include <string>

class QWidget;
class QObject;
class QMouseEvent;
class QLayoutItem;
class QRect;

namespace desk {

class FormWindow;

class ControlView {
public:
    ControlView(ui::TControl& control, QWidget* widget);
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // Nothing once the control is freed.
    ui::TControl* control() const { return control_.get(); }
    // Shows `control` from now on, in place of the one freed: a control of the same kind, made from
    // the same design. What the view last applied stays, so its next refresh redraws what differs.
    virtual void rebind(ui::TControl& control) { control_ = &control; }
    // Nothing for a control its container paints itself (a label).
    QWidget* widget() const { return widget_; }
    // The widget that holds the keyboard focus while the control has it.
    virtual QWidget* focusTarget() const { return widget_; }
    // The control's widget in full: its widget, or the one its widget stands in for until something
    // needs it (an edit's line edit), made on the asking.
    virtual QWidget* fullWidget() const { return widget_; }
    // Where the widgets of the control's children go; nothing when it shows no children.
    virtual QWidget* childArea() const { return nullptr; }
    // Takes the widget of a child whose place is the view's own (a tab sheet in its page control);
    // false when the child goes into the child area's layout.
    virtual bool adopt(ControlView&) { return false; }
    // Costly views (grids, pages of a preview) are redrawn only when they announce a change.
    virtual bool costly() const { return false; }
    // What a layout places for a view without a widget of its own; nothing for the others, whose
    // widget is placed.
    virtual QLayoutItem* takeLayoutItem() { return nullptr; }
    // Puts the view at the bounds the model gives it in its container.
    virtual void setBounds(const QRect& bounds);

    // Redraws every property from the model: the common ones here, the kind's own in overrides.
    virtual void refresh();
    // A mouse press on the widget or one of its parts; true when the view gave it to the model (the
    // widget must not act on it itself).
    virtual bool press(QObject* target, QMouseEvent& event, FormWindow& window);
    // The widget's palette changed from its containers': a control in the style's colours keeps them.
    void keepStyleColours();

protected:
    // The container lays its children out again when the model moved, resized or realigned the
    // control since it was last laid out.
    void followPlace(const ui::TControl& control, QWidget* area);

    ui::ComponentRef<ui::TControl> control_;
    QWidget* widget_;

private:
    using Place = std::array<int, 5>;
    static Place placeOf(const ui::TControl& control);
    // The model's place and alignment last laid out.
    Place appliedPlace_;
    // The colours last applied; the style's own at first.
    ui::TColor appliedBack_ = ui::clBtnFace;
    ui::TColor appliedText_ = ui::clWindowText;
    std::string appliedHint_;
    // In the style's colours without a palette of its own (they are its containers' too).
    bool keepsStyleColours_ = false;
};

// The view of a control of any kind, its widget made as a child of `parent`.
std::unique_ptr<ControlView> makeControlView(ui::TControl& control, QWidget* parent);

} // namespace desk
