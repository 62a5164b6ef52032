// The statement scanner behind the parameter list and the comment-only test.
#include "platform/data/SqlText.h"

#include "platform/data/Names.h"
#include "platform/rtl/RecentByText.h"

#include <algorithm>

namespace data {

namespace {

bool isNameChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '#' || u >= 0x80;
}

// Skips a literal, quoted name or comment starting at `i`; returns the position after it, or `i` when
// none starts there.
std::size_t skipInert(std::string_view s, std::size_t i) {
    char c = s[i];
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < s.size()) {
            if (s[j] == c) {
                if (j + 1 < s.size() && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return s.size();
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        std::size_t end = s.find("*/", i + 2);
        return end == std::string_view::npos ? s.size() : end + 2;
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
        std::size_t end = s.find('\n', i + 2);
        return end == std::string_view::npos ? s.size() : end + 1;
    }
    return i;
}

bool isComment(std::string_view s, std::size_t i) {
    return i + 1 < s.size() && ((s[i] == '/' && s[i + 1] == '*') || (s[i] == '-' && s[i + 1] == '-'));
}

// Position of the first character that is neither blank nor in a comment.
std::size_t firstCode(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) <= ' ') {
            ++i;
        } else if (isComment(s, i)) {
            i = skipInert(s, i);
        } else {
            break;
        }
    }
    return i;
}

} // namespace

static std::vector<std::string> scanParameterNames(std::string_view s) {
    std::vector<std::string> names;
    auto addName = [&names](std::string name) {
        if (name.empty()) return;
        bool known =
            std::any_of(names.begin(), names.end(), [&](const std::string& n) { return sameName(n, name); });
        if (!known) names.push_back(std::move(name));
    };
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t after = skipInert(s, i);
        if (after != i) {
            i = after;
            continue;
        }
        if (s[i] != ':') {
            ++i;
            continue;
        }
        if (i + 1 < s.size() && (s[i + 1] == ':' || s[i + 1] == '=')) {
            i += 2;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '"') {
            std::size_t end = s.find('"', i + 2);
            if (end == std::string_view::npos) break;
            addName(std::string(s.substr(i + 2, end - i - 2)));
            i = end + 1;
            continue;
        }
        std::size_t j = i + 1;
        while (j < s.size() && isNameChar(s[j]))
            ++j;
        addName(std::string(s.substr(i + 1, j - i - 1)));
        i = j;
    }
    return names;
}

// Statements are set again and again (a query made for each use, the same text each time): the names
// of the last few texts are kept per thread.
std::vector<std::string> parameterNames(std::string_view s) {
    thread_local rtl::RecentByText<std::vector<std::string>, 16> kept;
    return kept.get(s, scanParameterNames);
}

bool isOnlyComments(std::string_view sql) {
    std::size_t i = firstCode(sql);
    return i >= sql.size();
}

std::string firstWord(std::string_view sql) {
    std::size_t i = firstCode(sql);
    std::size_t j = i;
    while (j < sql.size() && isNameChar(sql[j]))
        ++j;
    return upperName(sql.substr(i, j - i));
}

std::string firstTableAfterFrom(std::string_view s) {
    int depth = 0;
    std::size_t i = 0;
    bool afterFrom = false;
    while (i < s.size()) {
        std::size_t after = skipInert(s, i);
        if (after != i) {
            if (afterFrom && s[i] == '"') return {};
            i = after;
            continue;
        }
        char c = s[i];
        if (c == '(') {
            if (afterFrom) return {};
            ++depth;
            ++i;
        } else if (c == ')') {
            --depth;
            ++i;
        } else if (isNameChar(c) || c == '.') {
            std::size_t j = i;
            while (j < s.size() && (isNameChar(s[j]) || s[j] == '.'))
                ++j;
            std::string word(s.substr(i, j - i));
            if (afterFrom) return isIdentifier(word, true) ? upperName(word) : std::string();
            afterFrom = depth == 0 && sameName(word, "FROM");
            i = j;
        } else {
            if (afterFrom && static_cast<unsigned char>(c) > ' ') return {};
            ++i;
        }
    }
    return {};
}

bool isBlock(std::string_view sql) {
    std::string word = firstWord(sql);
    return word == "BEGIN" || word == "DECLARE";
}

} // namespace data
