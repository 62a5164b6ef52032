// The process's screen object.
#include "platform/ui/Screen.h"

namespace ui {

void TScreen::setCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    if (OnCursorChange) OnCursorChange(cursor_);
}

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

} // namespace ui
