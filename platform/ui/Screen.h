// The screen's cursor (the framework's Screen.Cursor): one per process, as there is one screen. A
// front end shows it; tests read it.
#pragma once

#include <functional>

namespace ui {

enum class TCursor { crDefault, crHourGlass, crSQLWait, crHandPoint };

class TScreen {
public:
    TCursor cursor() const { return cursor_; }
    void setCursor(TCursor cursor);

    // The cursor changed (a front end redraws it); it must not raise.
    std::function<void(TCursor)> OnCursorChange;

private:
    TCursor cursor_ = TCursor::crDefault;
};

TScreen& Screen();

// Shows `cursor` while the scope lasts, then the cursor there was before, also when it ends by an
// error.
class CursorScope {
public:
    explicit CursorScope(TCursor cursor) : before_(Screen().cursor()) { Screen().setCursor(cursor); }
    ~CursorScope() { Screen().setCursor(before_); }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

private:
    TCursor before_;
};

} // namespace ui
