// The PDF of a job read back with pdftotext and pdfinfo: text where the grid puts it, one page per
// job page, each sized to its form.
#include "DotMatrixFixture.h"

#include "platform/dotmatrix/PdfWriter.h"
#include "platform/rtl/Error.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Output of a shell command; empty when it cannot run.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

bool haveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The text with every run of blanks made one blank, for pdfinfo's aligned output.
std::string squeeze(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' || out.empty() || out.back() != ' ') out += ch;
    return out;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == separator)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveTool("pdftotext") || !haveTool("pdfinfo")) GTEST_SKIP() << "poppler-utils not installed";
        dir_ = fs::temp_directory_path() / ("orv-dotmatrix-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(PdfOutput, TextStandsOnTheGridOfEachPage) {
    auto rd = dmtest::openComponent(44, 136);
    rd->ImpF(1, 5, "CERTIFICADO SANITÁRIO", 64);
    rd->ImpF(3, 20, "Ação 1.234,50", dotmatrix::style::bold);
    rd->ImpF(3, 77, "12,000", dotmatrix::style::italic | dotmatrix::style::underline);
    rd->Novapagina();
    rd->ImpF(2, 1, "SEGUNDA PÁGINA", 16);
    const std::string file = path("job.pdf");
    dotmatrix::writePdf(*rd->job(), file);

    // Fixed pitch at the cell width (7.2 pt at 10 cpi) reads the grid back column for column.
    const auto pages = split(run("pdftotext -layout -fixed 7.2 '" + file + "' -"), '\f');
    ASSERT_EQ(pages.size(), 3u); // two pages, each ended by a form feed
    const auto page1 = split(pages[0], '\n');
    ASSERT_GE(page1.size(), 3u);
    EXPECT_EQ(page1[0], "    CERTIFICADO SANITÁRIO");
    EXPECT_EQ(page1[2], std::string(19, ' ') + "Ação 1.234,50" + std::string(44, ' ') + "12,000");
    EXPECT_NE(pages[1].find("SEGUNDA PÁGINA"), std::string::npos);

    const std::string info = squeeze(run("pdfinfo '" + file + "'"));
    EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size: 979.2 x 528 pts"), std::string::npos) << info; // 13.6 x 7.33 in
}

TEST_F(PdfOutput, EachPageTakesItsOwnForm) {
    dotmatrix::TRDprint rd;
    rd.setTamanhoQteLinhas(44);
    rd.setTamanhoQteColunas(92);
    rd.Abrir();
    rd.Imp(1, 1, "A");
    rd.setTamanhoQteLinhas(57);
    rd.setTamanhoQteColunas(155);
    rd.setTamanhoQteLPP(2);
    rd.setFonteTamanhoPadrao(4);
    rd.Novapagina();
    rd.Imp(60, 1, "B"); // below the page length: the page grows to 60 rows
    const std::string file = path("forms.pdf");
    dotmatrix::writePdf(*rd.job(), file);
    const std::string info = squeeze(run("pdfinfo -f 1 -l 2 '" + file + "'"));
    EXPECT_NE(info.find("Page 1 size: 662.4 x 528 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Page 2 size: 558 x 540 pts"), std::string::npos) << info; // 155/20 in x 60/8 in
}

TEST(PdfWriter, AnUnwritablePathIsAClearError) {
    auto rd = dmtest::openComponent(5, 10);
    try {
        dotmatrix::writePdf(*rd->job(), "/nonexistent-dir/x.pdf");
        ADD_FAILURE() << "no error";
    } catch (const rtl::Error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/x.pdf"), std::string::npos) << e.what();
    }
}

} // namespace
