// Text layout routines: alignment, repetition, month names, date parts and widening.
#include "frame/Rotinas.h"

#include <gtest/gtest.h>

namespace {

using namespace frame;

struct TextCase {
    const char* name;
    std::string texto;
    long long largura;
    std::string esperado;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class AlinhaDireitaCases : public testing::TestWithParam<TextCase> {};

TEST_P(AlinhaDireitaCases, Aligns) {
    EXPECT_EQ(AlinhaDireita(GetParam().texto, GetParam().largura), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Rotinas, AlinhaDireitaCases,
                         testing::Values(TextCase{"FiveCharactersInEight", "12,50", 8, "   12,50"},
                                         TextCase{"LongerThanWidthComesWhole", "12,50", 3, "12,50"},
                                         TextCase{"BlanksCountedBeforeTrimming", " ab ", 6, "  ab"},
                                         TextCase{"AccentsCountAsOneCharacter", "Março", 7, "  Março"},
                                         TextCase{"TabIsNotABlank", "\tx", 4, "  \tx"},
                                         TextCase{"OnlyBlanks", "   ", 5, "  "},
                                         TextCase{"EmptyText", "", 2, "  "},
                                         TextCase{"NegativeWidth", "ab", -1, "ab"}),
                         [](const auto& info) { return std::string(info.param.name); });

class JustificaTextoCases : public testing::TestWithParam<TextCase> {};

TEST_P(JustificaTextoCases, Widens) {
    EXPECT_EQ(JustificaTexto(GetParam().texto, GetParam().largura), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Rotinas, JustificaTextoCases,
                         testing::Values(TextCase{"ExactWidthUnchanged", "ab cd", 5, "ab cd"},
                                         TextCase{"LongerIsCut", "ação rápida", 6, "ação r"},
                                         TextCase{"SingleWordUnchanged", "palavra", 12, "palavra"},
                                         TextCase{"TwoWordsWidenedByThree", "ab cd", 8, "ab    cd"},
                                         TextCase{"OneExtraBlankPerGap", "a b c d", 10, "a  b  c  d"},
                                         TextCase{"RemainderBeforeWordAfterLastGap", "a b c", 9, "a  b    c"},
                                         TextCase{"TrailingBlankTakesRemainderAtEnd", "ab ", 6, "ab    "},
                                         TextCase{"LeadingBlank", " ab", 5, "   ab"},
                                         TextCase{"CountsCharactersNotBytes", "pé já", 7, "pé   já"},
                                         TextCase{"ZeroWidth", "ab cd", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rotinas, RepeatsCharactersAndTexts) {
    EXPECT_EQ(ReplicaCaractere(U'-', 4), "----");
    EXPECT_EQ(ReplicaCaractere(U'ç', 2), "çç");
    EXPECT_EQ(ReplicaCaractere(U'-', 0), "");
    EXPECT_EQ(ReplicaCaractere(U'-', -3), "");
    EXPECT_EQ(ReplicaTexto("ab", 3), "ababab");
    EXPECT_EQ(ReplicaTexto("ab", 0), "");
    EXPECT_EQ(ReplicaTexto("ab", -2), "");
}

TEST(Rotinas, NamesMonthsInPortuguese) {
    EXPECT_EQ(NomeMes(1), "Janeiro");
    EXPECT_EQ(NomeMes(3), "Março");
    EXPECT_EQ(NomeMes(12), "Dezembro");
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

TEST(Rotinas, DecodesDateAndTime) {
    EXPECT_EQ(DecodificaDataHora(rtl::encodeDate(2024, 2, 29)),
              (TDataHoraDecodificada{2024, 2, 29, 0, 0, 0, 0}));
    EXPECT_EQ(DecodificaDataHora(rtl::encodeDateTime(1999, 12, 31, 23, 59, 58, 999)),
              (TDataHoraDecodificada{1999, 12, 31, 23, 59, 58, 999}));
    EXPECT_EQ(DecodificaDataHora(0), (TDataHoraDecodificada{1899, 12, 30, 0, 0, 0, 0}));
}

TEST(Rotinas, NamesNoWindowsFamilyHere) {
    EXPECT_EQ(NomeSistemaOperacional(), "");
}

} // namespace
