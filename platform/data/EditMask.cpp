// Laying a value into an edit mask.
#include "platform/data/EditMask.h"

#include "platform/rtl/Utf8.h"

namespace data {

namespace {

bool isMaskChar(char32_t c) {
    switch (c) {
    case U'0':
    case U'9':
    case U'L':
    case U'l':
    case U'A':
    case U'a':
    case U'C':
    case U'c':
    case U'#':
        return true;
    default:
        return false;
    }
}

struct MaskParts {
    std::u32string mask;
    bool saveLiterals = true;
    char32_t blank = U'_';
};

// Splits "mask;save;blank" at the last two unescaped semicolons.
MaskParts splitMask(std::string_view editMask) {
    std::u32string all = rtl::utf8::decode(editMask);
    MaskParts parts;
    std::size_t end = all.size();
    std::size_t semis[2];
    int found = 0;
    for (std::size_t i = all.size(); i-- > 0 && found < 2;) {
        bool escaped = i > 0 && all[i - 1] == U'\\';
        if (all[i] == U';' && !escaped) semis[found++] = i;
    }
    if (found == 2) {
        std::u32string blank = all.substr(semis[0] + 1);
        if (!blank.empty()) parts.blank = blank[0];
        parts.saveLiterals = all.substr(semis[1] + 1, semis[0] - semis[1] - 1) != U"0";
        end = semis[1];
    } else if (found == 1) {
        parts.saveLiterals = all.substr(semis[0] + 1) != U"0";
        end = semis[0];
    }
    parts.mask = all.substr(0, end);
    return parts;
}

} // namespace

std::string FormatMaskText(std::string_view editMask, std::string_view value) {
    MaskParts parts = splitMask(editMask);
    std::u32string text = rtl::utf8::decode(value);
    std::u32string out;
    std::size_t v = 0;
    int caseMode = 0; // 1 upper, -1 lower
    for (std::size_t i = 0; i < parts.mask.size(); ++i) {
        char32_t m = parts.mask[i];
        if (m == U'>' || m == U'<') {
            if (m == U'<' && i + 1 < parts.mask.size() && parts.mask[i + 1] == U'>') {
                caseMode = 0;
                ++i;
            } else {
                caseMode = m == U'>' ? 1 : -1;
            }
            continue;
        }
        if (m == U'!') continue;
        bool literal = !isMaskChar(m);
        if (m == U'\\' && i + 1 < parts.mask.size()) {
            m = parts.mask[++i];
            literal = true;
        }
        if (literal) {
            out += m;
            if (parts.saveLiterals && v < text.size()) ++v;
            continue;
        }
        if (v < text.size()) {
            char32_t c = text[v++];
            out += caseMode > 0 ? rtl::utf8::upper(c) : caseMode < 0 ? rtl::utf8::lower(c) : c;
        } else {
            out += parts.blank;
        }
    }
    return rtl::utf8::encode(out);
}

} // namespace data
