// The || operator, LIKE, and the text functions; text in and out is UTF-8 counted in characters.
#include "platform/data/sqlite/functions/Groups.h"
#include "platform/data/sqlite/functions/OraError.h"
#include "platform/data/sqlite/functions/TextOps.h"

#include "platform/rtl/Utf8.h"

#include <array>

namespace db::ora {
namespace {

// || reads null as empty, numbers in shortest form.
void concat(Call& c) {
    c.resultText(c.text(0) + c.text(1));
}

void likeOp(Call& c) {
    if (c.anyNull()) return c.resultNull();
    std::optional<char32_t> escape;
    if (c.count() == 3) {
        const std::u32string e = rtl::utf8::decode(c.text(2));
        if (e.size() != 1) raise(1425, "escape character must be character string of length 1");
        escape = e[0];
    }
    c.resultInteger(like(c.text(0), c.text(1), escape) ? 1 : 0);
}

void substrFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(substr(c.text(0), c.whole(1), c.count() == 3 ? std::optional(c.whole(2)) : std::nullopt));
}

void instrFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultInteger(
        instr(c.text(0), c.text(1), c.count() > 2 ? c.whole(2) : 1, c.count() > 3 ? c.whole(3) : 1));
}

void length(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultInteger(static_cast<std::int64_t>(rtl::utf8::length(c.text(0))));
}

void padded(Call& c, bool left) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(pad(c.text(0), c.whole(1), c.count() == 3 ? c.text(2) : " ", left));
}

void lpad(Call& c) {
    padded(c, true);
}

void rpad(Call& c) {
    padded(c, false);
}

void ltrim(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(trimSet(c.text(0), c.count() == 2 ? c.text(1) : " ", true, false));
}

void rtrim(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(trimSet(c.text(0), c.count() == 2 ? c.text(1) : " ", false, true));
}

// TRIM(s): blanks at both ends.
void trim(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(trimSet(c.text(0), " ", true, true));
}

// REPLACE(s, search[, replacement]): a null search leaves s, a null replacement removes.
void replace(Call& c) {
    if (c.isNull(0)) return c.resultNull();
    if (c.isNull(1)) return c.resultText(c.text(0));
    c.resultText(replaceAll(c.text(0), c.text(1), c.count() == 3 ? c.text(2) : ""));
}

void translateFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(translate(c.text(0), c.text(1), c.text(2)));
}

void upper(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(rtl::utf8::upper(c.text(0)));
}

void lower(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(rtl::utf8::lower(c.text(0)));
}

void initcapFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultText(initcap(c.text(0)));
}

// CHR(n): the character of code n; codes below 256 are the server's Latin-1 characters, which are
// the first Unicode code points.
void chr(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const std::int64_t n = c.whole(0);
    if (n < 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
        raise(1428, "argument '" + c.text(0) + "' is out of range");
    std::string out;
    rtl::utf8::append(out, static_cast<char32_t>(n));
    c.resultText(out);
}

void ascii(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultInteger(static_cast<std::int64_t>(rtl::utf8::decode(c.text(0)).front()));
}

constexpr std::array kFunctionsTextFunctions = {
    FunctionDef{"ora_concat", 2, concat},
    FunctionDef{"ora_like", 2, likeOp},
    FunctionDef{"ora_like", 3, likeOp},
    FunctionDef{"ora_substr", 2, substrFn},
    FunctionDef{"ora_substr", 3, substrFn},
    FunctionDef{"ora_instr", 2, instrFn},
    FunctionDef{"ora_instr", 3, instrFn},
    FunctionDef{"ora_instr", 4, instrFn},
    FunctionDef{"ora_length", 1, length},
    FunctionDef{"ora_lpad", 2, lpad},
    FunctionDef{"ora_lpad", 3, lpad},
    FunctionDef{"ora_rpad", 2, rpad},
    FunctionDef{"ora_rpad", 3, rpad},
    FunctionDef{"ora_ltrim", 1, ltrim},
    FunctionDef{"ora_ltrim", 2, ltrim},
    FunctionDef{"ora_rtrim", 1, rtrim},
    FunctionDef{"ora_rtrim", 2, rtrim},
    FunctionDef{"ora_trim", 1, trim},
    FunctionDef{"ora_replace", 2, replace},
    FunctionDef{"ora_replace", 3, replace},
    FunctionDef{"ora_translate", 3, translateFn},
    FunctionDef{"ora_upper", 1, upper},
    FunctionDef{"ora_lower", 1, lower},
    FunctionDef{"ora_initcap", 1, initcapFn},
    FunctionDef{"ora_chr", 1, chr},
    FunctionDef{"ora_ascii", 1, ascii},
};

} // namespace

std::span<const FunctionDef> textFunctions() {
    return kFunctionsTextFunctions;
}

} // namespace db::ora
