// The clipboard stand-in: one text, shared by the whole process as the system's clipboard is.
#pragma once

#include <string>

namespace os {

class Clipboard {
public:
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    bool hasText() const { return !text_.empty(); }
    void clear() { text_.clear(); }

private:
    std::string text_;
};

// The process's clipboard.
Clipboard& clipboard();

} // namespace os
