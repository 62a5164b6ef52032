// Shortcut packing and the key names used in shortcut texts.
#include "platform/ui/Keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace ui {

namespace {

struct KeyName {
    Key key;
    const char* name;
};

constexpr std::array<KeyName, 20> keyNames{{
    {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},      {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},  {VK_NEXT, "PgDn"},    {VK_END, "End"},      {VK_HOME, "Home"},  {VK_LEFT, "Left"},
    {VK_UP, "Up"},       {VK_RIGHT, "Right"},  {VK_DOWN, "Down"},    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
    {VK_SHIFT, "Shift"}, {VK_CONTROL, "Ctrl"}, {VK_MENU, "Alt"},     {VK_F1, "F1"},      {VK_F12, "F12"},
}};

std::string keyName(Key key) {
    for (const auto& entry : keyNames)
        if (entry.key == key) return entry.name;
    if (key >= VK_F1 && key <= VK_F1 + 23) return "F" + std::to_string(key - VK_F1 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    return {};
}

bool sameTextKeys(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Key keyFromName(std::string_view name) {
    for (const auto& entry : keyNames)
        if (sameTextKeys(entry.name, name)) return entry.key;
    if (sameTextKeys(name, "Escape")) return VK_ESCAPE;
    if (sameTextKeys(name, "Return")) return VK_RETURN;
    if (sameTextKeys(name, "Delete")) return VK_DELETE;
    if (sameTextKeys(name, "Insert")) return VK_INSERT;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<Key>(std::toupper(static_cast<unsigned char>(name[0])));
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 24) return static_cast<Key>(VK_F1 + number - 1);
    }
    return 0;
}

} // namespace

TShortCut shortCut(Key key, ShiftState shift) {
    TShortCut result = static_cast<TShortCut>(key & 0xFF);
    if (shift.shift) result |= scShift;
    if (shift.ctrl) result |= scCtrl;
    if (shift.alt) result |= scAlt;
    return result;
}

Key shortCutKey(TShortCut shortCut) {
    return static_cast<Key>(shortCut & 0xFF);
}

ShiftState shortCutShift(TShortCut shortCut) {
    return {(shortCut & scShift) != 0, (shortCut & scCtrl) != 0, (shortCut & scAlt) != 0};
}

std::string shortCutToText(TShortCut value) {
    std::string name = keyName(shortCutKey(value));
    if (name.empty()) return {};
    std::string text;
    if (value & scShift) text += "Shift+";
    if (value & scCtrl) text += "Ctrl+";
    if (value & scAlt) text += "Alt+";
    return text + name;
}

TShortCut textToShortCut(std::string_view text) {
    ShiftState shift;
    while (true) {
        auto plus = text.find('+');
        if (plus == std::string_view::npos || plus == 0 || plus + 1 == text.size()) break;
        std::string_view modifier = text.substr(0, plus);
        if (sameTextKeys(modifier, "Shift"))
            shift.shift = true;
        else if (sameTextKeys(modifier, "Ctrl"))
            shift.ctrl = true;
        else if (sameTextKeys(modifier, "Alt"))
            shift.alt = true;
        else
            return 0;
        text.remove_prefix(plus + 1);
    }
    Key key = keyFromName(text);
    return key == 0 ? 0 : shortCut(key, shift);
}

char32_t keyChar(Key key, ShiftState shift) {
    if (shift.alt || shift.ctrl) return 0;
    switch (key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_BACK:
    case VK_TAB:
    case VK_SPACE:
        return key;
    default:
        break;
    }
    if (key >= 'A' && key <= 'Z') return shift.shift ? key : key - 'A' + 'a';
    if (key >= '0' && key <= '9' && !shift.shift) return key;
    return 0;
}

} // namespace ui
