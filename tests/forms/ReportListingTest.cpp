// The grid listing: its layout decisions from the grid's columns (positions, widths, alignment, the
// landscape turn and the columns left out), the logo read once, and the PDF it prints.
#include "forms/base/U_Listagem5.h"
#include "forms/base/U_Preview.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/report/Output.h"
#include "platform/ui/DBGrid.h"
#include "tests/common/TempFolder.h"
#include "tests/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using data::TFieldType;

// One grid column to build: its title, the type of the field behind it, its width in pixels and
// whether the grid shows it.
struct Coluna {
    const char* titulo;
    TFieldType tipo;
    int largura;
    bool visivel = true;
};

// A grid over an in-memory dataset with one column per entry (fields C0, C1...).
struct Grade {
    data::TMemDataSet dados;
    std::unique_ptr<data::TDataSource> fonte;
    TDBGrid* grade;

    // The fields must be defined before CreateDataSet, and the grid gets its data source before
    // the columns name their fields. Column i is tied to field "Ci", so the order of the entries
    // is the order in the grid.
    Grade(TForm& janela, const std::vector<Coluna>& colunas) : grade(create<TDBGrid>(janela, &janela)) {
        for (std::size_t i = 0; i < colunas.size(); ++i)
            dados.FieldDefs().Add("C" + std::to_string(i), colunas[i].tipo, 40);
        dados.CreateDataSet();
        fonte = std::make_unique<data::TDataSource>(dados);
        grade->setDataSource(fonte.get());
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            TColumn& coluna = grade->columns().add();
            coluna.setFieldName("C" + std::to_string(i));
            coluna.setCaption(colunas[i].titulo);
            coluna.setWidth(colunas[i].largura);
            coluna.setVisible(colunas[i].visivel);
        }
    }
    // The destructor body runs before the members are destroyed, so the grid goes first, while the
    // data source and dataset it is attached to still exist.
    ~Grade() { freeComponent(grade); }
    // A copy would hold the same grid pointer and free it a second time.
    Grade(const Grade&) = delete;
    Grade& operator=(const Grade&) = delete;
};

class Listagem : public uitest::AppFixture {
protected:
    TForm* janela = createForm<TForm>(app);
};

// Rounds to whole pixels, so that lengths kept in another unit can be compared as plain integers.
int px(report::Length length) {
    return static_cast<int>(std::lround(report::toUnits(length, report::Units::screenPixels)));
}

// "title@left+widthR|L" per column title; the data texts must sit under their titles, aligned alike.
std::string colunas(const forms::TF_Listagem5& listagem) {
    // A first column of width 50 holding integers gives "Código@1+50R". The size check reports a
    // title without a data item or the reverse, and the loop stops at the shorter list so that
    // such a mismatch fails the test without reading past the end.
    std::string texto;
    const auto& titulos = listagem.ColumnHeaderBand1.items();
    const auto& valores = listagem.DetailBand1.items();
    EXPECT_EQ(titulos.size(), valores.size());
    for (std::size_t i = 0; i < titulos.size() && i < valores.size(); ++i) {
        const report::Item& t = *titulos[i];
        const report::Item& v = *valores[i];
        EXPECT_TRUE(t.font.bold);
        EXPECT_EQ(v.left, t.left);
        EXPECT_EQ(v.width, t.width);
        EXPECT_EQ(v.alignment, t.alignment);
        texto += (texto.empty() ? "" : " ") + t.text + "@" + std::to_string(px(t.left)) + "+" +
                 std::to_string(px(t.width)) + (t.alignment == report::Alignment::right ? "R" : "L");
    }
    return texto;
}

// Gives the page orientation and the left edges of the four footer items in pixels. Turning the
// page moves all four by the same distance: 393 becomes 721, and 680 becomes 1008, both 328
// further right.
std::string rodape(const forms::TF_Listagem5& listagem) {
    std::string texto = listagem.page.landscape() ? "landscape" : "portrait";
    for (const report::Item* item :
         {&listagem.QRLabel5, &listagem.QRSysData1, &listagem.QRLabel6, &listagem.QRSysData2})
        texto += " " + std::to_string(px(item->left));
    return texto;
}

TEST_F(Listagem, LaysColumnsOutFromTheGrid) {
    // `esperadas` is compared with the text from colunas(), `esperadoRodape` with the one from
    // rodape().
    struct Caso {
        const char* nome;
        std::vector<Coluna> colunas;
        const char* esperadas;
        const char* esperadoRodape;
    };
    // The first column starts at 1 and the next one 10 pixels after the end of the last one
    // placed: 1+50+10 = 61, then 61+200+10 = 271. In the landscape case C would end at 621+200 =
    // 821, which portrait can't hold. In the last case C would run from 1021 to 1121 and is
    // dropped without using up its place, so D starts at 1021 and fits; E is dropped as well.
    // Number fields align right; dates, strings and memos align left.
    const Caso casos[] = {
        {"FitsOnPortrait",
         {{"Código", TFieldType::ftInteger, 50},
          {"Nome", TFieldType::ftString, 200},
          {"Data", TFieldType::ftDate, 80}},
         "Código@1+50R Nome@61+200L Data@271+80L",
         "portrait 393 451 630 680"},
        {"NumericTypesRightAligned",
         {{"S", TFieldType::ftSmallint, 30},
          {"W", TFieldType::ftWord, 30},
          {"F", TFieldType::ftFloat, 30},
          {"M", TFieldType::ftCurrency, 30},
          {"B", TFieldType::ftBCD, 30},
          {"G", TFieldType::ftLargeint, 30},
          {"T", TFieldType::ftDateTime, 30},
          {"X", TFieldType::ftMemo, 30}},
         "S@1+30R W@41+30R F@81+30R M@121+30R B@161+30R G@201+30R T@241+30L X@281+30L",
         "portrait 393 451 630 680"},
        {"HiddenColumnsArePrinted",
         {{"A", TFieldType::ftString, 100, false}, {"B", TFieldType::ftString, 100}},
         "A@1+100L B@111+100L",
         "portrait 393 451 630 680"},
        {"OneTooManyTurnsToLandscape",
         {{"A", TFieldType::ftString, 300},
          {"B", TFieldType::ftString, 300},
          {"C", TFieldType::ftFloat, 200}},
         "A@1+300L B@311+300L C@621+200R",
         "landscape 721 779 958 1008"},
        {"TooWideEvenInLandscapeIsLeftOutNarrowerStillTried",
         {{"A", TFieldType::ftString, 500},
          {"B", TFieldType::ftString, 500},
          {"C", TFieldType::ftString, 100},
          {"D", TFieldType::ftInteger, 20},
          {"E", TFieldType::ftString, 2000}},
         "A@1+500L B@511+500L D@1021+20R",
         "landscape 721 779 958 1008"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new grid and a new listing for each case, so that no column or page turn carries over
        // from the one before.
        Grade grade(*janela, caso.colunas);
        forms::TF_Listagem5 listagem;
        // A loader that returns no picture: the layout must work without a logo.
        listagem.logotipo = [] { return nullptr; };
        listagem.CriaRelatorio(*grade.grade);
        EXPECT_EQ(colunas(listagem), caso.esperadas);
        EXPECT_EQ(rodape(listagem), caso.esperadoRodape);
    }
}

// The column has a caption but the grid has no data source, so neither a title nor a data item is
// made and the pipeline stays null. Producing the report must still give one page.
TEST_F(Listagem, AGridWithoutDataGivesHeaderAndFooterOnly) {
    TDBGrid* semDados = create<TDBGrid>(*janela, janela);
    semDados->columns().add().setCaption("Sem dados");
    forms::TF_Listagem5 listagem;
    listagem.logotipo = [] { return nullptr; };
    listagem.CriaRelatorio(*semDados);
    EXPECT_EQ(colunas(listagem), "");
    EXPECT_EQ(listagem.pipeline, nullptr);
    const report::Document documento = report::produce(listagem);
    EXPECT_EQ(documento.pageCount(), 1);
}

// A listing of 150 rows, enough for several pages, laid out in the constructor and ready to
// produce. `grade` is declared before `listagem`, so the listing is destroyed before the grid and
// dataset it was built from.
class ListagemImpressa : public Listagem {
protected:
    int leiturasLogotipo = 0;
    Grade grade{*janela,
                {{"Código", TFieldType::ftInteger, 60}, {"Razão Social", TFieldType::ftString, 250}}};
    forms::TF_Listagem5 listagem;

    ListagemImpressa() {
        for (int i = 1; i <= 150; ++i)
            grade.dados.AppendRecord(
                {rtl::Variant(i), rtl::Variant("Frigorífico São João " + std::to_string(i))});
        // Set before CriaRelatorio so that a read during the layout would be counted too. It
        // returns a real, though empty, picture, because a null result would not show whether a
        // loaded logo is kept.
        listagem.logotipo = [this] {
            ++leiturasLogotipo;
            return std::make_unique<ui::TPicture>();
        };
        listagem.CriaRelatorio(*grade.grade);
        // Replaces the title the form starts with; the PDF test checks that the old text is gone.
        listagem.QRLabel1.text = "Listagem Entidades";
    }
};

// With more than two pages, reading the logo page by page would bring the counter to at least 3.
TEST_F(ListagemImpressa, ReadsTheLogoOnceForEveryPage) {
    const report::Document documento = report::produce(listagem);
    EXPECT_GT(documento.pageCount(), 2);
    EXPECT_EQ(leiturasLogotipo, 1);
}

TEST_F(ListagemImpressa, ThePrintOfAListShowsItsListingInAPreview) {
    // The steps are registered before ImprimeGrade opens the window they act on; verifyDone
    // afterwards confirms that they ran. ImprimeGrade builds its own listing from the grid, so the
    // title and page count come from there and not from the fixture's `listagem`.
    script.window("TF_Preview", [&](TCustomForm& f) {
        const auto& janelaPreview = static_cast<forms::TF_Preview&>(f);
        const report::Report& mostrado = *janelaPreview.ppViewer1->report();
        EXPECT_EQ(mostrado.item("QRLabel1").text, "Listagem Entidades");
        EXPECT_EQ(janelaPreview.ppViewer1->pageCount(), 3);
        EXPECT_EQ(janelaPreview.L_Status->caption(), "Página 1 de 3");
        // Escape closes the preview, which lets ImprimeGrade return and leaves no form shown.
        f.sendKey(VK_ESCAPE);
    });
    forms::ImprimeGrade(app, *grade.grade, "Listagem Entidades");
    script.verifyDone();
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(app.shownForms().empty());
}

// Runs a shell command and returns what it writes to standard output, or an empty string if it
// can't be started. The exit status is not looked at.
std::string executa(const std::string& comando) {
    std::string saida;
    if (FILE* pipe = popen(comando.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t lidos = fread(buffer, 1, sizeof buffer, pipe))
            saida.append(buffer, lidos);
        pclose(pipe);
    }
    return saida;
}

TEST_F(ListagemImpressa, PrintsTitlesRowsAndFootersAsText) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    const testfiles::TempFolder pasta("orvalis-listagem-");
    const std::filesystem::path arquivo = pasta.file("listagem.pdf");
    report::writePdf(report::produce(listagem), arquivo);
    // -layout keeps the words where they stand on the page, so a row's cells stay side by side in
    // the text.
    const std::string texto = executa("pdftotext -layout '" + arquivo.string() + "' -");
    for (const char* esperado :
         {"Listagem Entidades", "Código", "Razão Social", "Frigorífico São João 1",
          "Frigorífico São João 150", "NOVRA - Sistemas Corporativos", "Emissão:", "Página:"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado;
    // The form's own placeholder title must not be printed once the caller has set another.
    EXPECT_EQ(texto.find("Título do Relatório"), std::string::npos);
}

} // namespace
