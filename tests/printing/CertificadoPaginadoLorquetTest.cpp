// The Lorquet certificate: its items, the closing block (finished mark, star row, Memo1 slices), the
// page break, and the window's footer in both variants with the data flag on and off.
#include "printing/certificates/CertificadoPaginado.h"
#include "printing/certificates/CertificadoPaginadoLorquetRodape.h"

#include "tests/printing/CertificadoPaginadoTest.h"

namespace {

using printingtest::em;
using printingtest::linha;

// Printed from column 15 it ends at column 103; under metodoC it starts at column 5 and ends at
// 93.
const std::string estrelas89(89, '*');

// Runs the certificate over a small report and compares the printed rows. Items are inserted
// first, then abre opens the report, then the host's fields are filled in and the routine is
// called. To print again, a test rewinds the report with First and takes a new job, and it reopens
// the report when the rows themselves have changed.
class CertificadoLorquet : public printingtest::PaginadoFixture {
protected:
    // These values differ from anything the items give: remessa adds up to 1254.5 and 12.5. A
    // footer showing 999,500 or ANTERIOR therefore took it from the host and not from the report.
    CertificadoLorquet() {
        janela->TotalPesoRodape = 999.5;
        janela->TotalQuantidadeRodape = 7;
        janela->ConsignatarioAnterior = "ANTERIOR";
    }
    // Two items, an observation line and every footer source filled in.
    void remessa() {
        item(1, "PICANHA", 1234.5, 10);
        // The last argument is the order observation. Under metodoC the footer splits it after 82
        // characters: the run of A fills row 29 and RESTO follows on row 30 without its two
        // leading blanks.
        item(2, "FRALDINHA", 20, 2.5, "", std::string(82, 'A') + "  RESTO");
        abre();
        janela->Memo1->setText("Manter refrigerado");
        janela->edObsGeral->setText("GERAL");
        janela->edSerie->setText("1");
        janela->edGrau1->setText("-18");
        janela->edGrau2->setText("C");
        // The number of copies prints with two digits, so 2 becomes 02.
        janela->edVias->setValue(2);
        janela->DateTimeEdit3->setTime(rtl::encodeTime(10, 30, 0, 0));
    }
    void listaSif(const std::string& sql) {
        // The query is closed before its statement changes and is left closed, so the new list is
        // read when the query is next opened.
        janela->Q_SIF->Close();
        janela->Q_SIF->SQL().Clear();
        janela->Q_SIF->SQL().Add(sql);
    }
};

// The item row of "ITEM i" (weight i, quantity 1) with the columns moved by `s`.
std::string itemLorquet(int i, int s = 0) {
    // The weight is right-aligned in 15 characters: "9,000" gets ten leading blanks and "10,000"
    // nine. No thousands separator is added, so the helper fits numbers up to 999.
    const std::string peso = std::to_string(i) + ",000";
    return linha({{20 + s, "ITEM " + std::to_string(i)},
                  {98 + s, std::string(15 - peso.size(), ' ') + peso},
                  {117 + s, "        1,00"},
                  {137 + s, "CAIXAS"}});
}

// The same shipment is printed with the data flag on and off. The rows common to both are listed
// in the loop and each case adds its own.
TEST_F(CertificadoLorquet, PlainVariantPrintsTheHostTotalsAndFollowsTheDataFlag) {
    struct Case {
        const char* name;
        int dados;
        std::map<int, std::string> linhas; // footer rows that depend on the flag
    };
    // Blanks do not erase what is already on the row. In row 28 the plant label takes columns 47
    // to 57 and its digits start at 54. The list's " 1234" puts its blank on column 52, where the
    // full stop survives, and its digits on 53 to 56, so the label's final 4 remains visible at
    // 57.
    const std::vector<Case> cases = {
        {"DataFlag",
         1,
         {{26, linha({{37, "CHAPECO - SC"}, {103, "FRIGO LORQUET"}})},
          // The list's first number lands on the plant label: " 1234" from column 52 over "S.I.F. 1234".
          {28, linha({{47, "S.I.F.12344"}, {103, "FRIGO LORQUET"}})},
          {29, linha({{39, "Rodoviário - CAMINHAO ABC1234"}, {96, "PORTO - SC"}})},
          {34, linha({{94, "05"}, {106, "Fevereiro"}, {135, "2026"}})}}},
        {"NoDataFlag",
         0,
         {{28, em(53, "1234")},
          {29, linha({{35, "CAMINHAO ABC1234"}, {96, "PORTO - SC"}})},
          {34, linha({{55, "CHAPECO - SC"}, {94, "05"}, {106, "Fevereiro"}, {135, "2026"}})}}},
    };
    remessa();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        imprimeDados(c.dados);
        // Printing moves the report away from its first row, so the second case has to start from
        // the top again.
        janela->Q_RelatorioFrig->First();
        novoJob();
        printing::ImprimeCertificadoLorquet(*janela);
        ASSERT_EQ(paginas(), 1);
        // Items start on row 12. The star row comes directly after the last item and Memo1 starts
        // on the row below it. Row 30 shows L-2, the seal of the last item, because the footer is
        // printed after the items have been read.
        std::map<int, std::string> esperado = {
            {12, linha({{20, "PICANHA"}, {98, "      1.234,500"}, {117, "       10,00"}, {137, "CAIXAS"}})},
            {13, linha({{20, "FRALDINHA"}, {98, "         20,000"}, {117, "        2,50"}, {137, "CAIXAS"}})},
            {14, em(15, estrelas89)},
            {15, em(15, "Manter refrigerado")},
            {23,
             linha(
                 {{30, "101/102"}, {60, "1"}, {77, "        999,500"}, {97, "      7,00"}, {113, "-18 C"}})},
            {25, em(15, "GERAL")},
            {27, linha({{33, "BOI"}, {103, "ANTERIOR"}})},
            {30, linha({{47, "10:30:00"}, {100, "L-2"}})},
            {31, em(87, "02")},
        };
        // Assigning by row number would replace a common row, so a case lists only rows that the
        // map above leaves out.
        for (const auto& [row, texto] : c.linhas)
            esperado[row] = texto;
        esperaPagina(1, esperado);
        // Without metodoC the routine prints the host's total and leaves it as it was; under
        // metodoC it is overwritten with the sum of the page.
        EXPECT_DOUBLE_EQ(janela->TotalPesoRodape, 999.5);
        // Lot 1 has been stamped, while lot 2 keeps the marks it has when nothing is stamped.
        EXPECT_EQ(lotes(), "1|C|4321;2|~|~");
    }
}

// Here the item columns lie ten to the left, so 20 becomes 10 and 98 becomes 88. The footer is a
// different layout that follows DeslocamentoColuna, which the item rows ignore.
TEST_F(CertificadoLorquet, MetodoCMovesTheItemsAndPrintsThePageTotalsPlantListAndOrderObservation) {
    struct Case {
        const char* name;
        int dados;
        std::map<int, std::string> linhas;
    };
    const std::vector<Case> cases = {
        {"DataFlag",
         1,
         {{26, linha({{30, "LORQUET"}, {40, "CHAPECO - SC"}, {99, "CLIENTE UM"}})},
          {28, linha({{30, "CAMINHAO ABC1234"}, {50, "S.I.F. 1234"}, {91, "PORTO - SC"}})},
          {34, linha({{87, "05"}, {99, "Fevereiro"}, {128, "2026"}})}}},
        {"NoDataFlag",
         0,
         {{26, linha({{30, "LORQUET"}, {99, "CLIENTE UM"}})},
          {28, linha({{30, "CAMINHAO ABC1234"}, {91, "PORTO - SC"}})},
          {33, linha({{74, "CHAPECO - SC"}, {112, "05"}, {124, "Fevereiro"}, {153, "2026"}})}}},
    };
    metodoC();
    remessa();
    // Two plants show the spacing of the list: the first number stands seven columns after the
    // start of the label and the second five columns further, at 62 and 67.
    listaSif("SELECT 1234 SIF FROM DUAL UNION ALL SELECT 5678 SIF FROM DUAL");
    // An offset of 3 puts Totais at column 83, where the page break test, which sets no offset,
    // finds it at 80.
    janela->DeslocamentoColuna = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        imprimeDados(c.dados);
        janela->Q_RelatorioFrig->First();
        novoJob();
        printing::ImprimeCertificadoLorquet(*janela);
        ASSERT_EQ(paginas(), 1);
        // Row 22 holds the sums of this page: 1234.5 + 20 = 1254.5 and 10 + 2.5 = 12.5.
        std::map<int, std::string> esperado = {
            {12, linha({{10, "PICANHA"}, {88, "      1.234,500"}, {107, "       10,00"}, {127, "CAIXAS"}})},
            {13, linha({{10, "FRALDINHA"}, {88, "         20,000"}, {107, "        2,50"}, {127, "CAIXAS"}})},
            {14, em(5, estrelas89)},
            {15, em(5, "Manter refrigerado")},
            {22, linha({{83, "Totais"}, {91, "      1.254,500"}, {110, "       12,50"}})},
            {23, linha({{28, "101/102"}, {78, "1"}, {132, "-18 C"}})},
            {24, em(8, "GERAL")},
            {25, linha({{31, "CHAPECO - SC"}, {95, "FRIGO"}})},
            {27, linha({{55, "S.I.F."}, {62, "1234"}, {67, "5678"}, {96, "FRIGO EMB"}})},
            {29, linha({{42, "10:30:00"}, {77, std::string(82, 'A')}})},
            {30, linha({{23, "L-2"}, {77, "RESTO"}})},
            {31, em(96, "02")},
        };
        for (const auto& [row, texto] : c.linhas)
            esperado[row] = texto;
        esperaPagina(1, esperado);
        // The page sums have replaced the 999.5 and 7 set by the constructor.
        EXPECT_DOUBLE_EQ(janela->TotalPesoRodape, 1254.5);
        EXPECT_DOUBLE_EQ(janela->TotalQuantidadeRodape, 12.5);
        // The offset belongs to the host, so it must come back unchanged for the next print.
        EXPECT_EQ(janela->DeslocamentoColuna, 3);
    }
}

// The item area is rows 12 to 21, ten items. What follows the last item depends on the room left
// and on the length of Memo1: a star row, a finished mark on the last item, or a second page for
// the memo.
TEST_F(CertificadoLorquet, ClosingBlockFinishedMarkStarRowAndMemoSlices) {
    struct Esperado {
        int pagina, linha;
        std::string texto;
    };
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        int paginas;
        // Only the rows listed here are compared, so a case says nothing about the rest of its
        // page. An empty text states that the row must be blank.
        std::vector<Esperado> linhas;
    };
    // Slices are 126 characters long. Different letters in neighbouring slices make a cut in the
    // wrong place visible.
    const std::string a126(126, 'a');
    const std::string b126(126, 'b');
    // Nine items leave row 21 for the stars, while ten leave no row, so the mark goes beside the
    // last item at column 140, over the end of CAIXAS. A one-character memo is not printed, yet a
    // last slice of one character is, as 253 = 126 + 126 + 1 shows. Of 400 characters only the
    // first 378, three slices, appear. A carriage return and a line feed each become one blank.
    const std::vector<Case> cases = {
        {"NineItemsNoMemo", 9, "", 1, {{1, 20, itemLorquet(9)}, {1, 21, em(15, estrelas89)}}},
        {"TenItemsNoMemo",
         10,
         "",
         1,
         {{1, 21,
           linha({{20, "ITEM 10"},
                  {98, "         10,000"},
                  {117, "        1,00"},
                  {137, "CAIXAS"},
                  {140, "FINALIZADO"}})}}},
        {"TenItemsOneLineMemo",
         10,
         "nota",
         2,
         {{1, 21,
           linha({{20, "ITEM 10"},
                  {98, "         10,000"},
                  {117, "        1,00"},
                  {137, "CAIXAS"},
                  {140, "CONTINUA..."}})},
          {2, 12, em(15, "nota")},
          {2, 13, ""}}},
        {"OneCharacterMemo", 1, "x", 1, {{1, 13, em(15, estrelas89)}, {1, 14, ""}}},
        {"Memo253",
         1,
         a126 + b126 + "c",
         1,
         {{1, 14, em(15, a126)}, {1, 15, em(15, b126)}, {1, 16, em(15, "c")}, {1, 17, ""}}},
        {"Memo400",
         1,
         a126 + b126 + a126 + "zzzzzzzzzzzzzzzzzzzzzz",
         1,
         {{1, 16, em(15, a126)}, {1, 17, ""}}},
        {"SlicesTrimmedWithLineBreaksBlank", 1, "  um\r\ndois  ", 1, {{1, 14, em(15, "um  dois")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_PAGINADO");
        itens(c.itens);
        // The open report still holds the rows of the previous case, so it is closed and opened
        // again after the table has been refilled.
        janela->Q_RelatorioFrig->Close();
        abre();
        janela->Memo1->setText(c.memo);
        novoJob();
        printing::ImprimeCertificadoLorquet(*janela);
        ASSERT_EQ(paginas(), c.paginas);
        for (const auto& e : c.linhas)
            EXPECT_EQ(printingtest::linhasPagina(*janela->RDprint1, e.pagina, 40).at(e.linha), e.texto)
                << e.pagina << ":" << e.linha;
    }
}

// With eleven items the first page carries ten, on rows 12 to 21, and the eleventh starts the
// second page on row 12 again.
TEST_F(CertificadoLorquet, PageBreakUnderMetodoCClosesEachPageWithItsOwnTotals) {
    metodoC();
    itens(11);
    abre();
    printing::ImprimeCertificadoLorquet(*janela);

    ASSERT_EQ(paginas(), 2);
    const auto p1 = pagina(1);
    const auto p2 = pagina(2);
    // The mark stands at column 130, ten to the left of its place in the plain variant, like the
    // item columns.
    EXPECT_EQ(p1[21], linha({{10, "ITEM 10"},
                             {88, "         10,000"},
                             {107, "        1,00"},
                             {127, "CAIXAS"},
                             {130, "CONTINUA..."}}));
    // Only this page counts: the weights 1 to 10 add up to 55 and ten quantities of 1 to 10. The
    // sums start again at zero for the next page.
    EXPECT_EQ(p1[22], linha({{80, "Totais"}, {88, "         55,000"}, {107, "       10,00"}}));
    // After a break the last item carries the finished mark although a star row follows it; the
    // single page of nine items above has the stars alone.
    EXPECT_EQ(p2[12], linha({{10, "ITEM 11"},
                             {88, "         11,000"},
                             {107, "        1,00"},
                             {127, "CAIXAS"},
                             {130, "FINALIZADO"}}));
    EXPECT_EQ(p2[13], em(5, estrelas89));
    EXPECT_EQ(p2[22], linha({{80, "Totais"}, {88, "         11,000"}, {107, "        1,00"}}));
    // The field keeps the total of the last page, not the 66 of the whole certificate.
    EXPECT_DOUBLE_EQ(janela->TotalPesoRodape, 11);
}

// A typed text comes first, then DIVERSOS when the flag is set, then the ordinary value. For the
// consignee that value is the host's previous one and for the destination it is the report's.
TEST_F(CertificadoLorquet, ConsigneeAndDestinationOfTheFooter) {
    struct Case {
        const char* name;
        bool diversos;
        std::string consignatario, destino;
        std::string row27, row29; // consignee from column 103, destination from column 96
    };
    const std::vector<Case> cases = {
        {"PreviousAndReportValues", false, "", "", "ANTERIOR", "PORTO - SC"},
        {"Diversos", true, "", "", "DIVERSOS", "DIVERSOS"},
        {"TypedValueWins", true, "TYPED", "LUGAR", "TYPED", "LUGAR"},
    };
    item(1, "ITEM 1", 1, 1);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->Q_RelatorioFrig->First();
        novoJob();
        janela->ImprimeDiversos = c.diversos;
        // Marks the question as already decided, so the routine keeps the value given by the case.
        janela->DiversosVerificado = true;
        janela->edit_consignatario->setText(c.consignatario);
        janela->edit_destino->setText(c.destino);
        printing::ImprimeCertificadoLorquet(*janela);
        // The copy counts characters, not bytes. Text to the left, such as Rodoviário, can hold an
        // accented letter of two bytes, which would shift a cut made by byte position.
        EXPECT_EQ(rtl::utf8::copy(pagina(1).at(27), 103, 60), c.row27);
        EXPECT_EQ(rtl::utf8::copy(pagina(1).at(29), 96, 60), c.row29);
    }
}

TEST_F(CertificadoLorquet, EmptyPlantListPrintsOnlyTheLabelAndKeepsTheColumnOffset) {
    metodoC();
    item(1, "ITEM 1", 1, 1);
    abre();
    // The condition is false for the single row of DUAL, so the query opens without error and
    // returns nothing.
    listaSif("SELECT 1 SIF FROM DUAL WHERE 1 = 0");
    janela->DeslocamentoColuna = 2;
    // The footer is called on its own, without the item rows, because only its plant row matters
    // here. With an offset of 2 the label stands at column 54, one to the left of its place with
    // an offset of 3.
    printing::ImprimeRodapeCertificadoLorquet(*janela);
    EXPECT_EQ(pagina(1).at(27), linha({{54, "S.I.F."}, {95, "FRIGO EMB"}}));
    EXPECT_EQ(janela->DeslocamentoColuna, 2);
}

} // namespace
