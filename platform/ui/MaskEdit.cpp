// Edit masks: parsing, typing into positions, the text with or without literals, validation.
#include "platform/ui/MaskEdit.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/Utf8.h"

#include <cwctype>

namespace ui {

namespace utf8 = rtl::utf8;

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool required(char32_t kind) {
    return kind == U'0' || kind == U'L' || kind == U'A' || kind == U'C';
}

} // namespace

void TCustomMaskEdit::setEditMask(std::string mask) {
    mask_ = std::move(mask);
    slots_.clear();
    saveLiterals_ = true;
    blank_ = U'_';
    std::u32string all = utf8::decode(mask_);
    std::u32string body = all;
    if (auto first = all.find(U';'); first != std::u32string::npos) {
        body = all.substr(0, first);
        std::u32string rest = all.substr(first + 1);
        auto second = rest.find(U';');
        std::u32string save = rest.substr(0, second);
        saveLiterals_ = save != U"0";
        if (second != std::u32string::npos && second + 1 < rest.size()) blank_ = rest[second + 1];
    }
    int caseMode = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char32_t c = body[i];
        if (c == U'!') continue;
        if (c == U'<' && i + 1 < body.size() && body[i + 1] == U'>') {
            caseMode = 0;
            ++i;
            continue;
        }
        if (c == U'>' || c == U'<') {
            caseMode = c == U'>' ? 1 : -1;
            continue;
        }
        Slot slot;
        slot.caseMode = caseMode;
        if (c == U'\\' && i + 1 < body.size()) {
            slot.literal = body[++i];
        } else if (std::u32string_view(U"09#LlAaCc").find(c) != std::u32string_view::npos) {
            slot.kind = c;
        } else {
            slot.literal = c;
        }
        slots_.push_back(slot);
    }
    show();
}

bool TCustomMaskEdit::fits(const Slot& slot, char32_t ch) const {
    switch (slot.kind) {
    case U'0':
    case U'9':
        return isDigit(ch);
    case U'#':
        return isDigit(ch) || ch == U'+' || ch == U'-';
    case U'L':
    case U'l':
        return isLetter(ch);
    case U'A':
    case U'a':
        return isLetter(ch) || isDigit(ch);
    default:
        return ch >= 32;
    }
}

void TCustomMaskEdit::show() {
    if (!isMasked()) return;
    std::u32string shown;
    for (const Slot& s : slots_)
        shown += s.literal != 0 ? s.literal : s.value != 0 ? s.value : blank_;
    TCustomEdit::setText(utf8::encode(shown));
}

std::string TCustomMaskEdit::text() const {
    if (!isMasked()) return TCustomEdit::text();
    std::u32string out;
    for (const Slot& s : slots_) {
        if (s.literal != 0) {
            if (saveLiterals_) out += s.literal;
        } else {
            out += s.value != 0 ? s.value : U' ';
        }
    }
    return utf8::encode(out);
}

void TCustomMaskEdit::setText(std::string value) {
    if (!isMasked()) {
        TCustomEdit::setText(std::move(value));
        return;
    }
    std::u32string given = utf8::decode(value);
    std::size_t j = 0;
    for (Slot& s : slots_) {
        if (s.literal != 0) {
            if (j < given.size() && given[j] == s.literal) ++j;
            continue;
        }
        s.value = 0;
        if (j >= given.size()) continue;
        char32_t c = given[j++];
        if (c != U' ' && c != blank_ && fits(s, c)) s.value = c;
    }
    show();
}

void TCustomMaskEdit::validateEdit() const {
    for (const Slot& s : slots_)
        if (s.literal == 0 && s.value == 0 && required(s.kind))
            throw rtl::Error("Invalid input value.  Use escape key to abandon changes");
}

void TCustomMaskEdit::doEnter() {
    textOnEnter_ = text();
    setModified(false);
    TCustomEdit::doEnter();
}

void TCustomMaskEdit::doExit() {
    if (isMasked() && modified()) validateEdit();
    TCustomEdit::doExit();
}

void TCustomMaskEdit::defaultKeyPress(char32_t& ch) {
    if (ch == 27 && isMasked() && modified()) {
        setText(textOnEnter_);
        setModified(false);
        selectAll();
        return;
    }
    TCustomEdit::defaultKeyPress(ch);
}

void TCustomMaskEdit::typeChar(char32_t ch) {
    if (!isMasked()) {
        TCustomEdit::typeChar(ch);
        return;
    }
    std::size_t pos = static_cast<std::size_t>(selStart());
    const std::size_t end = pos + static_cast<std::size_t>(selLength());
    while (pos < slots_.size() && slots_[pos].literal != 0)
        ++pos;
    if (pos >= slots_.size() || !fits(slots_[pos], ch)) return;
    for (std::size_t i = static_cast<std::size_t>(selStart()); i < end && i < slots_.size(); ++i)
        slots_[i].value = 0;
    Slot& slot = slots_[pos];
    slot.value = slot.caseMode > 0 ? utf8::upper(ch) : slot.caseMode < 0 ? utf8::lower(ch) : ch;
    setModified(true);
    show();
    std::size_t next = pos + 1;
    while (next < slots_.size() && slots_[next].literal != 0)
        ++next;
    setSelStart(static_cast<int>(next));
}

void TCustomMaskEdit::deleteChar(bool backward) {
    if (!isMasked()) {
        TCustomEdit::deleteChar(backward);
        return;
    }
    std::size_t start = static_cast<std::size_t>(selStart());
    std::size_t end = start + static_cast<std::size_t>(selLength());
    if (start == end) {
        if (backward) {
            if (start == 0) return;
            --start;
            while (start > 0 && slots_[start].literal != 0)
                --start;
        }
        end = start + 1;
    }
    for (std::size_t i = start; i < end && i < slots_.size(); ++i)
        slots_[i].value = 0;
    setModified(true);
    show();
    setSelStart(static_cast<int>(start));
}

} // namespace ui
