// The link label: underlined text that changes its look while the mouse is over it or presses it,
// and runs its click when the button is released over it.
#pragma once

#include "platform/ui/Graphics.h"
#include "platform/ui/Screen.h"

namespace ui {

// The look of a link in one state.
struct LinkLook {
    TColor color = clNavy;
    bool bold = false;
    bool underline = true;
    bool operator==(const LinkLook&) const = default;
};

class TLinkLabel : public Derive<"TLinkLabel", TCustomLabel> {
public:
    TLinkLabel();

    // Looks of the three states: at rest, with the mouse over it, and pressed. Pressed keeps the
    // hover look's styles and takes the pressed colour.
    const LinkLook& normalLook() const { return normal_; }
    void setNormalLook(LinkLook look);
    const LinkLook& hoverLook() const { return hover_; }
    void setHoverLook(LinkLook look);
    TColor pressedColor() const { return pressedColor_; }
    void setPressedColor(TColor color);

    // The mouse pointer shown over the link.
    TCursor cursor() const { return TCursor::crHandPoint; }

    // What a person does with the mouse. A disabled or hidden link ignores it; a release after a
    // press over the link clicks it (OnClick), a release after the mouse left does not.
    void mouseEnter();
    void mouseLeave();
    void mouseDown();
    void mouseUp();

    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    // The look shown now; the control's font colour follows it.
    LinkLook look() const;

    std::string describeValue() const override;

private:
    bool takesMouse() const;
    void showLook();

    LinkLook normal_;
    LinkLook hover_{clNavy, true, true};
    TColor pressedColor_ = clRed;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace ui
