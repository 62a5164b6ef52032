// The Felsar and Ternil certificates: whole pages against their layout tables, the page break with
// its footer and "CONTINUA...", the observation and filler rows, the edible pages, the validity line
// and the lot stamp.
#include "printing/certificates/CertificadoPaginado.h"

#include "tests/printing/CertificadoPaginadoTest.h"

namespace {

using printingtest::em;
using printingtest::linha;

// Filler of a whole row for the first certificate: printed from column 4, it ends at column 135.
const std::string estrelas132(132, '*');
// Filler of a whole row for the second certificate: printed from column 7, it ends at column 156.
const std::string estrelas150(150, '*');

// This layout first looks at the product of the invoice, which decides between the edible page and
// the plain one. It then prints the items, the observation and rows of stars down to the footer.
// Edible pages hold items on rows 15 to 24 with the totals on row 25; plain pages start on row 12.
// A test therefore needs produtoNaNota as well as the report rows, or the routine stops with a
// message.
class CertificadoFelsar : public printingtest::PaginadoFixture {};

TEST_F(CertificadoFelsar, EdiblePageWithItemsObservationFillerFooterStoredValuesAndStampedLots) {
    // The last argument is the product's COMESTIVEL value, and 1 selects the edible page.
    produtoNaNota(1, 501, 1);
    item(1, "PICANHA", 1234.5, 10);
    item(2, "FRALDINHA", 20, 2.5);
    abre();
    // The two observation texts are trimmed and joined with nothing between them, which gives
    // "Manterrefrigerado". Here the line break inside the memo becomes a single blank.
    janela->edObsGeral->setText(" Manter ");
    janela->Memo1->setText("refrigerado\r\na -18");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(rtl::encodeTime(10, 30, 0, 0));
    printing::ImprimeCertificadoFelsar(*janela);

    ASSERT_EQ(paginas(), 1);
    // The observation has 28 characters with its "OBS: " prefix, so 104 stars complete its row to
    // 132. Quantities have two decimals beside the items and three in the totals.
    std::map<int, std::string> esperado = {
        {15, linha({{4, "PICANHA"}, {72, "      1.234,500"}, {92, "    10,00"}, {109, "CAIXAS"}})},
        {16, linha({{4, "FRALDINHA"}, {72, "         20,000"}, {92, "     2,50"}, {109, "CAIXAS"}})},
        {17, em(4, "OBS: Manterrefrigerado a -18" + std::string(132 - 28, '*'))},
        {25, linha({{22, "101/102"}, {55, "1"}, {72, "      1.254,500"}, {92, "   12,500"}, {109, "-18 C"}})},
        {27, linha({{33, "CHAPECO - SC"}, {89, "FRIGO"}})},
        {28, linha({{33, "BOI"}, {89, "CLIENTE UM"}})},
        {29, linha({{33, "BOI - S.I.F 1234"}, {89, "FRIGO EMB"}})},
        {30, linha({{33, "RODOVIARIO - ABC1234"}, {89, "PORTO - SC"}})},
        {31, linha({{33, "10:30:00"}, {89, "L-2"}})},
        {33, em(71, "03")},
        {35, linha({{79, "CHAPECO - SC,"}, {94, "07"}, {107, "Março"}, {130, "26"}})},
    };
    // The filler begins below the observation and stops above the totals on row 25.
    for (int row = 18; row <= 24; ++row)
        esperado[row] = em(4, estrelas132);
    esperaPagina(1, esperado);
    // The routine leaves the names it printed and the sums of the page in the host, where they can
    // be read after the call.
    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE UM");
    EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    EXPECT_TRUE(janela->DiversosVerificado);
    EXPECT_EQ(lotes(), "1|C|4321;2|~|~");
}

// A COMESTIVEL of 0 moves the footer one row down from row 24; any other value leaves it there.
TEST_F(CertificadoFelsar, PlainPagesPrintOnlyTheRightHandFooterAndTheDateAtTheirColumns) {
    // The last field is the row of the totals, and the other footer rows are counted from it.
    struct Case {
        const char* name;
        int comestivel;
        int rodape;
    };
    const std::vector<Case> cases = {{"Zero", 0, 25}, {"Two", 2, 24}};
    // The report row is inserted and opened once and serves both cases; only the invoice tables
    // change between them.
    item(1, "ITEM 1", 1, 1);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier product has to go, otherwise the invoice would hold products with both
        // COMESTIVEL values and the choice of page would not be the case's own.
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        exec("DELETE FROM NOVRA_MAT.NOTA_SAIDA");
        exec("DELETE FROM NOVRA_VEN.ITEM_SAIDA_PRODUTO");
        produtoNaNota(1, 501, c.comestivel);
        janela->Q_RelatorioFrig->First();
        novoJob();
        printing::ImprimeCertificadoFelsar(*janela);
        ASSERT_EQ(paginas(), 1);
        const int r = c.rodape;
        // With the totals on row 25 the sender is on 27 and the date on 35; with 24 they are on 26
        // and 34. The left-hand values of the edible footer, such as the origin and the brand, do
        // not appear.
        std::map<int, std::string> esperado = {
            {12, linha({{4, "ITEM 1"}, {76, "          1,000"}, {96, "     1,00"}, {113, "CAIXAS"}})},
            {r, linha({{22, "101/102"}, {76, "          1,000"}, {96, "    1,000"}})},
            {r + 2, em(89, "FRIGO")},
            {r + 3, em(89, "CLIENTE UM")},
            {r + 4, em(89, "FRIGO EMB")},
            {r + 5, em(89, "PORTO - SC")},
            {r + 6, em(89, "L-1")},
            {r + 10, linha({{75, "07"}, {103, "Março"}, {121, "26"}})},
        };
        // The filler ends on row 23 in both cases, so moving the footer down does not add a row of
        // stars.
        for (int row = 13; row <= 23; ++row)
            esperado[row] = em(4, estrelas132);
        esperaPagina(1, esperado);
    }
}

// Ten items fill rows 15 to 24 and the eleventh opens a second page. The mark is printed on the
// totals row, so the last item keeps its full text.
TEST_F(CertificadoFelsar, EleventhEdibleItemBreaksThePageWithThatPagesTotalsAndTheMarkOnRow25) {
    produtoNaNota(1, 501, 1);
    itens(11);
    abre();
    printing::ImprimeCertificadoFelsar(*janela);

    ASSERT_EQ(paginas(), 2);
    const auto p1 = pagina(1);
    const auto p2 = pagina(2);
    EXPECT_EQ(p1[24], linha({{4, "ITEM 10"}, {72, "         10,000"}, {92, "     1,00"}, {109, "CAIXAS"}}));
    // The total is that of the closed page, 1 + 2 + ... + 10 = 55, without the eleventh item.
    EXPECT_EQ(p1[25],
              linha({{22, "101/102"}, {72, "         55,000"}, {92, "   10,000"}, {124, "CONTINUA..."}}));
    EXPECT_EQ(p1[31], em(89, "L-11")); // the footer reads the row the data set stands on
    EXPECT_EQ(p2[15], linha({{4, "ITEM 11"}, {72, "         11,000"}, {92, "     1,00"}, {109, "CAIXAS"}}));
    EXPECT_EQ(p2[16], em(4, estrelas132));
    EXPECT_EQ(p2[24], em(4, estrelas132));
    EXPECT_EQ(p2[25], linha({{22, "101/102"}, {72, "         11,000"}, {92, "    1,000"}}));
    // The sum restarts on each page, so after the call it holds only the last one.
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 11);
}

TEST_F(CertificadoFelsar, ObservationSlicesOf132AndTheFillerTakingTheirPlace) {
    struct Case {
        const char* name;
        std::string memo;
        std::map<int, std::string> corpo; // rows 16 to 24
    };
    // With the five characters of "OBS: " this makes 132, exactly one row. One more character
    // moves to a row of its own and is completed with 131 stars.
    const std::string obs127(127, 'o');
    // A memo of blanks and line breaks counts as empty: there is no "OBS: " row and the filler
    // starts directly below the item.
    const std::vector<Case> cases = {
        {"Exactly132", obs127, {{16, em(4, "OBS: " + obs127)}}},
        {"Of133", obs127 + "b", {{16, em(4, "OBS: " + obs127)}, {17, em(4, "b" + std::string(131, '*'))}}},
        {"Blank", " \r\n ", {}},
    };
    produtoNaNota(1, 501, 1);
    item(1, "ITEM 1", 1, 1);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->Q_RelatorioFrig->First();
        janela->Memo1->setText(c.memo);
        novoJob();
        printing::ImprimeCertificadoFelsar(*janela);
        ASSERT_EQ(paginas(), 1);
        const auto p = pagina(1);
        for (int row = 16; row <= 24; ++row) {
            const auto it = c.corpo.find(row);
            // A row the case does not list must be pure filler, so an observation that takes one
            // row too many fails here.
            EXPECT_EQ(p[row], it == c.corpo.end() ? em(4, estrelas132) : it->second) << row;
        }
    }
}

TEST_F(CertificadoFelsar, ConsigneeAndDestinationFollowTheDiversosRule) {
    struct Case {
        const char* name;
        bool diversos;
        std::string consignatario, destino;
        std::string row28, row30; // from column 89
    };
    // The last case sets the flag and types both texts, which shows that typing outranks DIVERSOS.
    const std::vector<Case> cases = {
        {"OwnValues", false, "", "", "CLIENTE UM", "PORTO - SC"},
        {"Diversos", true, "", "", "DIVERSOS", "DIVERSOS"},
        {"TypedValueWins", true, "TYPED", "LUGAR", "TYPED", "LUGAR"},
    };
    produtoNaNota(1, 501, 1);
    item(1, "ITEM 1", 1, 1);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->Q_RelatorioFrig->First();
        novoJob();
        janela->ImprimeDiversos = c.diversos;
        janela->DiversosVerificado = true; // decided before: the routine leaves the flag alone
        janela->edit_consignatario->setText(c.consignatario);
        janela->edit_destino->setText(c.destino);
        printing::ImprimeCertificadoFelsar(*janela);
        // Index 88 is column 89. Counting bytes works because the text to the left, such as
        // RODOVIARIO, has no accented letters. A row shorter than 88 makes substr throw, so an
        // unprinted footer fails as well.
        EXPECT_EQ(pagina(1).at(28).substr(88), c.row28);
        EXPECT_EQ(pagina(1).at(30).substr(88), c.row30);
    }
}

// The report has an item but the invoice has no product. The check runs before printing and
// stamping, so neither leaves a trace.
TEST_F(CertificadoFelsar, NoProductShowsTheMessageThenAbortsWithNothingStampedOrPrinted) {
    item(1, "ITEM 1", 1, 1);
    abre();
    // The expected message is queued before the call, since the routine shows it and then throws.
    // verifyDone confirms that it was really shown.
    script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
    EXPECT_THROW(printing::ImprimeCertificadoFelsar(*janela), rtl::Abort);
    script.verifyDone();
    EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
}

TEST_F(CertificadoFelsar, EmptyReportStampsNothingAndStillFillsThePageAndPrintsTheFooter) {
    // The product is needed even without items, otherwise the routine would abort before reaching
    // the page.
    produtoNaNota(1, 501, 1);
    abre();
    printing::ImprimeCertificadoFelsar(*janela);
    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[15], em(4, estrelas132));
    EXPECT_EQ(p[24], em(4, estrelas132));
    // The totals print as zero, and the invoice numbers that stand at column 22 on other pages are
    // absent.
    EXPECT_EQ(p[25], linha({{72, "          0,000"}, {92, "    0,000"}}));
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
    // The question is decided while an item is handled, so a report without rows leaves it open.
    // The first test of this layout, which has items, ends with the flag set.
    EXPECT_FALSE(janela->DiversosVerificado); // AvaliaDiversos never ran
}

// Item rows run from 15 to 37 and the totals stand on row 38. A validity line takes a row of its
// own below its item, so it counts towards the page break like an item does. The filler goes no
// further than row 36. The header fields typed in the window replace the values of the report
// unless they are blank.
class CertificadoTernil : public printingtest::PaginadoFixture {};

TEST_F(CertificadoTernil, OnePageWithTypedHeaderValidityLineObservationFillerAndFooter) {
    // The validity text is trimmed to 30 characters and completed with 120 stars, a full row of
    // 150. It prints because CheckBox1 is ticked below.
    item(1, "PICANHA", 1234.5, 10, "  PROD 01/02/2026 VAL 01/02/2027 ");
    item(2, "FRALDINHA", 20, 2.5);
    abre();
    janela->CheckBox1->setChecked(true);
    janela->Memo1->setText("Manter refrigerado");
    janela->edit_consignatario->setText("TYPED");
    // Blanks count as not typed, so the sender on row 41 is still FRIGO from the report.
    janela->edit_remetente->setText("  ");
    janela->edit_embarcador->setText("EMB TYPED");
    // A typed issue date is the one printed on row 51, as 20, Janeiro and 2026.
    janela->edit_data_emissao->setDate(rtl::encodeDate(2026, 1, 20));
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(2);
    janela->DateTimeEdit3->setTime(rtl::encodeTime(10, 30, 0, 0));
    printing::ImprimeCertificadoTernil(*janela);

    ASSERT_EQ(paginas(), 1);
    // The validity line on row 16 pushes the second item to 17 and the observation to 18. The
    // observation has 23 characters with its prefix, and 127 stars complete it.
    std::map<int, std::string> esperado = {
        {15, linha({{7, "PICANHA"}, {93, "      1.234,500"}, {113, "       10,00"}, {130, "CAIXAS"}})},
        {16, em(7, "PROD 01/02/2026 VAL 01/02/2027" + std::string(120, '*'))},
        {17, linha({{7, "FRALDINHA"}, {93, "         20,000"}, {113, "        2,50"}, {130, "CAIXAS"}})},
        {18, em(7, "OBS: Manter refrigerado" + std::string(127, '*'))},
        {38, linha({{20, "101/102"}, {78, "1"}, {93, "      1.254,500"}, {130, "-18 C"}})},
        {41, linha({{29, "CHAPECO - SC"}, {96, "FRIGO"}})},
        {42, linha({{28, "BOI"}, {98, "TYPED"}})},
        {43, em(95, "EMB TYPED")},
        {44, linha({{28, "CAMINHAO ABC1234"}, {93, "PORTO - SC"}})},
        {45, em(43, "10:30:00")},
        {46, em(25, "L-2")},
        {47, em(94, "02")},
        {51, linha({{84, "CHAPECO"}, {115, "20"}, {124, "Janeiro"}, {152, "2026"}})},
    };
    for (int row = 19; row <= 36; ++row)
        esperado[row] = em(7, estrelas150);
    esperaPagina(1, esperado);
    // The typed name is stored, not the report's CLIENTE UM.
    EXPECT_EQ(janela->UltimoConsignatario, "TYPED");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_EQ(lotes(), "1|C|4321;2|~|~");
}

TEST_F(CertificadoTernil, ValidityLineOnTheLastRowBreaksThePageBeforeTheNextItem) {
    // Items 1 to 22 take rows 15 to 36 and the validity line of item 22 takes row 37, the last
    // one. Item 23 then has no room left.
    for (int i = 1; i <= 23; ++i)
        item(i, "ITEM " + std::to_string(i), i, 1, i == 22 ? "VAL" : "");
    abre();
    janela->CheckBox1->setChecked(true);
    printing::ImprimeCertificadoTernil(*janela);

    ASSERT_EQ(paginas(), 2);
    const auto p1 = pagina(1);
    const auto p2 = pagina(2);
    // Six blanks and the seven letters of ITEM 22 make 13 characters; the rest of the row is left
    // out of the comparison.
    EXPECT_EQ(p1[36].substr(0, 13), em(7, "ITEM 22"));
    // The mark goes on the last item row, the validity line's.
    std::string validade = em(7, "VAL" + std::string(147, '*'));
    // Index 134 is column 135. The mark replaces 11 of the stars, and the row stays 150 characters
    // wide from column 7 on.
    validade.replace(134, 11, "CONTINUA...");
    EXPECT_EQ(p1[37], validade);
    // The weights 1 to 22 add up to 22 * 23 / 2 = 253; the validity line adds nothing.
    EXPECT_EQ(p1[38], linha({{20, "101/102"}, {93, "        253,000"}}));
    EXPECT_EQ(p2[15],
              linha({{7, "ITEM 23"}, {93, "         23,000"}, {113, "        1,00"}, {130, "CAIXAS"}}));
    EXPECT_EQ(p2[16], em(7, estrelas150));
    EXPECT_EQ(p2[37], "");
    EXPECT_EQ(p2[38], linha({{20, "101/102"}, {93, "         23,000"}}));
}

// Twenty-two items end on row 36, and the observation then goes to a second page even though it is
// a single character.
TEST_F(CertificadoTernil, ObservationBreakPutsTheMarkOnTheFirstRowOfTheClosedPage) {
    itens(22);
    abre();
    janela->Memo1->setText("x");
    printing::ImprimeCertificadoTernil(*janela);

    ASSERT_EQ(paginas(), 2);
    // The mark starts at column 135, on the S of CAIXAS, so only CAIXA remains in front of it.
    EXPECT_EQ(pagina(1)[15], linha({{7, "ITEM 1"},
                                    {93, "          1,000"},
                                    {113, "        1,00"},
                                    {130, "CAIXA"},
                                    {135, "CONTINUA..."}}));
    // CAIXAS starts at column 130 and ends at 135, so a length of 135 proves that nothing follows
    // it.
    EXPECT_EQ(pagina(1)[36].size(), 135u); // no mark beside the last item
    EXPECT_EQ(pagina(2)[15], em(7, "OBS: x" + std::string(144, '*')));
    // The second page holds only the observation, so its own weight is zero while the invoice
    // numbers still print.
    EXPECT_EQ(pagina(2)[38], linha({{20, "101/102"}, {93, "          0,000"}}));
}

TEST_F(CertificadoTernil, ValidityLineNeedsTheBoxAndText) {
    struct Case {
        const char* name;
        bool marcado;
        std::string validade;
        std::string row16; // the row after the item
    };
    // A text of 150 characters fills the row and gets no stars. One of 151 is printed whole,
    // neither cut nor wrapped.
    const std::string longa(150, 'v');
    const std::vector<Case> cases = {
        {"Unticked", false, "VAL",
         linha({{7, "ITEM 2"}, {93, "          2,000"}, {113, "        1,00"}, {130, "CAIXAS"}})},
        {"BlankText", true, "   ",
         linha({{7, "ITEM 2"}, {93, "          2,000"}, {113, "        1,00"}, {130, "CAIXAS"}})},
        {"Of150NoStars", true, longa, em(7, longa)},
        {"Of151NoStars", true, longa + "w", em(7, longa + "w")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_PAGINADO");
        item(1, "ITEM 1", 1, 1, c.validade);
        item(2, "ITEM 2", 2, 1);
        // The report has to be reopened, because it still holds the rows of the previous case.
        janela->Q_RelatorioFrig->Close();
        abre();
        janela->CheckBox1->setChecked(c.marcado);
        novoJob();
        printing::ImprimeCertificadoTernil(*janela);
        EXPECT_EQ(pagina(1).at(16), c.row16);
    }
}

// Row 41 holds the origin and the sender, row 43 the shipper. Under metodoC the brand and plant
// are added at column 35; for a transfer the four typed fields take over, with the origin plant in
// that same place.
TEST_F(CertificadoTernil, OriginSenderAndShipperLines) {
    struct Case {
        const char* name;
        bool metodo, transferencia;
        std::string row41, row43;
    };
    const std::vector<Case> cases = {
        {"Plain", false, false, linha({{29, "CHAPECO - SC"}, {96, "FRIGO"}}), em(95, "FRIGO EMB")},
        {"MetodoCBrandAndPlant", true, false, linha({{29, "CHAPECO - SC"}, {96, "FRIGO"}}),
         linha({{35, "BOI - S.I.F 1234"}, {95, "FRIGO EMB"}})},
        {"Transfer", false, true, linha({{29, "PONTO T"}, {96, "REM T"}}),
         linha({{35, "ORIGEM T"}, {95, "EMB T"}})},
    };
    item(1, "ITEM 1", 1, 1);
    abre();
    // The transfer fields are filled for each case, so the first two also show that they are
    // ignored while CheckBox2 is off.
    janela->edtPontoEmbarque->setText("PONTO T");
    janela->edtRemetente->setText("REM T");
    janela->edtEstabelecimentoOrigem->setText("ORIGEM T");
    janela->edtEmbarcador->setText("EMB T");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the setting left by the metodoC case, which would otherwise still be in force
        // when the transfer case prints.
        exec("DELETE FROM NOVRA.CONFIG_NOVRA");
        if (c.metodo) metodoC();
        janela->CheckBox2->setChecked(c.transferencia);
        janela->Q_RelatorioFrig->First();
        novoJob();
        printing::ImprimeCertificadoTernil(*janela);
        EXPECT_EQ(pagina(1).at(41), c.row41);
        EXPECT_EQ(pagina(1).at(43), c.row43);
    }
}

} // namespace
