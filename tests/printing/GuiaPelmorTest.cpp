// The Pelmor and Pelmor Para guides: their page bodies, the justified memo lines, the header
// overrides and the footers in place (the Para footer's columns among the observation lines), the
// issue date, and the memo given back.
#include "printing/guides/GuiaPelmor.h"

#include "tests/printing/GuiaTelmaroTest.h"

#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

using GuiaPelmor = printingtest::TelmaroFixture;

using RotinaGuiaPelmorTest = void (*)(host::TF_CertificadoInspecao&);

// Both routines start the body at row 15, with room for 10 rows in one and 14 in the other. In the
// expected strings `I` is an item, `*` the asterisk row, `O` a row labelled "OBS:", `m` a further
// memo line and `.` an empty row.
TEST_F(GuiaPelmor, BodyRowsOfBothPages) {
    struct Case {
        const char* name;
        RotinaGuiaPelmorTest rotina;
        int capacidade;
        int itens;
        int linhasMemo;
        std::vector<std::string> paginas;
    };
    // The asterisk row appears only between items and memo lines on the same page: ten items fill
    // the page without it, and a guide with no items starts straight at the label. Twelve lines
    // split into 10 and 2, and the label is repeated on the second page. In the Para case, 13
    // items and the asterisks fill all 14 rows, so both memo lines move on.
    const std::vector<Case> cases = {
        {"PelmorTenItemsEmptyMemo", printing::ImprimeGuiaPelmor, 10, 10, 0, {"IIIIIIIIII"}},
        {"PelmorTenItemsThreeLines", printing::ImprimeGuiaPelmor, 10, 10, 3, {"IIIIIIIIII", "Omm......."}},
        {"PelmorNoItemsTwelveLines", printing::ImprimeGuiaPelmor, 10, 0, 12, {"Ommmmmmmmm", "Om........"}},
        {"PelmorTwoItemsOneLine", printing::ImprimeGuiaPelmor, 10, 2, 1, {"II*O......"}},
        {"ParaFourteenItemsEmptyMemo", printing::ImprimeGuiaPelmorPara, 14, 14, 0, {"IIIIIIIIIIIIII"}},
        {"ParaThirteenItemsTwoLines",
         printing::ImprimeGuiaPelmorPara,
         14,
         13,
         2,
         {"IIIIIIIIIIIII*", "Om............"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_TELMARO");
        itens(c.itens);
        memo(c.linhasMemo);
        abre();
        c.rotina(*janela);
        // Stops the case on a wrong page count before the loop indexes the expected pages.
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int n = 1; n <= paginas(); ++n)
            EXPECT_EQ(corpo(n, 15, c.capacidade), c.paginas[static_cast<std::size_t>(n - 1)]) << "page " << n;
    }
}

TEST_F(GuiaPelmor, ColumnsOfItemsFillerAndJustifiedObservation) {
    // The line has 13 + 1 + 13 + 1 + 12 = 40 characters and must be stretched to 72, so 32 blanks
    // have to be added. The first gap grows by one, from 1 to 2, and the last gap takes the other
    // 31, from 1 to 32.
    const std::string quarenta =
        std::string(13, 'A') + " " + std::string(13, 'B') + " " + std::string(12, 'C');
    const std::string justificada = std::string(13, 'A') + std::string(2, ' ') + std::string(13, 'B') +
                                    std::string(32, ' ') + std::string(12, 'C');
    // Covers the three ways a memo line can go: one with blanks is justified, one of 80 characters
    // is cut to 72 with the other 8 dropped instead of wrapped, and one without blanks stays at
    // its 20 characters because there is no gap to widen.
    const std::vector<std::string> linhasMemo = {quarenta, std::string(80, 'X'), "SEMBRANCOSVINTELETRA"};
    item(1, 1234.5, 10);
    janela->Memo1->setLines(linhasMemo);
    abre();
    printing::ImprimeGuiaPelmor(*janela);
    auto p = pagina(1);
    EXPECT_EQ(p[15], linha({{6, "ITEM 1"}, {70, "      1.234,500"}, {90, "    10,00"}, {110, "CAIXAS"}}));
    EXPECT_EQ(p[16], em(6, std::string(74, '*')));
    EXPECT_EQ(p[17], linha({{6, "OBS:"}, {13, justificada}}));
    EXPECT_EQ(p[18], em(13, std::string(72, 'X')));
    EXPECT_EQ(p[19], em(13, "SEMBRANCOSVINTELETRA"));

    // The lines and the data set are prepared again for the second routine. The justified text is
    // identical there; only the starting columns differ, with the label at 4 instead of 6 and the
    // text at 11 instead of 13.
    janela->Memo1->setLines(linhasMemo);
    abre();
    printing::ImprimeGuiaPelmorPara(*janela);
    p = pagina(1);
    EXPECT_EQ(p[15], linha({{4, "ITEM 1"}, {66, "      1.234,500"}, {85, "    10,00"}, {108, "CAIXAS"}}));
    EXPECT_EQ(p[16], em(4, std::string(74, '*')));
    EXPECT_EQ(p[17], linha({{4, "OBS:"}, {11, justificada}}));
}

TEST_F(GuiaPelmor, PelmorFooterWithHeaderOverridesAndIssueDate) {
    // Ten items of 10 and 2 fill the first page, and the eleventh forces a second page with
    // different amounts. The totals must therefore be per page: 100,000 and 20,00, then 5,500 and
    // 3,00, with nothing carried forward.
    for (int i = 1; i <= 10; ++i)
        item(i, 10, 2);
    item(11, 5.5, 3);
    abre();
    janela->edit_remetente->setText("REMETENTE DA JANELA");
    // An edit holding only blanks counts as empty, so the consignee stays "CLIENTE UM".
    janela->edit_consignatario->setText("   ");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    // The time is a fraction of a day, so 0.5 prints as 12:00:00.
    janela->DateTimeEdit3->setTime(0.5);
    janela->edit_data_emissao->setDate(rtl::encodeDate(2025, 12, 24));
    printing::ImprimeGuiaPelmor(*janela);
    ASSERT_EQ(paginas(), 2);
    // Only weight and quantity vary between the pages. The invoice, origin, plate and destination
    // are those of item 11 on both, even on page 1, which lists items 1 to 10. The typed sender
    // replaces the name but keeps the "5678 - " prefix, and the year has two digits.
    const auto rodape = [](const std::string& peso, const std::string& quantidade) {
        return std::map<int, std::string>{
            {25, linha({{22, "NF-11"}, {52, "1"}, {70, peso}, {90, quantidade}, {110, "Temp.: -18 C"}})},
            {26, ""},
            {27, em(90, "5678 - REMETENTE DA JANELA")},
            {28, linha({{25, "PELMOR - S.I.F.: 5678"}, {90, "CLIENTE UM"}})},
            {29, linha({{35, "ORIGEM 11"}, {90, "5678 - FRIGO EMB"}})},
            {30, linha({{50, "ABC-11"}, {90, "PORTO 11"}})},
            {31, linha({{35, "12:00:00"}, {90, "L-11 / S.I.F 1234"}})},
            {32, ""},
            {35, linha({{54, "CHAPECO - SC"}, {91, "24"}, {103, "Dezembro"}, {132, "25"}})},
        };
    };
    const std::vector<std::map<int, std::string>> esperadas = {
        rodape("        100,000", "    20,00"),
        rodape("          5,500", "     3,00"),
    };
    for (int n = 1; n <= 2; ++n)
        for (const auto& [row, texto] : esperadas[static_cast<std::size_t>(n - 1)])
            EXPECT_EQ(pagina(n)[static_cast<std::size_t>(row)], texto) << "page " << n << ", row " << row;
}

TEST_F(GuiaPelmor, CheckedTransferEditsReplaceEvenWhenEmptyAndDiversosComesFirst) {
    item(1);
    abre();
    // With the box checked the transfer edits replace the printed values as they stand. "REM X"
    // loses the "5678 - " prefix, and the edits left unset blank the left part of row 28 and the
    // whole of row 29. DIVERSOS wins over the consignee typed in the window.
    janela->CheckBox2->setChecked(true);
    janela->edtRemetente->setText("REM X");
    janela->edtPontoEmbarque->setText("PONTO X");
    janela->edit_consignatario->setText("CONSIGNATARIO DA JANELA");
    janela->QuantidadePedidos = 2;
    printing::ImprimeGuiaPelmor(*janela);
    const auto p = pagina(1);
    EXPECT_EQ(p[27], em(90, "REM X"));
    EXPECT_EQ(p[28], em(90, "DIVERSOS"));
    EXPECT_EQ(p[29], "");
    EXPECT_EQ(p[30], linha({{50, "ABC-1"}, {90, "DIVERSOS"}}));
    EXPECT_EQ(p[35], linha({{54, "PONTO X"}, {91, "05"}, {103, "Março"}, {132, "26"}}));
}

TEST_F(GuiaPelmor, ParaFooterMovesInvoiceAndSeriesOnlyAmongTheObservationLines) {
    item(1, 10, 2);
    // One item, the asterisk row and 12 memo lines fill the 14 body rows, so three lines are left
    // for page 2.
    memo(15);
    abre();
    janela->edSerie->setText("1");
    janela->edit_consignatario->setText("CLIENTE DA JANELA");
    janela->DateTimeEdit3->setTime(0.5);
    printing::ImprimeGuiaPelmorPara(*janela);
    ASSERT_EQ(paginas(), 2);
    const std::map<int, std::string> comuns = {
        {32, em(88, "5678 - FRIGO")},
        {33, em(88, "CLIENTE DA JANELA")},
        {34, em(90, "5678 - FRIGO EMB")},
        {35, linha({{50, "ABC-1"}, {88, "PORTO 1"}})},
        {36, linha({{35, "12:00:00"}, {88, "L-1 / S.I.F 1234"}})},
        {40, linha({{75, "05"}, {98, "Março"}, {125, "2026"}})},
    };
    // Page 1 closes with memo lines still to come, which puts invoice and series at columns 27 and
    // 50; the last page has them at 23 and 53. Page 2 has no items, so its totals are zero, and
    // "Temp.:" stands alone because no degrees were typed.
    const std::vector<std::string> totais = {
        linha({{27, "NF-1"}, {50, "1"}, {66, "         10,000"}, {85, "      2,00"}, {108, "Temp.:"}}),
        linha({{23, "NF-1"}, {53, "1"}, {66, "          0,000"}, {85, "      0,00"}, {108, "Temp.:"}}),
    };
    for (int n = 1; n <= 2; ++n) {
        const auto p = pagina(n);
        EXPECT_EQ(p[30], totais[static_cast<std::size_t>(n - 1)]) << "page " << n;
        for (const auto& [row, texto] : comuns)
            EXPECT_EQ(p[static_cast<std::size_t>(row)], texto) << "page " << n << ", row " << row;
    }
}

TEST_F(GuiaPelmor, MemoGivenBackTrimmedOnlyByThePara) {
    struct Case {
        const char* name;
        RotinaGuiaPelmorTest rotina;
        std::string depois;
    };
    // The two routines differ in what they leave in the window: one returns the memo with its
    // outer blanks, the other returns it trimmed.
    const std::vector<Case> cases = {
        {"Pelmor", printing::ImprimeGuiaPelmor, "  A  "},
        {"Para", printing::ImprimeGuiaPelmorPara, "A"},
    };
    item(1, 1, 1, "B");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        abre();
        janela->Memo1->setText("  A  ");
        c.rotina(*janela);
        EXPECT_EQ(janela->Memo1->text(), c.depois);
        // Either routine must leave the printer's default font size at 3 when it ends.
        EXPECT_EQ(janela->RDprint2->FonteTamanhoPadrao(), 3);
    }
}

} // namespace
