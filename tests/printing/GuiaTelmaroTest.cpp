// The Telmaro guide: the page body (items, the one "*" line, memo lines with their label, page breaks
// without "CONTINUA..."), the footer in place with its overrides and the "DIVERSOS" rule, the memo
// extended for the run, and the closing date from the billing-date lookup.
#include "printing/guides/GuiaTelmaro.h"

#include "tests/printing/GuiaTelmaroTest.h"

#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

using GuiaTelmaro = printingtest::TelmaroFixture;

TEST_F(GuiaTelmaro, BodyRowsFillerLineAndMemoLinesBreakPagesWithTheFooterInPlace) {
    struct Case {
        const char* name;
        int itens;
        int linhasMemo;
        std::vector<std::string> paginas;
    };
    // One letter per row, ten body rows from row 14. The "*" row follows the last item while the
    // page has a row left: three items give "III*", ten give none, and it isn't carried to a new
    // page on its own. Nine items plus "*" fill ten rows, so the memo line opens page two. Without
    // items there is no "*", and twelve memo lines split into ten and two, with "OBS:" again at
    // the top of the second page.
    const std::vector<Case> cases = {
        {"TenItemsEmptyMemo", 10, 0, {"IIIIIIIIII"}},
        {"TenItemsTwoLines", 10, 2, {"IIIIIIIIII", "Om........"}},
        {"ThreeItemsEmptyMemo", 3, 0, {"III*......"}},
        {"NineItemsOneLine", 9, 1, {"IIIIIIIII*", "O........."}},
        {"ElevenItems", 11, 0, {"IIIIIIIIII", "I*........"}},
        {"EmptyReportTwelveLines", 0, 12, {"Ommmmmmmmm", "Om........"}},
        {"EmptyReportEmptyMemo", 0, 0, {".........."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table and the report selects all of its rows, so leftovers would add
        // to the next case's items.
        exec("DELETE FROM NOVRA.TESTE_TELMARO");
        itens(c.itens);
        memo(c.linhasMemo);
        // Called after the inserts, so that the reopened query sees them, and the fresh job makes
        // the page count start over for the case.
        abre();
        printing::ImprimeGuiaTelmaro(*janela);
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int n = 1; n <= paginas(); ++n) {
            const auto p = pagina(n);
            EXPECT_EQ(corpo(n, 14, 10), c.paginas[static_cast<std::size_t>(n - 1)]) << "page " << n;
            // find() counts from 0, so 109 is column 110. Checking it on each page shows that a
            // short body doesn't pull the footer up.
            EXPECT_EQ(p[24].find("Temp.:"), 109u) << "page " << n;
            for (const auto& row : p)
                EXPECT_EQ(row.find("CONTINUA"), std::string::npos);
        }
    }
}

TEST_F(GuiaTelmaro, ItemAndObservationColumns) {
    item(1, 1234.5, 10);
    item(2, 20, 2.5);
    // The first line has 80 characters, of which 72 are printed (70 "A" and "BC"), from column 13
    // to 84. The rest is cut and doesn't wrap: the next row already holds "CURTA", without a
    // second label.
    janela->Memo1->setLines({std::string(70, 'A') + "BCDEFGHIJK", "CURTA"});
    abre();
    printing::ImprimeGuiaTelmaro(*janela);
    const auto p = pagina(1);
    EXPECT_EQ(p[14], linha({{6, "ITEM 1"}, {70, "      1.234,500"}, {90, "    10,00"}, {110, "CAIXAS"}}));
    EXPECT_EQ(p[15], linha({{6, "ITEM 2"}, {70, "         20,000"}, {90, "     2,50"}, {110, "CAIXAS"}}));
    EXPECT_EQ(p[16], em(6, std::string(74, '*')));
    EXPECT_EQ(p[17], linha({{6, "OBS:"}, {13, std::string(70, 'A') + "BC"}}));
    EXPECT_EQ(p[18], em(13, "CURTA"));
    EXPECT_EQ(p[19], "");
}

TEST_F(GuiaTelmaro, FooterReadsTheNextRowAtABreakAndThePageTotals) {
    // Ten rows fill page one exactly, so the eleventh forces the break with the query already
    // standing on it.
    for (int i = 1; i <= 10; ++i)
        item(i, 10, 2);
    item(11, 5.5, 3);
    abre();
    faturamentoResponde();
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setText("3");
    // A time is a fraction of a day: 0.5 prints as 12:00:00.
    janela->DateTimeEdit3->setTime(0.5);
    // These two edits are filled without the test checking CheckBox2, so the footer must still
    // print its usual brand text and the row's sender.
    janela->edtMarca->setText("NAO USADA");
    janela->edtRemetente->setText("NAO USADO");
    printing::ImprimeGuiaTelmaro(*janela);
    ASSERT_EQ(paginas(), 2);
    // Expected footer rows by row number. Only the row number in the texts, the weight and the
    // quantity vary between pages. The brand line is the layout's own text, not the 'PELMOR' and
    // '5678' that the rows carry.
    const auto rodape = [](const std::string& n, const std::string& peso, const std::string& quantidade) {
        return std::map<int, std::string>{
            {24, linha({{25, "NF-" + n}, {52, "1"}, {70, peso}, {90, quantidade}, {110, "Temp.: -18 C"}})},
            {27, linha({{31, "CHAPECO - SC"}, {90, "FRIGO"}})},
            {28, linha({{25, "TELMARO - S.I.F.: 5183"}, {90, "CLIENTE UM"}})},
            {29, linha({{35, "ORIGEM " + n}, {90, "FRIGO EMB"}})},
            {30, linha({{50, "ABC-" + n}, {90, "PORTO " + n}})},
            {31, linha({{39, "12:00:00"}, {90, "L-" + n + " / S.I.F 1234"}})},
            {32, em(80, "3")},
            {33, ""},
            {34, ""},
            {35, linha({{51, "CHAPECO - SC"}, {88, "05"}, {99, "Março"}, {126, "26"}})},
        };
    };
    // Both footers carry the texts of row 11: page one because the query has moved on to it when
    // the footer prints, page two because it is the last row. The totals belong to the page alone:
    // 10 x 10 = 100,000 and 10 x 2 = 20,00, then 5,500 and 3,00.
    const std::vector<std::map<int, std::string>> esperadas = {
        rodape("11", "        100,000", "    20,00"),
        rodape("11", "          5,500", "     3,00"),
    };
    for (int n = 1; n <= 2; ++n)
        for (const auto& [row, texto] : esperadas[static_cast<std::size_t>(n - 1)])
            EXPECT_EQ(pagina(n)[static_cast<std::size_t>(row)], texto) << "page " << n << ", row " << row;
    // 7 is the CODIGO_EMPRESA that item() gives its rows.
    EXPECT_EQ(argumentoFaturamento.asText(), "7");
}

TEST_F(GuiaTelmaro, TransferEditsReplaceOnlyWhenCheckedAndFilled) {
    struct Case {
        const char* name;
        bool marcado;
        std::string marca;
        std::string ponto;
        std::string linha27;
        std::string linha28;
    };
    // 28 characters long; the footer keeps the first 21, "PONTO DE EMBARQUE COM".
    const std::string longo = "PONTO DE EMBARQUE COM TRINTA";
    // An edit replaces the row's value only with the box checked and text in the edit. The sender
    // and the consignee stay the same in all three cases.
    const std::vector<Case> cases = {
        {"CheckedEmptyEdits", true, "", "", linha({{31, "CHAPECO - SC"}, {90, "FRIGO"}}),
         linha({{25, "TELMARO - S.I.F.: 5183"}, {90, "CLIENTE UM"}})},
        {"CheckedFilledEditsBoardingPointCut", true, "MARCA X", longo,
         linha({{31, longo.substr(0, 21)}, {90, "FRIGO"}}), linha({{25, "MARCA X"}, {90, "CLIENTE UM"}})},
        {"NotChecked", false, "MARCA X", longo, linha({{31, "CHAPECO - SC"}, {90, "FRIGO"}}),
         linha({{25, "TELMARO - S.I.F.: 5183"}, {90, "CLIENTE UM"}})},
    };
    item(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The report row is shared by the cases, but query and job are reopened for each one, so
        // page 1 belongs to the current case.
        abre();
        janela->CheckBox2->setChecked(c.marcado);
        janela->edtMarca->setText(c.marca);
        janela->edtPontoEmbarque->setText(c.ponto);
        printing::ImprimeGuiaTelmaro(*janela);
        EXPECT_EQ(pagina(1)[27], c.linha27);
        EXPECT_EQ(pagina(1)[28], c.linha28);
    }
}

TEST_F(GuiaTelmaro, DiversosOnEveryFooterWithoutOverrideEdits) {
    // Eleven rows give two pages, so the rule is checked on a footer printed at a break and on the
    // last one.
    itens(11);
    abre();
    // More than one order is enough for "DIVERSOS": the rows all have the same consignee, and it
    // is replaced too.
    janela->QuantidadePedidos = 2;
    janela->edit_consignatario->setText("NAO USADO");
    janela->edit_destino->setText("NAO USADO");
    printing::ImprimeGuiaTelmaro(*janela);
    EXPECT_TRUE(janela->ImprimeDiversos);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(pagina(n)[28].substr(89), "DIVERSOS") << "page " << n;
        EXPECT_EQ(pagina(n)[30].substr(89), "DIVERSOS") << "page " << n;
    }
}

TEST_F(GuiaTelmaro, MemoExtendedForTheRunAndGivenBack) {
    struct Case {
        const char* name;
        std::string observacao;
        std::string impressa;
    };
    // Row 14 holds the item and row 15 the "*" line, so the memo starts on row 16. With an
    // observation the memo's outer blanks go and one blank joins the two: "A TEXTO B" at column
    // 13. A blank observation leaves "  A " as typed, and its two leading blanks move the "A" to
    // column 15.
    const std::vector<Case> cases = {
        {"ObservationAfterOneBlank", "TEXTO B  ", linha({{6, "OBS:"}, {13, "A TEXTO B"}})},
        {"BlankObservationLeavesTheMemo", "   ", linha({{6, "OBS:"}, {15, "A"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_TELMARO");
        item(1, 1, 1, c.observacao);
        abre();
        janela->Memo1->setText("  A ");
        printing::ImprimeGuiaTelmaro(*janela);
        EXPECT_EQ(pagina(1)[16], c.impressa);
        EXPECT_EQ(janela->Memo1->text(), "  A ");
    }
}

TEST_F(GuiaTelmaro, ClosingDateIsTheIssueDateWhenTheLookupAnswersElseToday) {
    struct Case {
        const char* name;
        bool falha;
        std::string linha35;
    };
    // The lookup's own answer, 1 January 2001, is never printed. When it answers, the row's issue
    // date of 5 March is used; when it throws, the fixed clock's 7 March.
    const std::vector<Case> cases = {
        {"LookupAnswers", false, linha({{51, "CHAPECO - SC"}, {88, "05"}, {99, "Março"}, {126, "26"}})},
        {"LookupFails", true, linha({{51, "CHAPECO - SC"}, {88, "07"}, {99, "Março"}, {126, "26"}})},
    };
    item(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.falha)
            faturamentoFalha();
        else
            faturamentoResponde();
        abre();
        printing::ImprimeGuiaTelmaro(*janela);
        EXPECT_EQ(pagina(1)[35], c.linha35);
    }
}

TEST_F(GuiaTelmaro, RunLeavesCharacterSizeAndStoresNothingOnTheWindow) {
    itens(3);
    abre();
    // Marker values: the run must leave both as they are, although it computes a page weight of
    // its own for the footer.
    janela->UltimoConsignatario = "ANTES";
    janela->PesoPagina = 99;
    printing::ImprimeGuiaTelmaro(*janela);
    EXPECT_EQ(janela->RDprint2->FonteTamanhoPadrao(), 3);
    EXPECT_TRUE(janela->Q_RelatorioImpressao->Eof());
    EXPECT_EQ(janela->UltimoConsignatario, "ANTES");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 99);
    // This guide prints on RDprint2, so the job on RDprint1 keeps its single page.
    EXPECT_EQ(janela->RDprint1->job()->pageCount(), 1);
}

TEST_F(GuiaTelmaro, AnErrorAfterTheMemoIsExtendedLeavesItExtended) {
    item(1, 1, 1, "B");
    abre();
    janela->Memo1->setText("A");
    // With the city's query closed the run throws, at a point where the memo already holds the
    // observation: "A" and "B" joined by a blank.
    janela->Q_Empresa->Close();
    EXPECT_ANY_THROW(printing::ImprimeGuiaTelmaro(*janela));
    EXPECT_EQ(janela->Memo1->text(), "A B");
}

} // namespace
