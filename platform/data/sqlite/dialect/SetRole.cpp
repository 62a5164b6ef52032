// SET ROLE name IDENTIFIED BY secret, read without the tokenizer so that no error can show the secret.
#include "platform/data/sqlite/dialect/SetRole.h"

#include "platform/rtl/Error.h"

namespace db::dialect {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    void skipBlanks() {
        for (;;) {
            while (i_ < s_.size() && static_cast<unsigned char>(s_[i_]) <= ' ')
                ++i_;
            if (s_.substr(i_, 2) == "--") {
                const auto end = s_.find('\n', i_);
                i_ = end == std::string_view::npos ? s_.size() : end;
            } else if (s_.substr(i_, 2) == "/*") {
                const auto end = s_.find("*/", i_ + 2);
                if (end == std::string_view::npos) malformed();
                i_ = end + 2;
            } else {
                return;
            }
        }
    }

    // A word (letters, digits, _ $ #) or a "quoted" name; upper-cased when unquoted and asked to.
    bool name(std::string& out, bool upperCase) {
        skipBlanks();
        if (i_ < s_.size() && s_[i_] == '"') {
            const auto end = s_.find('"', i_ + 1);
            if (end == std::string_view::npos || end == i_ + 1) malformed();
            out = std::string(s_.substr(i_ + 1, end - i_ - 1));
            i_ = end + 1;
            return true;
        }
        const std::size_t start = i_;
        while (i_ < s_.size() && nameChar(s_[i_]))
            ++i_;
        if (i_ == start) return false;
        out = std::string(s_.substr(start, i_ - start));
        if (upperCase)
            for (auto& c : out)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return true;
    }

    bool word(std::string_view expected) {
        const std::size_t saved = i_;
        std::string w;
        if (name(w, true) && w == expected) return true;
        i_ = saved;
        return false;
    }

    bool atEnd() {
        skipBlanks();
        if (i_ < s_.size() && s_[i_] == ';') {
            ++i_;
            skipBlanks();
        }
        return i_ == s_.size();
    }

    [[noreturn]] static void malformed() { throw rtl::DatabaseError("SET ROLE statement is malformed"); }

private:
    std::string_view s_;
    std::size_t i_ = 0;

    static bool nameChar(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '$' || c == '#';
    }
};

} // namespace

bool isSetRole(std::string_view text) {
    try {
        Reader r(text);
        return r.word("SET") && r.word("ROLE");
    } catch (const rtl::DatabaseError&) {
        return false;
    }
}

void readSetRole(std::string_view text, std::string& role, std::string& password) {
    Reader r(text);
    if (!r.word("SET") || !r.word("ROLE") || !r.name(role, true)) Reader::malformed();
    password.clear();
    if (r.word("IDENTIFIED")) {
        if (!r.word("BY") || !r.name(password, false)) Reader::malformed();
    }
    if (!r.atEnd()) Reader::malformed();
}

} // namespace db::dialect
