// The text a person edits in a one-line box: characters, caret and selection, typing and deleting.
// Shared by the controls that edit text without being framework edits (combo boxes, the editors).
#pragma once

#include <string>
#include <string_view>

namespace ui {

class TextBuffer {
public:
    std::string text() const;
    void setText(std::string_view text); // caret to the end, nothing selected
    void selectAll();
    // Whether the whole (non-empty) text is selected: what is typed next replaces it.
    bool allSelected() const { return selLength_ > 0 && selLength_ == chars_.size(); }
    void caretToEnd();
    // Replaces the selection with `ch` (or deletes before / after the caret); false when nothing
    // changed.
    bool type(char32_t ch);
    bool erase(bool backward);
    // Caret moves: Home, End, Left, Right keys.
    void move(int key);
    std::size_t length() const { return chars_.size(); }

private:
    std::u32string chars_;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
};

} // namespace ui
