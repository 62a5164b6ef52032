// Writes rendered as page text: positions, the overwrite rule, cutting and wide characters.
#include "DotMatrixFixture.h"

#include "platform/dotmatrix/PageGrid.h"
#include "platform/dotmatrix/PageText.h"
#include "platform/rtl/Utf8.h"

#include <vector>

namespace {

using dotmatrix::renderPage;

struct TextWrite {
    int row, column;
    const char* text;
    dotmatrix::Style style;
};

struct PageCase {
    const char* name;
    std::vector<TextWrite> writes;
    const char* expected;
};

TEST(PageText, RendersWritesOnTheGrid) {
    const PageCase cases[] = {
        {"text at its row and column", {{2, 3, "ABC", 64}}, "\n  ABC\n"},
        {"rows come out in page order", {{3, 1, "C", 64}, {1, 2, "A", 16}}, " A\n\nC\n"},
        {"a later character replaces an earlier one", {{1, 1, "AAAA", 64}, {1, 3, "BB", 64}}, "AABB\n"},
        {"a later write wins whatever its length", {{1, 3, "BB", 64}, {1, 1, "AAAA", 16}}, "AAAA\n"},
        {"a blank erases nothing", {{1, 1, "ABCDEF", 64}, {1, 2, "X  Y", 64}}, "AXCDYF\n"},
        {"a blank text changes nothing", {{1, 1, "ABC", 64}, {1, 1, "   ", 64}}, "ABC\n"},
        {"text past the last column is cut", {{1, 18, "123456", 64}}, "                 123\n"},
        {"accented text counts characters",
         {{1, 1, "Ação", 64}, {1, 5, "É", 64}, {2, 1, "ÇÃO", 64}, {2, 2, "a", 64}},
         "AçãoÉ\nÇaO\n"},
        {"control characters print as blanks",
         {{1, 1, "ABC", 64}, {1, 1, "x\ty", 64}, {2, 1, "a\r\nb", 64}},
         "xBy\na  b\n"},
        {"empty text writes nothing", {{1, 1, "A", 64}, {2, 1, "", 64}}, "A\n"},
        {"the last column takes a character", {{1, 20, "Z", 64}}, "                   Z\n"},
    };
    for (const auto& c : cases) {
        auto rd = dmtest::openComponent(5, 20);
        for (const auto& w : c.writes)
            EXPECT_TRUE(rd->ImpF(w.row, w.column, w.text, w.style)) << c.name;
        EXPECT_EQ(dotmatrix::pageText(renderPage(*rd->job(), 1)), c.expected) << c.name;
    }
}

TEST(PageText, PageKeepsItsLengthAndGrowsToARowBelowIt) {
    auto rd = dmtest::openComponent(5, 20);
    rd->Imp(1, 1, "TOPO");
    EXPECT_EQ(renderPage(*rd->job(), 1).rows(), 5);
    rd->Novapagina();
    rd->Imp(7, 2, "ABAIXO");
    const auto page2 = renderPage(*rd->job(), 2);
    EXPECT_EQ(page2.rows(), 7);
    EXPECT_EQ(dotmatrix::pageText(page2), "\n\n\n\n\n\n ABAIXO\n");
}

TEST(PageText, JobTextHoldsEveryRowOfEveryPage) {
    auto rd = dmtest::openComponent(3, 10);
    rd->Imp(1, 1, "UM");
    rd->Novapagina();
    rd->ImpF(2, 3, "DOIS", 8);
    EXPECT_EQ(dotmatrix::jobText(*rd->job()), "UM\n\n\n\f\n  DOIS\n\n\f");
}

TEST(PageText, RunsFollowTheWritesAndSplitWhereTheStyleChanges) {
    auto rd = dmtest::openComponent(2, 30);
    rd->ImpF(1, 1, "AB CD", 64);
    rd->ImpF(1, 9, "EF", 64);
    rd->ImpF(1, 12, "GH", 16);
    rd->ImpF(1, 15, "IJ", 64);
    rd->ImpF(1, 4, "x", 16);
    rd->ImpF(1, 20, "  12,5", 64);
    rd->ImpF(1, 28, " ", 16);
    rd->ImpF(1, 14, "  ", 16); // over "I": its character and style stay
    const auto runs = renderPage(*rd->job(), 1).runs(1);
    std::string seen;
    for (const auto& run : runs)
        seen += std::to_string(run.column) + ":" + rtl::utf8::encode(run.text) + "/" +
                std::to_string(run.style) + ";";
    EXPECT_EQ(seen, "1:AB/64;4:x/16;5:D/64;9:EF/64;12:GH/16;15:IJ/64;20:  12,5/64;");
}

} // namespace
