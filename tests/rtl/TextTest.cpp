// Case conversion, comparison, search, replacement and quoting of text.
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCase, AsciiFormsLeaveAccentsAndAnsiFormsChangeThem) {
    EXPECT_EQ(rtl::UpperCase("ação"), "AçãO");
    EXPECT_EQ(rtl::LowerCase("ÁB"), "Áb");
    EXPECT_EQ(rtl::AnsiUpperCase("ação"), "AÇÃO");
    EXPECT_EQ(rtl::AnsiLowerCase("ÉDSON"), "édson");
    EXPECT_TRUE(rtl::SameText("Abc", "aBC"));
    EXPECT_FALSE(rtl::SameText("ação", "AÇÃO"));
    EXPECT_TRUE(rtl::AnsiSameText("ação", "AÇÃO"));
    EXPECT_FALSE(rtl::AnsiSameText("acao", "ação"));
}

struct OrderCase {
    const char* name;
    const char* a;
    const char* b;
    int compareText, ansiCompareStr, ansiCompareText;
};

TEST(TextCase, ComparesOrdinallyOrAsWords) {
    const OrderCase cases[] = {
        {"equal", "abc", "abc", 0, 0, 0},
        {"case only", "abc", "ABC", 0, -1, 0},
        {"prefix first", "ab", "abc", -1, -1, -1},
        {"accent sorts with its letter", "ação", "acre", 1, -1, -1},
        {"accent after the plain letter", "acao", "ação", -1, -1, -1},
        {"accent before the next letter", "á", "b", 1, -1, -1},
        {"case of an accented letter", "Á", "á", -1, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::CompareText(c.a, c.b), c.compareText) << c.name;
        EXPECT_EQ(rtl::AnsiCompareStr(c.a, c.b), c.ansiCompareStr) << c.name;
        EXPECT_EQ(rtl::AnsiCompareText(c.a, c.b), c.ansiCompareText) << c.name;
    }
    EXPECT_LT(rtl::CompareStr("B", "a"), 0);
}

TEST(TextEdit, FindsPositionsInCharacters) {
    EXPECT_EQ(rtl::Pos("ão", "Emissão"), 6);
    EXPECT_EQ(rtl::Pos("", "abc"), 0);
    EXPECT_EQ(rtl::Pos("z", "abc"), 0);
    EXPECT_EQ(rtl::PosEx("a", "banana", 3), 4);
    EXPECT_EQ(rtl::PosEx("a", "banana", 0), 0);
    EXPECT_EQ(rtl::PosEx("a", "banana", 9), 0);
}

struct ReplaceCase {
    const char* name;
    const char* text;
    const char* from;
    const char* to;
    rtl::ReplaceFlags flags;
    const char* expected;
};

TEST(TextEdit, ReplacesFirstOrAllWithOrWithoutCase) {
    using rtl::ReplaceFlags;
    const ReplaceCase cases[] = {
        {"first only", "a-b-c", "-", "+", ReplaceFlags::None, "a+b-c"},
        {"all", "a-b-c", "-", "+", rtl::rfReplaceAll, "a+b+c"},
        {"case matters by default", "ABC abc", "abc", "x", rtl::rfReplaceAll, "ABC x"},
        {"ignoring accented case", "AÇÃO ação", "ação", "x", rtl::rfReplaceAll | rtl::rfIgnoreCase, "x x"},
        {"replacement is not rescanned", "aaa", "a", "aa", rtl::rfReplaceAll, "aaaaaa"},
        {"empty pattern changes nothing", "abc", "", "x", rtl::rfReplaceAll, "abc"},
        {"removal", "1.234.567", ".", "", rtl::rfReplaceAll, "1234567"},
        {"pattern at the end", "abc", "c", "Ç", ReplaceFlags::None, "abÇ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::StringReplace(c.text, c.from, c.to, c.flags), c.expected) << c.name;
}

TEST(TextEdit, QuotesTrimsAndRepeats) {
    EXPECT_EQ(rtl::QuotedStr("d'água"), "'d''água'");
    EXPECT_EQ(rtl::QuotedStr(""), "''");
    EXPECT_EQ(rtl::AnsiQuotedStr("a\"b", '"'), "\"a\"\"b\"");
    EXPECT_EQ(rtl::AnsiDequotedStr("'d''água' x", '\''), "d'água");
    EXPECT_EQ(rtl::AnsiDequotedStr("abc", '\''), "abc");
    EXPECT_EQ(rtl::AnsiDequotedStr("'abc", '\''), "'abc");
    EXPECT_EQ(rtl::Trim("\t ação \n"), "ação");
    EXPECT_EQ(rtl::TrimLeft("  a "), "a ");
    EXPECT_EQ(rtl::TrimRight("  a "), "  a");
    EXPECT_EQ(rtl::StringOfChar(U'-', 3), "---");
}

} // namespace
