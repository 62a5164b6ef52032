// The Pelmor and Pelmor Para certificates: whole pages against their layout tables, the page break
// with its footer and "CONTINUA...", the line of stars, the observation slices, the "Temp.: " line,
// and the typed, transfer and "DIVERSOS" values of the footer on every page.
#include "printing/certificates/CertificadoPelmor.h"

#include "tests/printing/CertificadoPelmorTest.h"

#include <functional>

namespace {

using printingtest::em;
using printingtest::linha;

// The Pelmor tests expect this row at column 6 and the Pelmor Para tests at column 4, in the row
// right after the last item, so a change here moves the expectation of both layouts.
const std::string estrelasCertificadoPelmor(73, '*');

// Right-aligns a number as the layouts do: direita("1,00", 10) is six blanks and the four
// characters. The text must not be longer than `largura`: the difference is unsigned, so it would
// wrap to a huge count and the string constructor would throw.
std::string direita(const std::string& texto, std::size_t largura) {
    return std::string(largura - texto.size(), ' ') + texto;
}

// The writes that are not styled text of style 64, as "row:column:operation:style".
std::string foraDoEstilo64(const dotmatrix::TRDprint& componente, int pagina) {
    // The writes stay in the order in which the job lists them, each ended by ";", so a test
    // compares the whole list with one string. A write is left out only if both its operation is
    // ImpF and its style is 64.
    std::string resumo;
    for (const auto& w : componente.job()->pageWrites(pagina))
        if (w.operation != dotmatrix::Operation::ImpF || w.style != 64)
            resumo += std::to_string(w.row) + ":" + std::to_string(w.column) + ":" +
                      (w.operation == dotmatrix::Operation::Imp ? "Imp" : "ImpF") + ":" +
                      std::to_string(w.style) + ";";
    return resumo;
}

// The first `n` characters without the blanks that end them.
std::string primeiras(const std::string& texto, std::size_t n) {
    std::string inicio = texto.substr(0, n);
    // On a text that is empty or all blanks the search returns npos, and npos + 1 wraps to 0, so
    // everything is erased and the result is empty.
    inicio.erase(inicio.find_last_not_of(' ') + 1);
    return inicio;
}

// Builds the expected pages of the Pelmor layout as maps from page row to text: items in rows 15
// to 24, footer from row 25. A test starts from rodape and adds or replaces rows. The page
// comparison takes a row missing from the map as blank, so a row forgotten here fails the test
// instead of passing unseen.
class CertificadoPelmor : public printingtest::CertificadoPelmorFixture {
protected:
    // The Pelmor footer of the fixture's rows with nothing typed; `lacre` names the current row.
    std::map<int, std::string> rodape(const std::string& linha25, int lacre) const {
        // Row 25 is passed in whole because its totals and series differ between pages and tests.
        // 1234 is the row's SIF_EMPRESA; the fixture gives SIF another value, 777, so a layout
        // that read the wrong column would show. The date is the row's 5 February 2026, with the
        // year cut to 26.
        return {
            {25, linha25},
            {27, em(90, "1234 - FRIGO")},
            {28, linha({{28, "BOI LTDA - S.I.F.: 1234"}, {90, "CLIENTE UM"}})},
            {29, linha({{35, "ESTAB 9"}, {90, "1234 - FRIGO"}})},
            {30, linha({{52, "ABC1234"}, {90, "PORTO - SC"}})},
            {31, em(90, "L-" + std::to_string(lacre))},
            {35, linha({{54, "CHAPECO - SC"}, {92, "05"}, {102, "Fevereiro"}, {132, "26"}})},
        };
    }
    // Matches the rows that itens inserts: weight i with three decimals and quantity 1. It writes
    // no thousands separator, so it holds for i below 1000. A non-empty `extra` goes at column
    // 124, the place of "CONTINUA...".
    static std::string itemPelmor(int i, const std::string& extra = {}) {
        std::vector<std::pair<int, std::string>> partes = {{6, "ITEM " + std::to_string(i)},
                                                           {68, direita(std::to_string(i) + ",000", 15)},
                                                           {92, direita("1,00", 10)},
                                                           {110, "CAIXAS"}};
        if (!extra.empty()) partes.emplace_back(124, extra);
        return linha(partes);
    }
};

// The totals are the sums of both rows, 1234.5 + 20 = 1254.5 and 10 + 2.5 = 12.5, and the seal L-2
// shows that the footer reads the last row.
TEST_F(CertificadoPelmor, PageWithItemsStarsObservationTemperatureAndFooter) {
    item(1, "PICANHA", 1234.5, 10);
    item(2, "FRALDINHA", 20, 2.5);
    // The order's text follows the window's memo with one blank between them, which gives "Manter
    // refrigerado a -18" in row 18.
    observacaoPedido("a -18");
    abre();
    janela->Memo1->setText("Manter refrigerado");
    janela->edSerie->setText("1");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(rtl::encodeTime(10, 30, 0, 0));
    printing::ImprimeCertificadoPelmor(*janela);

    ASSERT_EQ(paginas(*janela->RDprint1), 1);
    std::map<int, std::string> esperado =
        rodape(linha({{22, "101/102"}, {52, "1"}, {68, "      1.254,500"}, {92, "     12,50"}}), 2);
    esperado[15] = linha({{6, "PICANHA"}, {68, "      1.234,500"}, {92, "     10,00"}, {110, "CAIXAS"}});
    esperado[16] = linha({{6, "FRALDINHA"}, {68, "         20,000"}, {92, "      2,50"}, {110, "CAIXAS"}});
    esperado[17] = em(6, estrelasCertificadoPelmor);
    esperado[18] = em(6, "Manter refrigerado a -18");
    esperado[19] = em(6, "Temp.: -18 C");
    // Replaces the row that rodape made, since the typed time shares it with the seal number and
    // the map holds one text per row.
    esperado[31] = linha({{35, "10:30:00"}, {90, "L-2"}});
    esperado[33] = em(71, "03");
    esperaPagina(*janela->RDprint1, 1, esperado);
    // In write order: the star line, the copies in row 33, then place, day, month and year in row
    // 35. The copies are the one Imp write of the page, in style 0.
    EXPECT_EQ(foraDoEstilo64(*janela->RDprint1, 1), "17:6:ImpF:16;33:71:Imp:0;35:54:ImpF:16;35:92:ImpF:16;"
                                                    "35:102:ImpF:16;35:132:ImpF:16;");
    EXPECT_EQ(janela->RDprint2->FonteTamanhoPadrao(), 3);
    // The print has made the "DIVERSOS" check and the answer is no, as the fixture sets a single
    // order.
    EXPECT_TRUE(janela->DiversosVerificado);
    EXPECT_FALSE(janela->ImprimeDiversos);
}

// Ten items fill rows 15 to 24, so the eleventh forces page 2. The totals there are 11,000 and
// 1,00, the values of item 11 alone: the weight of 55 from the ten rows of page 1 is not in them.
TEST_F(CertificadoPelmor, EleventhItemBreaksThePageAndOnlyTheLastFooterHasTotals) {
    itens(11);
    abre();
    janela->Memo1->setText("obs");
    printing::ImprimeCertificadoPelmor(*janela);

    ASSERT_EQ(paginas(*janela->RDprint1), 2);
    // The break comes before item 11 is printed, so the footer reads its row.
    std::map<int, std::string> primeira = rodape(em(22, "101/102"), 11);
    for (int i = 1; i <= 9; ++i)
        primeira[14 + i] = itemPelmor(i);
    // Item 10 is built apart from the loop because the last item row of a page that goes on
    // carries the mark.
    primeira[24] = itemPelmor(10, "CONTINUA...");
    esperaPagina(*janela->RDprint1, 1, primeira);

    std::map<int, std::string> segunda =
        rodape(linha({{22, "101/102"}, {68, direita("11,000", 15)}, {92, direita("1,00", 10)}}), 11);
    segunda[15] = itemPelmor(11);
    segunda[16] = em(6, estrelasCertificadoPelmor);
    segunda[17] = em(6, "obs");
    segunda[18] = em(6, "Temp.: -18 C");
    esperaPagina(*janela->RDprint1, 2, segunda);
}

// Covers the edges of the block after the items. Ten items leave no row for the stars: with
// nothing to observe the temperature goes in row 25 beside the footer, while a memo of one
// character moves to page 2, with no star line before it. After one item the stars take row 16 and
// the text starts in row 17. Without items the text starts in row 15, again with no stars.
TEST_F(CertificadoPelmor, StarLineAndObservationSlices) {
    struct Case {
        const char* name;
        int items;
        std::string memo;
        std::string pedido; // the order's certificate observation
        int pages;
        std::map<int, std::string> body; // rows 15 to 24 of the last page, and row 25 up to column 21
    };
    // One observation row holds 126 characters, so 127 need a second row and push the temperature
    // from row 18 to row 19.
    const std::string a126(126, 'a');
    const std::string temp = em(6, "Temp.: -18 C");
    // The CR and the LF become one blank each, so "um" and "dois" end up two blanks apart, and one
    // more blank joins the order's text. An order text of blanks alone counts as no observation
    // and takes no row.
    const std::vector<Case> cases = {
        {"TenItemsNothingToObserve", 10, "", "   ", 1, {{24, itemPelmor(10)}, {25, temp}}},
        {"TenItemsAndAMemoLine", 10, "x", "", 2, {{15, em(6, "x")}, {16, temp}}},
        {"Observation126",
         1,
         a126,
         "",
         1,
         {{16, em(6, estrelasCertificadoPelmor)}, {17, em(6, a126)}, {18, temp}}},
        {"Observation127",
         1,
         a126 + "b",
         "",
         1,
         {{16, em(6, estrelasCertificadoPelmor)}, {17, em(6, a126)}, {18, em(6, "b")}, {19, temp}}},
        {"OneCharacterFromTheOrder",
         1,
         "",
         "z",
         1,
         {{16, em(6, estrelasCertificadoPelmor)}, {17, em(6, "z")}, {18, temp}}},
        {"LineBreaksBecomeBlanks",
         1,
         "um\r\ndois",
         "tres",
         1,
         {{16, em(6, estrelasCertificadoPelmor)}, {17, em(6, "um  dois tres")}, {18, temp}}},
        {"NoItems", 0, "nota", "", 1, {{15, em(6, "nota")}, {16, temp}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied and filled before abre, which closes and reopens the queries so
        // that they read the new rows. novosJobs then starts empty jobs, so the page count is that
        // of this case alone.
        exec("DELETE FROM NOVRA.TESTE_PELMOR");
        exec("DELETE FROM NOVRA.TESTE_PEDIDO_OBS");
        itens(c.items);
        if (!c.pedido.empty()) observacaoPedido(c.pedido);
        abre();
        janela->Memo1->setText(c.memo);
        novosJobs();
        printing::ImprimeCertificadoPelmor(*janela);
        ASSERT_EQ(paginas(*janela->RDprint1), c.pages);
        for (int row = 15; row <= 25; ++row) {
            const auto it = c.body.find(row);
            // A row that the case names wins. On a one-page certificate the others hold items
            // while there are any, so row 18 of a ten-item case is item 4. With two pages no item
            // is left for the last one, and its unnamed rows must be blank.
            std::string esperado = it != c.body.end()                    ? it->second
                                   : c.pages == 1 && row - 14 <= c.items ? itemPelmor(row - 14)
                                                                         : "";
            std::string obtido = linhaDe(*janela->RDprint1, c.pages, row);
            // Row 25 also holds the footer from column 22 on.
            if (row == 25) obtido = primeiras(obtido, 21);
            EXPECT_EQ(obtido, esperado) << "row " << row;
        }
    }
}

// Each case's footer values on every page of an 11-item certificate.
TEST_F(CertificadoPelmor, TypedTransferAndDiversosValuesOfTheFooter) {
    struct Case {
        const char* name;
        std::function<void()> prepara;
        std::map<int, std::string> rows;
    };
    // The lambdas run in the loop below, not while the table is built, so the first case prints
    // before the second one changes the window.
    const std::vector<Case> cases = {
        {"TypedValues",
         [&] {
             // Blanks count as nothing typed, so the sender still comes from the report row. The
             // typed shipper keeps the "1234 - " prefix, the consignee loses the blanks around it,
             // and the typed date replaces the row's 5 February.
             janela->edit_remetente->setText("  ");
             janela->edit_embarcador->setText("EMB DIGITADO");
             janela->edit_consignatario->setText("  CONS DIGITADO  ");
             janela->edit_data_emissao->setDate(rtl::encodeDate(2026, 4, 9));
         },
         {{27, em(90, "1234 - FRIGO")},
          {28, linha({{28, "BOI LTDA - S.I.F.: 1234"}, {90, "CONS DIGITADO"}})},
          {29, linha({{35, "ESTAB 9"}, {90, "1234 - EMB DIGITADO"}})},
          {30, linha({{52, "ABC1234"}, {90, "PORTO - SC"}})},
          {35, linha({{54, "CHAPECO - SC"}, {92, "09"}, {102, "Abril"}, {132, "26"}})}}},
        {"TransferAndDiversos",
         [&] {
             // With CheckBox2 checked the edt fields replace the report's values and print without
             // the "1234 - " prefix or the "S.I.F." ending.
             janela->CheckBox2->setChecked(true);
             janela->edtRemetente->setText("REM TRANSF");
             janela->edtMarca->setText("MARCA TRANSF");
             janela->edtEstabelecimentoOrigem->setText("ORIGEM TRANSF");
             janela->edtEmbarcador->setText("EMB TRANSF");
             // The footer keeps the first 21 characters of the place, up to "PORTO DE ITAJAI -
             // SAN".
             janela->edtPontoEmbarque->setText("PORTO DE ITAJAI - SANTA CATARINA");
             janela->edit_consignatario->setText("CONS DIGITADO");
             // Two orders, with an earlier consignee and destination that differ from the row's,
             // give "DIVERSOS" in both places, even over the typed consignee.
             janela->QuantidadePedidos = 2;
             janela->ConsignatarioAnterior = "OUTRO";
             janela->DestinoAnterior = "OUTRO";
         },
         {{27, em(90, "REM TRANSF")},
          {28, linha({{28, "MARCA TRANSF"}, {90, "DIVERSOS"}})},
          {29, linha({{35, "ORIGEM TRANSF"}, {90, "EMB TRANSF"}})},
          {30, linha({{52, "ABC1234"}, {90, "DIVERSOS"}})},
          {35, linha({{54, "PORTO DE ITAJAI - SAN"}, {92, "05"}, {102, "Fevereiro"}, {132, "26"}})}}},
    };
    itens(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        abre();
        // Clears what the first case typed. CheckBox2, the edt fields and QuantidadePedidos are
        // not put back, so a case that sets them has to come last.
        for (auto* edicao : {janela->edit_remetente, janela->edit_embarcador, janela->edit_consignatario})
            edicao->setText("");
        janela->edit_data_emissao->setText("");
        c.prepara();
        // A print leaves DiversosVerificado true. Clearing both flags makes the next case compare
        // again instead of keeping the earlier answer.
        janela->DiversosVerificado = false;
        janela->ImprimeDiversos = false;
        novosJobs();
        printing::ImprimeCertificadoPelmor(*janela);
        ASSERT_EQ(paginas(*janela->RDprint1), 2);
        for (int pagina = 1; pagina <= 2; ++pagina)
            for (const auto& [row, texto] : c.rows)
                EXPECT_EQ(linhaDe(*janela->RDprint1, pagina, row), texto)
                    << "page " << pagina << " row " << row;
    }
}

// Expected pages of the Pelmor Para layout, which prints on RDprint2: fourteen item rows, 15 to
// 28, and a footer from row 30. The data and set-up are those of the other layout, but the columns
// are its own, so it needs its own builders.
class CertificadoPelmorPara : public printingtest::CertificadoPelmorFixture {
protected:
    std::map<int, std::string> rodape(const std::string& peso, const std::string& quantidade,
                                      int lacre) const {
        // The totals are parameters because this layout prints them in the footer of each page.
        // `lacre` is the report row that is current when the footer is written. The year has four
        // digits here.
        return {
            {30, linha({{23, "101/102"}, {66, direita(peso, 15)}, {85, direita(quantidade, 10)}})},
            {32, em(88, "1234 - FRIGO")},
            {33, em(88, "CLIENTE UM")},
            {34, linha({{36, "ESTAB 9"}, {88, "1234 - FRIGO"}})},
            {35, linha({{50, "ABC1234"}, {88, "PORTO - SC"}})},
            {36, em(88, "L-" + std::to_string(lacre))},
            {40, linha({{75, "05"}, {98, "Fevereiro"}, {125, "2026"}})},
        };
    }
    // Has the same limit of i below 1000 as itemPelmor, with the continuation mark at column 122.
    static std::string itemPara(int i, const std::string& extra = {}) {
        std::vector<std::pair<int, std::string>> partes = {{4, "ITEM " + std::to_string(i)},
                                                           {66, direita(std::to_string(i) + ",000", 15)},
                                                           {85, direita("1,00", 10)},
                                                           {108, "CAIXAS"}};
        if (!extra.empty()) partes.emplace_back(122, extra);
        return linha(partes);
    }
};

// Takes the data of the Pelmor test, so what differs is the layout. The window asks for three
// copies, yet no expected row has them; as unnamed rows must be blank, the page comparison also
// proves that copies, brand and place stay off the page.
TEST_F(CertificadoPelmorPara, PageOnRDprint2WithTotalsAndNoBrandCopiesOrPlace) {
    item(1, "PICANHA", 1234.5, 10);
    item(2, "FRALDINHA", 20, 2.5);
    observacaoPedido("a -18");
    abre();
    janela->Memo1->setText("Manter refrigerado");
    janela->edSerie->setText("1");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(rtl::encodeTime(10, 30, 0, 0));
    printing::ImprimeCertificadoPelmorPara(*janela);

    ASSERT_EQ(paginas(*janela->RDprint2), 1);
    std::map<int, std::string> esperado = rodape("1.254,500", "12,50", 2);
    esperado[15] = linha({{4, "PICANHA"}, {66, "      1.234,500"}, {85, "     10,00"}, {108, "CAIXAS"}});
    esperado[16] = linha({{4, "FRALDINHA"}, {66, "         20,000"}, {85, "      2,50"}, {108, "CAIXAS"}});
    esperado[17] = em(4, estrelasCertificadoPelmor);
    esperado[18] = em(4, "Manter refrigerado a -18");
    esperado[19] = em(4, "Temp.: -18 C");
    esperado[30] = linha({{23, "101/102"}, {53, "1"}, {66, "      1.254,500"}, {85, "     12,50"}});
    esperado[36] = linha({{35, "10:30:00"}, {88, "L-2"}});
    esperaPagina(*janela->RDprint2, 1, esperado);
    // The fixture opens a job on both components, so this proves that nothing went to the other
    // one.
    EXPECT_TRUE(janela->RDprint1->job()->writes().empty());
    EXPECT_EQ(janela->RDprint2->FonteTamanhoPadrao(), 3);
}

// Page 1 adds up items 1 to 14, weight 105 and quantity 14, and page 2 starts again from zero with
// item 15. Both footers show L-15, because the break comes when the report already stands on item
// 15; the totals of page 1 must not include that current row.
TEST_F(CertificadoPelmorPara, FifteenthItemBreaksThePageAndEveryFooterHasItsPageTotals) {
    itens(15);
    abre();
    printing::ImprimeCertificadoPelmorPara(*janela);

    ASSERT_EQ(paginas(*janela->RDprint2), 2);
    std::map<int, std::string> primeira = rodape("105,000", "14,00", 15);
    for (int i = 1; i <= 13; ++i)
        primeira[14 + i] = itemPara(i);
    primeira[28] = itemPara(14, "CONTINUA...");
    esperaPagina(*janela->RDprint2, 1, primeira);

    std::map<int, std::string> segunda = rodape("15,000", "1,00", 15);
    segunda[15] = itemPara(15);
    segunda[16] = em(4, estrelasCertificadoPelmor);
    segunda[17] = em(4, "Temp.: -18 C");
    esperaPagina(*janela->RDprint2, 2, segunda);
}

// A text of 253 characters fills two rows of 126 and puts one character in a third. The third row
// brings an extra row with the grades, so the temperature moves to row 21; with 252 characters it
// stays in row 19. Of the 381 characters in the last case, the final "ddd" is not printed.
TEST_F(CertificadoPelmorPara, AtMostThreeObservationRowsAndTheGradesAfterTheThird) {
    struct Case {
        const char* name;
        std::string memo;
        std::map<int, std::string> body; // rows 16 to 29 of the page
    };
    const std::string a(126, 'a');
    const std::string b(126, 'b');
    const std::string c3(126, 'c');
    const std::string temp = em(4, "Temp.: -18 C");
    const std::string stars = em(4, estrelasCertificadoPelmor);
    const std::vector<Case> cases = {
        {"Characters253",
         a + b + "c",
         {{16, stars}, {17, em(4, a)}, {18, em(4, b)}, {19, em(4, "c")}, {20, em(4, "-18 C")}, {21, temp}}},
        {"Characters252", a + b, {{16, stars}, {17, em(4, a)}, {18, em(4, b)}, {19, temp}}},
        {"OneCharacter", "z", {{16, stars}, {17, temp}}},
        {"BeyondThreeRows",
         a + b + c3 + "ddd",
         {{16, stars}, {17, em(4, a)}, {18, em(4, b)}, {19, em(4, c3)}, {20, em(4, "-18 C")}, {21, temp}}},
    };
    itens(1);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->Memo1->setText(c.memo);
        // The report is opened once for all the cases, so it goes back to its first row before
        // each print.
        janela->Q_RelatorioFrig->First();
        novosJobs();
        printing::ImprimeCertificadoPelmorPara(*janela);
        ASSERT_EQ(paginas(*janela->RDprint2), 1);
        // Row 15 is the item and row 30 starts the footer, so these are the rows the observation
        // can reach.
        for (int row = 16; row <= 29; ++row) {
            const auto it = c.body.find(row);
            EXPECT_EQ(linhaDe(*janela->RDprint2, 1, row), it == c.body.end() ? "" : it->second)
                << "row " << row;
        }
    }
}

} // namespace
