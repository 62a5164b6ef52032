// LIKE and the text functions counted in characters, and WM_CONCAT, as SQL.
#include "FunctionDb.h"

#include <gtest/gtest.h>

namespace {

using testing_functions::FunctionDb;
using testing_functions::SqlCase;

TEST(TextFunctions, LikeIsCaseSensitiveOnCharacters) {
    const SqlCase cases[] = {
        {"case differs", "ora_like('Abc', 'a%')", "0"},
        {"case matches", "ora_like('Abc', 'A%')", "1"},
        {"underscore is one character", "ora_like('ação', 'a_ão')", "1"},
        {"underscore needs a character", "ora_like('ab', 'ab_')", "0"},
        {"percent backtracks", "ora_like('abcabd', '%ab_')", "1"},
        {"percent without match", "ora_like('abcabc', '%abd')", "0"},
        {"whole text must match", "ora_like('abc', 'b')", "0"},
        {"escaped percent is literal", "ora_like('50%', '50\\%', '\\')", "1"},
        {"escaped percent is no wildcard", "ora_like('500', '50\\%', '\\')", "0"},
        {"escaped escape", "ora_like('a\\', 'a\\\\', '\\')", "1"},
        {"number as text", "ora_like(123, '1%')", "1"},
        {"null value", "ora_like(NULL, '%')", "NULL"},
        {"escape before a letter", "ora_like('ab', 'a\\b', '\\')",
         "error: ORA-01424: missing or illegal character following the escape character"},
        {"escape of two characters", "ora_like('a', 'a', 'xy')",
         "error: ORA-01425: escape character must be character string of length 1"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

TEST(TextFunctions, PositionsAndLengthsCountCharacters) {
    const SqlCase cases[] = {
        {"substr", "ora_substr('Emissão', 5, 3)", "'são'"},
        {"substr position 0 is 1", "ora_substr('abc', 0, 2)", "'ab'"},
        {"substr from the end", "ora_substr('abcdef', -3)", "'def'"},
        {"substr from the end with a length", "ora_substr('abcdef', -3, 2)", "'de'"},
        {"substr before the start", "ora_substr('abc', -5)", "NULL"},
        {"substr past the end", "ora_substr('abc', 4)", "NULL"},
        {"substr of no length", "ora_substr('abc', 1, 0)", "NULL"},
        {"substr cuts fractional arguments", "ora_substr('abcdef', 2.9, 2.9)", "'bc'"},
        {"instr", "ora_instr('CORPORATE FLOOR', 'OR')", "2"},
        {"instr second from 3", "ora_instr('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
        {"instr backward", "ora_instr('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
        {"instr in characters", "ora_instr('ação', 'ão')", "3"},
        {"instr not found", "ora_instr('abc', 'x')", "0"},
        {"instr of null", "ora_instr('abc', NULL)", "NULL"},
        {"instr occurrence 0", "ora_instr('abc', 'a', 1, 0)",
         "error: ORA-01428: argument '0' is out of range"},
        {"length in characters", "ora_length('ação')", "4"},
        {"length of empty text", "ora_length('')", "NULL"},
        {"length of a number", "ora_length(12.5)", "4"},
        {"lpad with zeros", "ora_lpad('7', 3, '0')", "'007'"},
        {"lpad with blanks", "ora_lpad('ab', 4)", "'  ab'"},
        {"lpad cuts", "ora_lpad('abcdef', 3)", "'abc'"},
        {"lpad to nothing", "ora_lpad('a', 0)", "NULL"},
        {"rpad repeats the fill", "ora_rpad('a', 6, 'xy')", "'axyxyx'"},
        {"rpad in characters", "ora_rpad('ção', 5, '.')", "'ção..'"},
        {"rpad cuts", "ora_rpad('ação', 2)", "'aç'"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

TEST(TextFunctions, TrimsReplacesAndCases) {
    const SqlCase cases[] = {
        {"ltrim blanks", "ora_ltrim('  a  ')", "'a  '"},
        {"ltrim a set", "ora_ltrim('0012', '0')", "'12'"},
        {"rtrim a set", "ora_rtrim('xxayxy', 'xy')", "'xxa'"},
        {"trim blanks both ends", "ora_trim('  a b  ')", "'a b'"},
        {"trim to nothing is null", "ora_trim('   ')", "NULL"},
        {"replace", "ora_replace('a;;b', ';;', ';')", "'a;b'"},
        {"replace in characters", "ora_replace('ação', 'ç', 'c')", "'acão'"},
        {"replace removes", "ora_replace('a-b-c', '-')", "'abc'"},
        {"replace of a null search", "ora_replace('abc', NULL, 'x')", "'abc'"},
        {"replace down to nothing", "ora_replace('aa', 'a')", "NULL"},
        {"translate", "ora_translate('ação', 'çã', 'ca')", "'acao'"},
        {"translate removes what has no pair", "ora_translate('a-b.c', 'x-.', 'x')", "'abc'"},
        {"upper with accents", "ora_upper('ação')", "'AÇÃO'"},
        {"lower with accents", "ora_lower('ÉDSON')", "'édson'"},
        {"initcap", "ora_initcap('descrição DO produto')", "'Descrição Do Produto'"},
        {"initcap separators", "ora_initcap('joão-josé o''neil 2a')", "'João-José O'Neil 2a'"},
        {"chr of a control", "hex(ora_chr(13))", "'0D'"},
        {"chr of Latin-1", "ora_chr(231)", "'ç'"},
        {"ascii", "ora_ascii('A')", "65"},
        {"ascii of an accent", "ora_ascii('ção')", "231"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

TEST(TextFunctions, WmConcatJoinsNonNullValuesInOrder) {
    FunctionDb db;
    db.exec("CREATE TABLE t(g, k, v);"
            "INSERT INTO t VALUES (1, 3, 'c'), (1, 1, 'a'), (1, 2, NULL), (1, 4, ''), (1, 5, 2.5), (2, 1, "
            "NULL);");
    const SqlCase cases[] = {
        {"values in order", "(SELECT ora_wm_concat(v) FROM (SELECT v FROM t WHERE g = 1 ORDER BY k))",
         "'a,c,2.5'"},
        {"only nulls", "(SELECT ora_wm_concat(v) FROM t WHERE g = 2)", "NULL"},
        {"no rows", "(SELECT ora_wm_concat(v) FROM t WHERE g = 3)", "NULL"},
        {"as the statements use it",
         "(SELECT ora_replace(ora_replace(ora_to_char(ora_wm_concat(v)), ',', ';'), ';;', ';') FROM "
         "(SELECT v FROM t WHERE g = 1 ORDER BY k))",
         "'a;c;2.5'"},
    };
    db.expectAll(cases);
}

} // namespace
