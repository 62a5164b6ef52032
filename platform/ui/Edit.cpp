// Editing the text of edits and memos as typing does.
#include "platform/ui/Edit.h"

#include "platform/rtl/Utf8.h"
#include "platform/ui/Describe.h"

#include <algorithm>

namespace ui {

namespace utf8 = rtl::utf8;

TCustomEdit::TCustomEdit() {
    setTabStop(true);
    setColor(clWindow);
}

void TCustomEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    changed("ReadOnly");
}

void TCustomEdit::setCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    if (charCase == TEditCharCase::ecUpperCase) setText(utf8::upper(text()));
    if (charCase == TEditCharCase::ecLowerCase) setText(utf8::lower(text()));
}

std::u32string TCustomEdit::chars() const {
    return utf8::decode(text_);
}

void TCustomEdit::setSelStart(int start) {
    selStart_ = std::clamp(start, 0, static_cast<int>(chars().size()));
    selLength_ = 0;
}

void TCustomEdit::setSelLength(int length) {
    selLength_ = std::clamp(length, 0, static_cast<int>(chars().size()) - selStart_);
}

void TCustomEdit::selectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(chars().size());
}

std::string TCustomEdit::selText() const {
    return utf8::encode(
        chars().substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void TCustomEdit::setSelText(std::string_view text) {
    replaceSelection(utf8::decode(text));
}

void TCustomEdit::replaceSelection(std::u32string_view with) {
    std::u32string all = chars();
    auto start = static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(all.size())));
    auto length = std::min(static_cast<std::size_t>(selLength_), all.size() - start);
    all.replace(start, length, with);
    const int caret = static_cast<int>(start + with.size());
    setText(utf8::encode(all));
    selStart_ = std::min(caret, static_cast<int>(chars().size()));
    selLength_ = 0;
}

void TCustomEdit::textChanged() {
    const int size = static_cast<int>(chars().size());
    selStart_ = std::min(selStart_, size);
    selLength_ = std::min(selLength_, size - selStart_);
    notifyLinkChanged();
    if (OnChange) OnChange(this);
}

void TCustomEdit::doEnter() {
    if (autoSelect_) selectAll();
    TWinControl::doEnter();
}

void TCustomEdit::typeChar(char32_t ch) {
    if (charCase_ == TEditCharCase::ecUpperCase) ch = utf8::upper(ch);
    if (charCase_ == TEditCharCase::ecLowerCase) ch = utf8::lower(ch);
    if (maxLength_ > 0 && static_cast<int>(chars().size()) - selLength_ >= maxLength_) return;
    modified_ = true;
    const char32_t one[1] = {ch};
    replaceSelection(std::u32string_view(one, 1));
}

void TCustomEdit::deleteChar(bool backward) {
    if (selLength_ == 0) {
        const int size = static_cast<int>(chars().size());
        if (backward) {
            if (selStart_ == 0) return;
            --selStart_;
        } else if (selStart_ >= size) {
            return;
        }
        selLength_ = 1;
    }
    modified_ = true;
    replaceSelection(U"");
}

void TCustomEdit::defaultKeyDown(Key& key, ShiftState shift) {
    const int size = static_cast<int>(chars().size());
    switch (key) {
    case VK_DELETE:
        if (shift.none() && userCanModify()) deleteChar(false);
        break;
    case VK_HOME:
        setSelStart(0);
        break;
    case VK_END:
        setSelStart(size);
        break;
    case VK_LEFT:
        setSelStart(selLength_ > 0 ? selStart_ : selStart_ - 1);
        break;
    case VK_RIGHT:
        setSelStart(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1);
        break;
    case 'A': // Ctrl+A selects the whole text: what is typed next replaces it
        if (shift.ctrl && !shift.alt && !shift.shift) selectAll();
        break;
    default:
        break;
    }
}

void TCustomEdit::defaultKeyPress(char32_t& ch) {
    if (ch == 8) {
        if (userCanModify()) deleteChar(true);
        return;
    }
    if (ch < 32) return; // Enter, Esc, Tab and other control characters type nothing here
    if (!acceptChar(ch) || !userCanModify()) return;
    typeChar(ch);
}

std::string TCustomEdit::describeValue() const {
    if (passwordChar_ != 0 && !text_.empty())
        return quoteText(utf8::repeat(passwordChar_, static_cast<long long>(chars().size())));
    return quoteText(text_);
}

std::vector<std::string> TCustomMemo::lines() const {
    std::vector<std::string> result;
    const std::string all = text();
    if (all.empty()) return result;
    std::string line;
    for (std::size_t i = 0; i < all.size(); ++i) {
        char c = all[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
            result.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) result.push_back(line);
    return result;
}

void TCustomMemo::setLines(const std::vector<std::string>& lines) {
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) all += "\r\n";
        all += lines[i];
    }
    setText(all);
}

void TCustomMemo::addLine(std::string_view line) {
    std::vector<std::string> current = lines();
    current.emplace_back(line);
    setLines(current);
}

void TCustomMemo::setLinesText(std::string_view text) {
    std::vector<std::string> split;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            split.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) split.push_back(line);
    setLines(split);
}

bool TCustomMemo::wantsKey(Key key, ShiftState shift) const {
    if (key == VK_RETURN && shift.none()) return wantReturns_;
    if (key == VK_TAB && !shift.ctrl && !shift.alt) return wantTabs_;
    return false;
}

void TCustomMemo::doEnter() {
    // A multi-line edit selects nothing on entry; the caret goes to the end.
    setSelStart(static_cast<int>(chars().size()));
    TWinControl::doEnter();
}

void TCustomMemo::defaultKeyPress(char32_t& ch) {
    if ((ch == 13 && wantReturns_) || (ch == 9 && wantTabs_)) {
        if (!userCanModify()) return;
        setModified(true);
        replaceSelection(ch == 13 ? std::u32string_view(U"\r\n") : std::u32string_view(U"\t"));
        return;
    }
    TCustomEdit::defaultKeyPress(ch);
}

} // namespace ui
