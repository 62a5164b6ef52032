// Joining the lines of a text into one line.
#include "frame/JuntaLinhas.h"

#include <gtest/gtest.h>

namespace {

struct JoinCase {
    const char* name;
    std::string texto;
    std::string esperado;
};

class JuntaLinhasCases : public testing::TestWithParam<JoinCase> {};

TEST_P(JuntaLinhasCases, Joins) {
    EXPECT_EQ(frame::JuntaLinhas(GetParam().texto), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Rotinas, JuntaLinhasCases,
                         testing::Values(JoinCase{"ThreeLinesMiddleWithBlanks", "um\r\n  dois  \r\ntres",
                                                  "um dois tres"},
                                         JoinCase{"EmptyText", "", ""},
                                         JoinCase{"EmptyLineLeavesTwoBlanks", "um\n\ndois", "um  dois"},
                                         JoinCase{"LoneCarriageReturnsAndLineFeeds", "a\rb\nc", "a b c"},
                                         JoinCase{"TrailingBreakIgnored", "a\r\nb\r\n", "a b"},
                                         JoinCase{"TabsAreKept", "\ta\t\nb", "\ta\t b"},
                                         JoinCase{"SingleLineTrimmed", "  só uma  ", "só uma"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
