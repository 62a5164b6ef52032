// Editing steps of a one-line text.
#include "platform/ui/TextBuffer.h"

#include "platform/rtl/Utf8.h"
#include "platform/ui/Keys.h"

#include <algorithm>

namespace ui {

std::string TextBuffer::text() const {
    return rtl::utf8::encode(chars_);
}

void TextBuffer::setText(std::string_view text) {
    chars_ = rtl::utf8::decode(text);
    caretToEnd();
}

void TextBuffer::selectAll() {
    selStart_ = 0;
    selLength_ = chars_.size();
}

void TextBuffer::caretToEnd() {
    selStart_ = chars_.size();
    selLength_ = 0;
}

bool TextBuffer::type(char32_t ch) {
    chars_.replace(selStart_, selLength_, 1, ch);
    ++selStart_;
    selLength_ = 0;
    return true;
}

bool TextBuffer::erase(bool backward) {
    if (selLength_ == 0) {
        if (backward) {
            if (selStart_ == 0) return false;
            --selStart_;
        } else if (selStart_ >= chars_.size()) {
            return false;
        }
        selLength_ = 1;
    }
    chars_.erase(selStart_, selLength_);
    selLength_ = 0;
    return true;
}

void TextBuffer::move(int key) {
    std::size_t caret = selStart_;
    switch (key) {
    case VK_HOME:
        caret = 0;
        break;
    case VK_END:
        caret = chars_.size();
        break;
    case VK_LEFT:
        caret = selLength_ > 0 ? selStart_ : (caret > 0 ? caret - 1 : 0);
        break;
    case VK_RIGHT:
        caret = selLength_ > 0 ? selStart_ + selLength_ : std::min(caret + 1, chars_.size());
        break;
    default:
        return;
    }
    selStart_ = caret;
    selLength_ = 0;
}

} // namespace ui
