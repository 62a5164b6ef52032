// ESC/P bytes of small jobs, positions on each default pitch, and the code pages.
#include "DotMatrixFixture.h"

#include "platform/dotmatrix/CodePage.h"
#include "platform/dotmatrix/EscP.h"

#include <cstdio>
#include <string>

namespace {

using namespace std::string_literals;
using dotmatrix::CodePage;

// Bytes as text: <ESC>, printable characters as themselves, any other byte in hex (<0D> carriage
// return, <0A> line feed, <0C> form feed).
std::string show(const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        if (b == 0x1B)
            out += "<ESC>";
        else if (b >= 0x20 && b < 0x7F)
            out += static_cast<char>(b);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", b);
            out += hex;
        }
    }
    return out;
}

TEST(EscP, SmallJobInPrinterBytes) {
    auto rd = dmtest::openComponent(3, 10);
    rd->Imp(1, 3, "Ção");
    rd->Imp(1, 8, "F"); // same style after a gap: placed again
    rd->ImpF(3, 2, "X", dotmatrix::style::pitch17 | dotmatrix::style::bold);
    rd->Novapagina();
    rd->ImpF(2, 1, "Y Z", dotmatrix::style::expanded);
    const std::string expected = "<ESC>@"                      // reset
                                 "<ESC>(t<03><00><01><03><00>" // table 1 := code page 850
                                 "<ESC>t<01>"                  // select table 1
                                 "<ESC>P<12>"                  // 10 cpi, not condensed
                                 "<ESC>2<ESC>C<03>"            // page 1: lines of 1/6 inch, 3 lines
                                 "<ESC>$<0C><00><80><C6>o"     // column 3 = 12/60 inch, "Ção" in 850
                                 "<ESC>$*<00>F"                // column 8 = 42/60 inch
                                 "<0D><0A><0A>"                // row 3
                                 "<ESC>$<06><00><0F><ESC>EX"   // 17 cpi (condensed), bold
                                 "<0D><0C>"                    // end of page 1
                                 "<ESC>2<ESC>C<03>"            // page 2
                                 "<0D><0A>"                    // row 2
                                 "<ESC>$<00><00><12><ESC>F<ESC>W<01>Y Z" // 10 cpi, not bold, double width
                                 "<0D><0C>";
    EXPECT_EQ(show(dotmatrix::escpBytes(*rd->job())), expected);
}

struct PositionCaseEscPTest {
    int defaultPitch, lineSpacing, column;
    std::string position, spacing;
};

TEST(EscP, ColumnsArePlacedOnTheDefaultPitchAndLinesSpaced) {
    const PositionCaseEscPTest cases[] = {
        {1, 1, 3, "\x1B$\x0C\x00"s,
         "\x1B"
         "2"}, // 10 cpi: 6 units a column
        {2, 2, 3, "\x1B$\x0A\x00"s,
         "\x1B"
         "0"}, // 12 cpi: 5 units; 1/8 inch lines
        {3, 1, 8, "\x1B$\x19\x00"s,
         "\x1B"
         "2"}, // 17 cpi: 3.5 units, 24.5 rounds up
        {4, 1, 11, "\x1B$\x1E\x00"s,
         "\x1B"
         "2"}, // 20 cpi: 3 units
        {1, 1, 136, "\x1B$\x2A\x03"s,
         "\x1B"
         "2"}, // 810 units: low and high byte
    };
    for (const auto& c : cases) {
        dotmatrix::TRDprint rd;
        rd.setTamanhoQteColunas(200);
        rd.setFonteTamanhoPadrao(c.defaultPitch);
        rd.setTamanhoQteLPP(c.lineSpacing);
        rd.Abrir();
        rd.ImpF(1, c.column, "A", 16);
        const std::string bytes = dotmatrix::escpBytes(*rd.job());
        EXPECT_NE(bytes.find(c.spacing + "\x1B"
                                         "C"),
                  std::string::npos)
            << c.column;
        EXPECT_NE(bytes.find(c.position + "A"), std::string::npos) << show(bytes);
    }
}

TEST(EscP, PageLengthStopsAt127LinesAndLatin1IsSelectable) {
    auto rd = dmtest::openComponent(200, 10);
    rd->Imp(1, 1, "Pão €");
    const std::string bytes = dotmatrix::escpBytes(*rd->job(), CodePage::latin1);
    EXPECT_NE(bytes.find("\x1B(t\x03\x00\x01\x1D\x10"s), std::string::npos);
    EXPECT_NE(bytes.find("\x1B"
                         "C\x7F"),
              std::string::npos);
    EXPECT_NE(bytes.find("P\xE3o ?"), std::string::npos);
}

struct CharCase {
    const char* name;
    char32_t c;
    char cp850, latin1;
};

TEST(CodePage, MapsCharactersOrPrintsAQuestionMark) {
    const CharCase cases[] = {
        {"ascii", U'A', 'A', 'A'},
        {"c cedilla", U'ç', '\x87', '\xE7'},
        {"A tilde", U'Ã', '\xC7', '\xC3'},
        {"ordinal", U'º', '\xA7', '\xBA'},
        {"y diaeresis", U'ÿ', '\x98', '\xFF'},
        {"no-break space", U'\u00A0', '\xFF', '\xA0'},
        {"box line only in 850", U'─', '\xC4', '?'},
        {"euro in neither", U'€', '?', '?'},
        {"control character", U'\x01', '?', '?'},
        {"delete", U'\x7F', '?', '?'},
        {"C1 control", U'\u0085', '?', '?'},
        {"outside both", U'中', '?', '?'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dotmatrix::encodeChar(c.c, CodePage::cp850), c.cp850) << c.name;
        EXPECT_EQ(dotmatrix::encodeChar(c.c, CodePage::latin1), c.latin1) << c.name;
    }
}

} // namespace
