// Tokenizer of Oracle statement texts.
#include "platform/data/sqlite/dialect/Lexer.h"

#include "platform/rtl/Error.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace db::dialect {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_' || c == '$' || c == '#';
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// "PRG# 8159", "PROG# 7314", "PRG #7313": PRG or PROG, optional blanks, '#'.
bool isProgramComment(std::string_view body) {
    std::size_t i = 0;
    while (i < body.size() && (body[i] == ' ' || body[i] == '\t'))
        ++i;
    const auto word = upper(body.substr(i, 4));
    if (word.starts_with("PROG"))
        i += 4;
    else if (word.starts_with("PRG"))
        i += 3;
    else
        return false;
    while (i < body.size() && body[i] == ' ')
        ++i;
    return i < body.size() && body[i] == '#';
}

[[noreturn]] void fail(const std::string& what, int line) {
    throw rtl::DatabaseError(what + " at line " + std::to_string(line));
}

// Length of the UTF-8 sequence that starts at s[i], or 0 when it is not a valid one (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// A statement is UTF-8 text without NUL characters: a NUL would end the text early for SQLite and
// hide what follows it, and invalid bytes would reach names and literals unread.
void checkStatementText(std::string_view s) {
    int line = 1;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\0') fail("NUL character in the statement (byte " + std::to_string(i + 1) + ")", line);
        if (s[i] == '\n') ++line;
        const std::size_t length = utf8SequenceLength(s, i);
        if (length == 0) fail("invalid UTF-8 in the statement (byte " + std::to_string(i + 1) + ")", line);
        i += length;
    }
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    Lexed run() {
        checkStatementText(s_);
        while (skipBlanksAndComments())
            token();
        out_.tokens.push_back(Token{TokenKind::End, {}, s_.substr(s_.size()), line_});
        return std::move(out_);
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
    Lexed out_;

    char at(std::size_t k) const { return k < s_.size() ? s_[k] : '\0'; }

    // Skips blanks and comments; false at the end of the text.
    bool skipBlanksAndComments() {
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
            } else if (static_cast<unsigned char>(c) <= ' ') {
                ++i_;
            } else if (c == '-' && at(i_ + 1) == '-') {
                while (i_ < s_.size() && s_[i_] != '\n')
                    ++i_;
            } else if (c == '/' && at(i_ + 1) == '*') {
                blockComment();
            } else {
                return true;
            }
        }
        return false;
    }

    void blockComment() {
        const int startLine = line_;
        const auto end = s_.find("*/", i_ + 2);
        if (end == std::string_view::npos) fail("unterminated comment", startLine);
        const auto body = s_.substr(i_ + 2, end - i_ - 2);
        for (char c : body)
            if (c == '\n') ++line_;
        if (out_.programComment.empty() && isProgramComment(body))
            out_.programComment = std::string(s_.substr(i_, end + 2 - i_));
        i_ = end + 2;
    }

    void push(TokenKind kind, std::string text, std::size_t start, int line) {
        out_.tokens.push_back(Token{kind, std::move(text), s_.substr(start, i_ - start), line});
    }

    bool previousEndsOperand() const {
        if (out_.tokens.empty()) return false;
        const auto& t = out_.tokens.back();
        return t.kind == TokenKind::Word || t.kind == TokenKind::Quoted || t.isSymbol(")");
    }

    void token() {
        const std::size_t start = i_;
        const char c = s_[i_];
        const char n = at(i_ + 1);
        if ((c == 'N' || c == 'n') && n == '\'') {
            ++i_;
            return stringLiteral(start);
        }
        if (isLetter(c)) {
            while (i_ < s_.size() && isNameChar(s_[i_]))
                ++i_;
            return push(TokenKind::Word, upper(s_.substr(start, i_ - start)), start, line_);
        }
        if (isDigit(c) || (c == '.' && isDigit(n) && !previousEndsOperand())) return number(start);
        if (c == '\'') return stringLiteral(start);
        if (c == '"') return quotedName(start);
        if (c == ':') return colon(start);
        symbol(start);
    }

    void number(std::size_t start) {
        while (isDigit(at(i_)))
            ++i_;
        if (at(i_) == '.' && at(i_ + 1) != '.') {
            ++i_;
            while (isDigit(at(i_)))
                ++i_;
        }
        if ((at(i_) == 'e' || at(i_) == 'E') &&
            (isDigit(at(i_ + 1)) || ((at(i_ + 1) == '+' || at(i_ + 1) == '-') && isDigit(at(i_ + 2))))) {
            i_ += 2;
            while (isDigit(at(i_)))
                ++i_;
        }
        std::string text(s_.substr(start, i_ - start));
        // Oracle refuses a literal beyond the range of its numbers rather than keep an infinity.
        if (std::isinf(std::strtod(text.c_str(), nullptr)))
            throw rtl::DatabaseError("ORA-01426: numeric overflow at line " + std::to_string(line_), 1426);
        push(TokenKind::Number, std::move(text), start, line_);
    }

    void stringLiteral(std::size_t start) {
        const int startLine = line_;
        std::string value;
        ++i_; // opening quote
        for (;;) {
            if (i_ >= s_.size()) fail("unterminated text literal", startLine);
            const char c = s_[i_++];
            if (c == '\'') {
                if (at(i_) != '\'') break;
                ++i_;
            } else if (c == '\n') {
                ++line_;
            }
            value.push_back(c);
        }
        push(TokenKind::String, std::move(value), start, startLine);
    }

    void quotedName(std::size_t start) {
        const auto end = s_.find('"', i_ + 1);
        if (end == std::string_view::npos) fail("unterminated quoted name", line_);
        const auto name = s_.substr(i_ + 1, end - i_ - 1);
        if (name.empty()) fail("empty quoted name", line_);
        if (name.find('\n') != std::string_view::npos) fail("line break in a quoted name", line_);
        i_ = end + 1;
        push(TokenKind::Quoted, std::string(name), start, line_);
    }

    void colon(std::size_t start) {
        const char n = at(i_ + 1);
        if (n == ':') { // "::" is a literal colon
            i_ += 2;
            return push(TokenKind::Symbol, ":", start, line_);
        }
        if (n == '=') {
            i_ += 2;
            return push(TokenKind::Symbol, ":=", start, line_);
        }
        if (isNameChar(n)) {
            ++i_;
            while (i_ < s_.size() && isNameChar(s_[i_]))
                ++i_;
            return push(TokenKind::Param, upper(s_.substr(start + 1, i_ - start - 1)), start, line_);
        }
        ++i_;
        push(TokenKind::Symbol, ":", start, line_);
    }

    void symbol(std::size_t start) {
        static constexpr std::array<std::string_view, 8> twoChar = {
            "||", "<>", "!=", "^=", "~=", "<=", ">=", "=>"};
        const auto two = s_.substr(i_, 2);
        for (auto t : twoChar) {
            if (two == t) {
                i_ += 2;
                const std::string text = (t == "!=" || t == "^=" || t == "~=") ? "<>" : std::string(t);
                return push(TokenKind::Symbol, text, start, line_);
            }
        }
        const char c = s_[i_];
        static constexpr std::string_view single = "(),.;+-*/=<>%@";
        if (single.find(c) == std::string_view::npos)
            fail("unexpected character '" + std::string(1, c) + "'", line_);
        ++i_;
        push(TokenKind::Symbol, std::string(1, c), start, line_);
    }
};

} // namespace

Lexed tokenize(std::string_view text) {
    return Lexer(text).run();
}

std::string findProgramComment(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            const auto end = text.find(c, i + 1);
            if (end == std::string_view::npos) return {};
            i = end + 1;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            const auto end = text.find('\n', i);
            if (end == std::string_view::npos) return {};
            i = end + 1;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const auto end = text.find("*/", i + 2);
            if (end == std::string_view::npos) return {};
            if (isProgramComment(text.substr(i + 2, end - i - 2)))
                return std::string(text.substr(i, end + 2 - i));
            i = end + 2;
        } else {
            ++i;
        }
    }
    return {};
}

} // namespace db::dialect
