// Link label states and the click on release.
#include "platform/ui/LinkLabel.h"

#include "platform/ui/Describe.h"

namespace ui {

TLinkLabel::TLinkLabel() {
    showLook();
}

void TLinkLabel::setNormalLook(LinkLook look) {
    normal_ = look;
    showLook();
}

void TLinkLabel::setHoverLook(LinkLook look) {
    hover_ = look;
    showLook();
}

void TLinkLabel::setPressedColor(TColor color) {
    pressedColor_ = color;
    showLook();
}

bool TLinkLabel::takesMouse() const {
    return visible() && enabled();
}

void TLinkLabel::mouseEnter() {
    if (!takesMouse() || hovered_) return;
    hovered_ = true;
    showLook();
}

void TLinkLabel::mouseLeave() {
    if (!hovered_) return;
    hovered_ = false;
    showLook();
}

void TLinkLabel::mouseDown() {
    if (!takesMouse()) return;
    hovered_ = true;
    pressed_ = true;
    showLook();
}

void TLinkLabel::mouseUp() {
    if (!pressed_) return;
    pressed_ = false;
    showLook();
    if (hovered_ && takesMouse()) click();
}

LinkLook TLinkLabel::look() const {
    if (!hovered_) return normal_;
    LinkLook shown = hover_;
    if (pressed_) shown.color = pressedColor_;
    return shown;
}

void TLinkLabel::showLook() {
    const LinkLook shown = look();
    if (fontColor() != shown.color) setFontColor(shown.color);
    changed("Look");
}

std::string TLinkLabel::describeValue() const {
    const LinkLook shown = look();
    std::string value = quoteText(caption()) + " link";
    if (shown.bold) value += " bold";
    if (shown.underline) value += " underline";
    value += " color=" + colorToText(shown.color);
    if (pressed_)
        value += " [pressed]";
    else if (hovered_)
        value += " [hover]";
    return value;
}

} // namespace ui
