// Decimal division, rounding, cutting and the other number functions, as SQL.
#include "FunctionDb.h"

#include <gtest/gtest.h>

namespace {

using testing_functions::FunctionDb;
using testing_functions::SqlCase;

TEST(NumberFunctions, DividesAsDecimals) {
    const SqlCase cases[] = {
        {"integers give a decimal", "ora_div(15*33, 100)", "4.95"},
        {"exact integer quotient stays integer", "ora_div(10, 2)", "5"},
        {"whole quotient of reals is an integer", "ora_div(7.5, 2.5)", "3"},
        {"decimal quotient of decimals", "ora_div(1.21, 1.1)", "1.1"},
        {"whole decimal quotient of decimals", "ora_div(0.3, 0.1)", "3"},
        {"decimal quotient of a product", "ora_div(1234.5 * 3, 100)", "37.035"},
        {"repeating quotient", "ora_div(1, 3)", "0.3333333333333333"},
        {"negative", "ora_div(-7, 2)", "-3.5"},
        {"text operands", "ora_div('10', '4')", "2.5"},
        {"null operand", "ora_div(NULL, 0)", "NULL"},
        {"by integer zero", "ora_div(1, 0)", "error: ORA-01476: divisor is equal to zero"},
        {"by real zero", "ora_div(1.5, 0.0)", "error: ORA-01476: divisor is equal to zero"},
        {"text that is no number", "ora_div('abc', 2)", "error: ORA-01722: invalid number"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

TEST(NumberFunctions, AddsSubtractsAndMultipliesAsDecimals) {
    const SqlCase cases[] = {
        {"a product that binary makes 114.99999999999999", "ora_mul(1.15, 100)", "115"},
        {"a sum that binary makes 0.30000000000000004", "ora_add(0.1, 0.2)", "0.3"},
        {"a difference that binary makes 0.19999999999999998", "ora_sub(0.3, 0.1)", "0.2"},
        {"a product of decimals", "ora_mul(1.1, 1.1)", "1.21"},
        {"negative operands", "ora_mul(-0.1, 3)", "-0.3"},
        {"integers stay integers", "ora_add(2, 3) || '/' || typeof(ora_mul(4, 5))", "'5/integer'"},
        {"an integer sum past 64 bits", "ora_add(9223372036854775807, 9223372036854775807)",
         "18446744073709552000.0"},
        {"an integer product past 64 bits stays exact in decimal",
         "ora_mul(4294967296, 4294967296) = 18446744073709551616.0", "1"},
        {"magnitudes too far apart for an exact sum", "ora_add(1e-30, 1e30)",
         "1000000000000000000000000000000.0"},
        {"text operands", "ora_add('1,5', '2.25')", "3.75"},
        {"a null operand", "ora_sub(NULL, 1)", "NULL"},
        {"an empty text is null", "ora_mul('', 1)", "NULL"},
        {"text that is no number", "ora_add('x', 1)", "error: ORA-01722: invalid number"},
        {"overflow", "ora_mul(1e200, 1e200)", "error: ORA-01426: numeric overflow"},
        {"text beyond the range", "ora_add('1e400', 1)", "error: ORA-01426: numeric overflow"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

TEST(NumberFunctions, RoundsHalfAwayAndCutsOnDecimalDigits) {
    const SqlCase cases[] = {
        {"half away on the decimal value", "ora_round(2.675, 2)", "2.68"},
        {"negative half", "ora_round(-2.5)", "-3"},
        {"positive half", "ora_round(0.5)", "1"},
        {"to tens", "ora_round(155, -1)", "160"},
        {"integer stays", "ora_round(7, 2)", "7"},
        {"to whole gives an integer", "ora_round(2.4)", "2"},
        {"text number", "ora_round('2.5')", "3"},
        {"null digits", "ora_round(1.5, NULL)", "NULL"},
        {"cut keeps the decimal digits", "ora_trunc(0.57, 2)", "0.57"},
        {"cut decimals", "ora_trunc(2.679, 2)", "2.67"},
        {"cut negative", "ora_trunc(-2.679, 2)", "-2.67"},
        {"cut to hundreds", "ora_trunc(1234.5, -2)", "1200"},
        {"cut to whole", "ora_trunc(-4.7)", "-4"},
        {"cut text number", "ora_trunc('4.7')", "4"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

TEST(NumberFunctions, ArithmeticFunctions) {
    const SqlCase cases[] = {
        {"mod has the dividend's sign", "ora_mod(-7, 3)", "-1"},
        {"mod by a negative", "ora_mod(7, -3)", "1"},
        {"mod by zero is the dividend", "ora_mod(5, 0)", "5"},
        {"mod of decimals", "ora_mod(10.5, 3)", "1.5"},
        {"mod exact in decimals", "ora_mod(5.3, 0.1)", "0"},
        {"abs", "ora_abs(-4.5)", "4.5"},
        {"abs of text with blanks", "ora_abs(' -3 ')", "3"},
        {"abs of text with a decimal comma", "ora_abs('4,5')", "4.5"},
        {"sign", "ora_sign(-0.1)", "-1"},
        {"sign of zero", "ora_sign(0)", "0"},
        {"floor", "ora_floor(-1.5)", "-2"},
        {"ceil", "ora_ceil(1.2)", "2"},
        {"power", "ora_power(2, 10)", "1024"},
        {"power fraction", "ora_power(4, 0.5)", "2"},
        {"power out of range", "ora_power(-8, 0.5)", "error: ORA-01428: argument '-8' is out of range"},
        {"sqrt", "ora_sqrt(2.25)", "1.5"},
        {"sqrt of a negative", "ora_sqrt(-1)", "error: ORA-01428: argument '-1' is out of range"},
        {"null", "ora_abs(NULL)", "NULL"},
        {"text that is no number", "ora_abs('12a')", "error: ORA-01722: invalid number"},
        {"text with two separators", "ora_floor('1.234,5')", "error: ORA-01722: invalid number"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

} // namespace
