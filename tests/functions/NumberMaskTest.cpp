// Number masks written and read directly, and TO_CHAR / TO_NUMBER of numbers as SQL.
#include "FunctionDb.h"

#include "platform/data/sqlite/functions/NumberMask.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using db::ora::formatNumber;
using db::ora::NumericChars;
using testing_functions::FunctionDb;
using testing_functions::SqlCase;

struct MaskCase {
    const char* name;
    double value;
    const char* mask;
    std::string expected;
};

TEST(NumberMask, WritesNumbersAsOracleMasksDo) {
    const MaskCase cases[] = {
        {"sign position before leading zeros", 5, "09", " 05"},
        {"negative in the sign position", -5, "09", "-05"},
        {"two zeros", 7, "00", " 07"},
        {"four zeros", 42, "0000", " 0042"},
        {"nines pad with blanks", 5, "999", "   5"},
        {"zero shows one digit", 0, "999", "   0"},
        {"sign floats to the first digit", -12, "999", " -12"},
        {"too wide", 1000, "999", "####"},
        {"too wide once rounded", 99.996, "90D00", "######"},
        {"decimal comma of the server", 0.5, "990D00", "   0,50"},
        {"rounds half away on decimals", 2.675, "990D00", "   2,68"},
        {"nines leave no zero before the point", 0.5, "999D99", "    ,50"},
        {"FM with groups", 1234567.891, "FM999G999G990D00", "1.234.567,89"},
        {"FM zero", 0, "FM999G999G990D00", "0,00"},
        {"FM negative", -1234.5, "FM999G999G990D00", "-1.234,50"},
        {"unused groups are blanks", 12.5, "999G999G990D000", std::string(10, ' ') + "12,500"},
        {"groups between digits", 1234567.5, "999G999G990D000", "   1.234.567,500"},
        {"FM four decimals", 3.14159, "FM990D0000", "3,1416"},
        {"FM drops zeros of nines after the point", 1234.5, "fm9G999G999G999D99", "1.234,5"},
        {"FM keeps the point of a whole number", 1234, "fm9G999G999G999D99", "1.234,"},
        {"literal point", 1234.5, "FM9999999999999990.00", "1234.50"},
        {"FM zeros", 7, "fm000", "007"},
        {"leading S", 5, "S999", "  +5"},
        {"trailing MI", -5, "999MI", "  5-"},
        {"PR brackets", -5, "999PR", "  <5>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.name << ": " << c.mask;
    EXPECT_EQ(formatNumber(1234.5, "FM9G999D00", NumericChars{'.', ','}), "1,234.50");
    EXPECT_THROW(formatNumber(1, "99X"), rtl::DatabaseError);
}

TEST(NumberMask, ReadsNumbersAndNlsArguments) {
    EXPECT_DOUBLE_EQ(db::ora::parseNumberMask("1.234,56", "9G999D99"), 1234.56);
    EXPECT_DOUBLE_EQ(db::ora::parseNumberMask(" -12,5 ", "990D0"), -12.5);
    EXPECT_DOUBLE_EQ(db::ora::parseNumberMask("1,234.5", "9,999.9"), 1234.5);
    EXPECT_THROW(db::ora::parseNumberMask("12,5", "99"), rtl::DatabaseError);
    EXPECT_THROW(db::ora::parseNumberMask("123", "99"), rtl::DatabaseError);

    const NumericChars plain = db::ora::parseNumericChars("NLS_NUMERIC_CHARACTERS=,.");
    EXPECT_EQ(std::string() + plain.decimal + plain.group, ",.");
    const NumericChars quoted = db::ora::parseNumericChars("nls_numeric_characters = '.,'");
    EXPECT_EQ(std::string() + quoted.decimal + quoted.group, ".,");
    EXPECT_THROW(db::ora::parseNumericChars("NLS_CURRENCY=R$"), rtl::DatabaseError);
    EXPECT_THROW(db::ora::parseNumericChars("NLS_NUMERIC_CHARACTERS=.."), rtl::DatabaseError);
}

TEST(NumberMask, ToCharAndToNumberInSql) {
    const SqlCase cases[] = {
        {"number without mask", "ora_to_char(5.0)", "'5'"},
        {"real without mask", "ora_to_char(4.95)", "'4.95'"},
        {"text without mask", "ora_to_char('abc')", "'abc'"},
        {"null", "ora_to_char(NULL)", "NULL"},
        {"company code in parentheses", "ora_concat(ora_concat('(', ora_to_char(5, '09')), ') ')",
         "'( 05) '"},
        {"nls argument", "ora_to_char(1234.5, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS=,.')",
         "'1.234,50'"},
        {"nls argument quoted", "ora_to_char(1234.5, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS = ''.,''')",
         "'1,234.50'"},
        {"bad nls argument", "ora_to_char(1, '9', 'NLS_CURRENCY=R$')",
         "error: ORA-12702: invalid NLS parameter string used in SQL function"},
        {"text number with a mask", "ora_to_char('7', 'fm000')", "'007'"},
        {"text that is no number with a mask", "ora_to_char('x', '999')", "error: ORA-01722: invalid number"},
        {"bad mask", "ora_to_char(1, '9Z9')", "error: ORA-01481: invalid number format model"},
        {"to_number of digits", "ora_to_number('123')", "123"},
        {"to_number with a point", "ora_to_number('4.95')", "4.95"},
        {"to_number with the only separator a comma", "ora_to_number('4,95')", "4.95"},
        {"to_number with both separators", "ora_to_number('1.234,5')", "error: ORA-01722: invalid number"},
        {"to_number of letters", "ora_to_number('12x')", "error: ORA-01722: invalid number"},
        {"to_number of empty text", "ora_to_number('')", "NULL"},
        {"to_number of joined numbers", "ora_to_number(ora_concat(2024, 15))", "202415"},
        {"to_number of a number", "ora_to_number(7.5)", "7.5"},
        {"to_number with a mask", "ora_to_number('1.234,56', '9G999D99')", "1234.56"},
        {"to_number too wide for the mask", "ora_to_number('12345', '999')",
         "error: ORA-01722: invalid number"},
        {"implicit number of a client's text", "ora_implicit_number('4,95')", "4.95"},
        {"implicit number of a number", "ora_implicit_number(12)", "12"},
        {"implicit number of empty text", "ora_implicit_number('')", "NULL"},
        {"implicit number of letters", "ora_implicit_number('abc')", "error: ORA-01722: invalid number"},
        {"implicit date of a client's text", "ora_implicit_date('15/12/2026')", "46371.0"},
        {"implicit date with time", "ora_implicit_date('15/12/2026 18:00:00')", "46371.75"},
        {"implicit date of a day count", "ora_implicit_date(46371.5)", "46371.5"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

} // namespace
