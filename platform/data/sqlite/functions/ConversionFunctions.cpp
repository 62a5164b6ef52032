// TO_CHAR, TO_NUMBER and TO_DATE: the sqlite side of the number and date masks.
#include "platform/data/sqlite/functions/DateMask.h"
#include "platform/data/sqlite/functions/Groups.h"
#include "platform/data/sqlite/functions/NumberMask.h"
#include "platform/data/sqlite/functions/OraError.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Decimal.h"

#include <array>
#include <cctype>

namespace db::ora {
namespace {

NumericChars numericChars(const Call& c, int i) {
    return c.count() > i ? parseNumericChars(c.text(i)) : NumericChars{};
}

// The nls argument of a date conversion may only name the server's own language.
void checkDateLanguage(const Call& c, int i) {
    if (c.count() <= i) return;
    std::string s;
    for (char ch : c.text(i))
        if (ch != ' ' && ch != '\'') s += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (s != "NLS_DATE_LANGUAGE=PORTUGUESE" && s != "NLS_DATE_LANGUAGE=BRAZILIANPORTUGUESE")
        raise(12702, "invalid NLS parameter string used in SQL function");
}

// TO_CHAR(x): numbers in shortest form, text as it is; dates come as numbers too.
// TO_CHAR(x, mask[, nls]): a number mask or a date mask, told apart by the mask.
void toChar(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (c.count() == 1) return c.resultText(c.text(0));
    const std::string mask = c.text(1);
    if (isNumberMask(mask)) return c.resultText(formatNumber(c.real(0), mask, numericChars(c, 2)));
    checkDateLanguage(c, 2);
    c.resultText(formatDate(c.date(0), mask));
}

void toNumber(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (c.count() == 1 || c.isNumeric(0)) return c.resultNumber(c.number(0));
    c.resultNumber(parseNumberMask(c.text(0), c.text(1), numericChars(c, 2)));
}

// TO_DATE(text[, mask[, nls]]). A number with a mask is read as its digits (TO_DATE(20240115,
// 'YYYYMMDD')); a date with no mask goes through the default format, which keeps the day only.
void toDate(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (c.count() == 1) {
        if (c.isNumeric(0)) return c.resultDate(rtl::datePart(c.real(0)));
        return c.resultDate(parseDateDefault(c.text(0), localToday()));
    }
    checkDateLanguage(c, 2);
    c.resultDate(parseDate(c.text(0), c.text(1), localToday()));
}

// Oracle's implicit conversions of a value stored into, or compared with, a NUMBER or DATE column:
// numbers stay as they are, text is read as a number ('.' or ',' as the decimal separator) or by the
// default date formats, the way the client binds numbers and dates as text.
void implicitNumber(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (c.isNumeric(0)) return c.resultArgument(0);
    c.resultNumber(c.number(0));
}

void implicitDate(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (c.isNumeric(0)) return c.resultArgument(0);
    c.resultDate(c.date(0));
}

// A date where text is wanted (TO_CHAR(d), d || ''): the session's date format; text stays as it is.
void dateText(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (!c.isNumeric(0)) return c.resultArgument(0);
    c.resultText(formatDate(c.date(0), kSessionDateFormat));
}

// TO_DATE reads the clock for the year and month a mask leaves out.
constexpr std::array kFunctionsConversionFunctions = {
    FunctionDef{"ora_to_char", 1, toChar},
    FunctionDef{"ora_to_char", 2, toChar},
    FunctionDef{"ora_to_char", 3, toChar},
    FunctionDef{"ora_to_number", 1, toNumber},
    FunctionDef{"ora_to_number", 2, toNumber},
    FunctionDef{"ora_to_number", 3, toNumber},
    FunctionDef{"ora_to_date", 1, toDate, false},
    FunctionDef{"ora_to_date", 2, toDate, false},
    FunctionDef{"ora_to_date", 3, toDate, false},
    FunctionDef{"ora_implicit_number", 1, implicitNumber},
    FunctionDef{"ora_implicit_date", 1, implicitDate, false},
    FunctionDef{"ora_date_text", 1, dateText},
};

} // namespace

std::span<const FunctionDef> conversionFunctions() {
    return kFunctionsConversionFunctions;
}

} // namespace db::ora
