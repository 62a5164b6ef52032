// Character-counted UTF-8 routines.
#include "platform/rtl/Utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl::utf8;

TEST(Utf8, CountsAndCopiesCharacters) {
    EXPECT_EQ(length("Emissão"), 7u);
    EXPECT_EQ(length("\xff\xfe"), 2u); // invalid bytes count one each
    EXPECT_EQ(copy("Página", 2, 3), "ági");
    EXPECT_EQ(copy("Página", 0, 2), "P");
    EXPECT_EQ(copy("Página", 5, 99), "na");
    EXPECT_EQ(copy("Página", 9, 1), "");
    EXPECT_EQ(padLeft("ção", 5), "  ção");
    EXPECT_EQ(padRight("ção", 5, U'.'), "ção..");
    EXPECT_EQ(repeat(U'é', 3), "ééé");
    EXPECT_EQ(repeat(U'x', -1), "");
}

TEST(Utf8, TrimsControlCharactersAndBlanks) {
    EXPECT_EQ(trim("\t \r\nAção \x01"), "Ação");
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a \n"), "  a");
}

TEST(Utf8, CasesAccentedLetters) {
    EXPECT_EQ(upper("ação são joão çÿ"), "AÇÃO SÃO JOÃO ÇŸ");
    EXPECT_EQ(lower("AÇÃO ÉÊÍÓÔÕÚÜ ÑŸ"), "ação éêíóôõúü ñÿ");
    EXPECT_EQ(upper("÷"), "÷");
    EXPECT_EQ(decode(encode(U"\U0001F600a")), U"\U0001F600a");
}

} // namespace
