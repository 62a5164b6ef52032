// Nulls, ||, NVL, DECODE and the other choices, as SQL on a database with the functions.
#include "FunctionDb.h"

#include <gtest/gtest.h>

namespace {

using testing_functions::FunctionDb;
using testing_functions::SqlCase;

TEST(ChoiceFunctions, EmptyTextIsNullAndConcatenationReadsNullAsEmpty) {
    const SqlCase cases[] = {
        {"empty text is null to NVL", "ora_nvl('', 'x')", "'x'"},
        {"null text keeps its value", "ora_nvl('a', 'x')", "'a'"},
        {"text || null", "ora_concat('a', NULL)", "'a'"},
        {"null || text", "ora_concat(NULL, 'b')", "'b'"},
        {"null || null", "ora_concat(NULL, NULL)", "NULL"},
        {"empty || empty is null", "ora_concat('', '')", "NULL"},
        {"whole real in shortest form", "ora_concat('v=', 5.0)", "'v=5'"},
        {"real in shortest form with a point", "ora_concat(4.95, '%')", "'4.95%'"},
        {"integers", "ora_concat(12, 34)", "'1234'"},
        {"accented text", "ora_concat('Emis', 'são')", "'Emissão'"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

TEST(ChoiceFunctions, NvlDecodeAndFriends) {
    const SqlCase cases[] = {
        {"nvl keeps a value", "ora_nvl(3, 0)", "3"},
        {"nvl replaces null", "ora_nvl(NULL, 0)", "0"},
        {"nvl2 on null", "ora_nvl2(NULL, 'a', 'b')", "'b'"},
        {"nvl2 on a value", "ora_nvl2(1, 'a', 'b')", "'a'"},
        {"decode matches null to null", "ora_decode(NULL, NULL, 'x', 'y')", "'x'"},
        {"decode matches empty text to null", "ora_decode('', NULL, 'x', 'y')", "'x'"},
        {"decode null against a value", "ora_decode(NULL, 1, 'x', 'y')", "'y'"},
        {"decode second pair", "ora_decode(2, 1, 'a', 2, 'b', 'z')", "'b'"},
        {"decode default", "ora_decode(3, 1, 'a', 2, 'b', 'z')", "'z'"},
        {"decode without default", "ora_decode(3, 1, 'a', 2, 'b')", "NULL"},
        {"decode compares as numbers after a number", "ora_decode('2', 2.0, 'two', 'other')", "'two'"},
        {"decode compares as text after a text", "ora_decode(5, '5.0', 'same', 'other')", "'other'"},
        {"decode compares as the first search that is not null", "ora_decode(2.0, NULL, 'n', '2', 'two')",
         "'two'"},
        {"decode returns the first result's kind", "ora_decode(2, 1, 10, 2, '20')", "20"},
        {"decode text where a number is searched", "ora_decode('x', 1, 'a')",
         "error: ORA-01722: invalid number"},
        {"decode needs three arguments", "ora_decode(1, 2)",
         "error: ORA-00938: not enough arguments for function"},
        {"coalesce skips nulls and empty text", "ora_coalesce(NULL, '', 'c')", "'c'"},
        {"coalesce of nulls", "ora_coalesce(NULL, NULL)", "NULL"},
        {"nullif equal numbers", "ora_nullif(1, 1.0)", "NULL"},
        {"nullif different", "ora_nullif('a', 'b')", "'a'"},
        {"greatest compares numbers", "ora_greatest(3, 10, 2)", "10"},
        {"greatest compares text", "ora_greatest('3', '10', '2')", "'3'"},
        {"greatest is null with a null", "ora_greatest(1, NULL, 3)", "NULL"},
        {"least converts to the first kind", "ora_least(5, '3')", "3"},
        {"least of reals", "ora_least(2.5, 2.25)", "2.25"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

} // namespace
