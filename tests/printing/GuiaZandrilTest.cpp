// The Zandril guide: both page forms' items and footers, page breaks and "CONTINUA...", observation
// slices, the empty report, the header values and the "DIVERSOS" rule.
#include "printing/guides/GuiaZandril.h"

#include "tests/printing/ZandrilTest.h"

namespace {

using printingtest::em;
using printingtest::linha;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class GuiaZandril : public printingtest::ZandrilFixture {};

// A full body row: filler and observation slices are both 128 characters, from column 8 to 135.
const std::string estrelasGuiaZandril(128, '*');

// The nine-row form, with every row from 14 to the end of the page compared. Two items, one
// observation row and six filler rows make up the nine.
TEST_F(GuiaZandril, NineRowPageItemsObservationFooterStoredValuesAndStamp) {
    item(1, 1234.5, 10);
    item(2, 20, 2.5);
    abreRelatorio();
    janela->Memo1->setText("Manter\r\nrefrigerado");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(2);
    janela->DateTimeEdit3->setTime(rtl::encodeTime(8, 30, 0, 0));
    // This edit has a place of its own on row 30, column 55. It doesn't replace the report's
    // shipper, which stays on row 29.
    janela->edit_embarcador->setText("EMB JANELA");
    printing::ImprimeGuiaZandril(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[14], "");
    EXPECT_EQ(p[15], linha({{8, "ITEM 1"}, {70, "      1.234,500"}, {90, "    10,00"}, {110, "CAIXAS"}}));
    EXPECT_EQ(p[16], linha({{8, "ITEM 2"}, {70, "         20,000"}, {90, "     2,50"}, {110, "CAIXAS"}}));
    // The memo's line break becomes a blank: "OBS: " and "Manter refrigerado" have 23 characters,
    // and 105 stars complete the 128.
    EXPECT_EQ(p[17], em(8, "OBS: Manter refrigerado" + std::string(128 - 23, '*')));
    for (int row = 18; row <= 23; ++row)
        EXPECT_EQ(p[row], em(8, estrelasGuiaZandril)) << row;
    EXPECT_EQ(p[24], "");
    // Totals of both rows: 1234.5 + 20 and 10 + 2.5. The footer writes the quantity with three
    // decimals, the item rows with two.
    EXPECT_EQ(p[25],
              linha({{25, "NF-2"}, {57, "1"}, {70, "      1.254,500"}, {90, "   12,500"}, {110, "-18 C"}}));
    EXPECT_EQ(p[26], "");
    EXPECT_EQ(p[27], linha({{32, "CHAPECO - SC"}, {92, "REM 1"}}));
    EXPECT_EQ(p[28], linha({{30, "BOI"}, {97, "CLIENTE UM"}}));
    EXPECT_EQ(p[29], linha({{37, "BOI - S.I.F 1234"}, {95, "EMB 2"}}));
    EXPECT_EQ(p[30], linha({{30, "RODOVIARIO"}, {55, "EMB JANELA"}, {90, "PORTO - SC"}}));
    EXPECT_EQ(p[31], linha({{39, "08:30:00"}, {92, "L-2"}}));
    EXPECT_EQ(p[32], "");
    EXPECT_EQ(p[33], em(78, "02"));
    EXPECT_EQ(p[34], "");
    // No issue date is typed in this test, so the clock's date is printed, with a year of two
    // digits.
    EXPECT_EQ(p[35], linha({{66, "CHAPECO,"}, {95, "07"}, {108, "Março"}, {134, "26"}}));
    for (std::size_t row = 36; row < p.size(); ++row)
        EXPECT_EQ(p[row], "") << row;

    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE UM");
    EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    EXPECT_TRUE(janela->DiversosVerificado);
    EXPECT_EQ(lotes(), "1|G|4321;2|~|~");
}

// The twelve-row form: the body runs from row 16 to 27, the unit moves from column 110 to 114, and
// the footer starts on row 29.
TEST_F(GuiaZandril, TwelveRowPageTransferEditsPlateAndIssueDate) {
    item(1, 5, 2);
    abreRelatorio();
    // A negative value selects the twelve-row form just as 1 does in the page-break test; 0 gives
    // the nine-row form.
    janela->LayoutAlternativo = -7;
    janela->RadioGroup1->setItemIndex(1);
    janela->CheckBox2->setChecked(true);
    janela->edtPontoEmbarque->setText("PONTO T");
    janela->edtRemetente->setText("REM T");
    janela->edtMarca->setText("MARCA T");
    janela->edtEstabelecimentoOrigem->setText("ORIGEM T");
    janela->edtEmbarcador->setText("EMB T");
    // "0" is a temperature and not an empty edit: the footer prints "0 C".
    janela->edGrau1->setText("0");
    janela->edGrau2->setText("C");
    janela->edit_notas->setText("NF JANELA");
    janela->edit_data_emissao->setDate(rtl::encodeDate(2025, 12, 25));
    printing::ImprimeGuiaZandril(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[15], "");
    EXPECT_EQ(p[16], linha({{8, "ITEM 1"}, {70, "          5,000"}, {90, "     2,00"}, {114, "CAIXAS"}}));
    for (int row = 17; row <= 27; ++row)
        EXPECT_EQ(p[row], em(8, estrelasGuiaZandril)) << row;
    EXPECT_EQ(p[28], "");
    EXPECT_EQ(p[29], linha({{32, "NF JANELA"}, {70, "          5,000"}, {90, "    2,000"}, {114, "0 C"}}));
    EXPECT_EQ(p[30], "");
    EXPECT_EQ(p[31], linha({{27, "PONTO T"}, {98, "REM T"}}));
    EXPECT_EQ(p[33], linha({{26, "MARCA T"}, {103, "CLIENTE UM"}}));
    EXPECT_EQ(p[35], linha({{35, "ORIGEM T"}, {102, "EMB T"}}));
    EXPECT_EQ(p[37], linha({{28, "RODOVIARIO - ABC-1"}, {97, "PORTO - SC"}}));
    EXPECT_EQ(p[39], em(100, "L-1"));
    // From row 29 to 39 this form prints on every second row, so the rows between must stay blank,
    // as must those down to the date on row 49.
    for (int row : {32, 34, 36, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48})
        EXPECT_EQ(p[row], "") << row;
    EXPECT_EQ(p[49], linha({{66, "CHAPECO,"}, {92, "25"}, {103, "Dezembro"}, {134, "25"}}));
    EXPECT_EQ(lotes(), "1|C|4321;2|~|~");
}

TEST_F(GuiaZandril, PageBreaksContinuationAndWhereTheFooterReadsItsValues) {
    struct Case {
        const char* name;
        int layout;
        int itens;
        std::string memo;
        std::vector<std::string> corpos;
        int continua;             // row of "CONTINUA..." on page 1; 0: none
        std::string notasPagina1; // the invoice numbers on page 1's footer
        std::string pesoUltima;   // the page weight on the last page's footer
    };
    // Items weigh 1 each, so the last page's weight tells how many it holds: nine, one and none.
    // Page one's footer reads the row the query stands on at the break, so ten items show "NF-10"
    // there. With twelve items no row follows, and it shows the last one, "NF-12". "CONTINUA..."
    // goes on the row below the invoice numbers, 26 or 30.
    const std::vector<Case> cases = {
        {"NineRowsFitTheNineRowPage", 0, 9, "", {"IIIIIIIII"}, 0, "NF-9", "          9,000"},
        {"TenthRowOpensPageTwo", 0, 10, "", {"IIIIIIIII", "I********"}, 26, "NF-10", "          1,000"},
        {"TwelveRowsThenTheObservation",
         1,
         12,
         "NOTA",
         {"IIIIIIIIIIII", "O***********"},
         30,
         "NF-12",
         "          0,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinicia();
        itens(c.itens);
        abreRelatorio();
        janela->LayoutAlternativo = c.layout;
        janela->Memo1->setText(c.memo);
        printing::ImprimeGuiaZandril(*janela);

        // First body row, body size, invoice row and date row of the form in use.
        const int primeira = c.layout == 0 ? 15 : 16;
        const int capacidade = c.layout == 0 ? 9 : 12;
        const int rodape = c.layout == 0 ? 25 : 29;
        const int data = c.layout == 0 ? 35 : 49;
        ASSERT_EQ(paginas(), static_cast<int>(c.corpos.size()));
        for (int n = 1; n <= paginas(); ++n) {
            EXPECT_EQ(corpo(n, primeira, capacidade), c.corpos[static_cast<std::size_t>(n - 1)]) << n;
            // Columns count from 1 and substr() from 0: column 66 is index 65. Each page must
            // carry the date line, not only the last.
            EXPECT_EQ(pagina(n)[static_cast<std::size_t>(data)].substr(65, 8), "CHAPECO,") << n;
        }
        EXPECT_EQ(linhaContinua(1), c.continua);
        // The last page never has "CONTINUA...". With a single page this looks at page 1 again,
        // where the expected value is 0 as well.
        EXPECT_EQ(linhaContinua(paginas()), paginas() > 1 ? 0 : c.continua);
        const int colunaNotas = c.layout == 0 ? 25 : 32;
        EXPECT_EQ(pagina(1)[static_cast<std::size_t>(rodape)].substr(colunaNotas - 1, c.notasPagina1.size()),
                  c.notasPagina1);
        EXPECT_EQ(pagina(paginas())[static_cast<std::size_t>(rodape)].substr(69, 15), c.pesoUltima);
    }
}

TEST_F(GuiaZandril, ObservationSlicesOf128Characters) {
    struct Case {
        const char* name;
        std::size_t comprimento; // "OBS: " included
        std::string linha17;
    };
    // A total of 128 fills row 16 and leaves no empty second slice, so row 17 is plain filler. At
    // 129 one character goes over to row 17 and 127 stars follow it.
    const std::vector<Case> cases = {
        {"ExactlyOneSlice", 128, estrelasGuiaZandril},
        {"OneCharacterMore", 129, "x" + std::string(127, '*')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinicia();
        item(1);
        abreRelatorio();
        // "OBS: " takes 5 of the characters: 128 needs a memo of 123, and 129 one of 124.
        janela->Memo1->setText(std::string(c.comprimento - 5, 'x'));
        printing::ImprimeGuiaZandril(*janela);
        const auto p = pagina(1);
        EXPECT_EQ(p[16], em(8, "OBS: " + std::string(123, 'x')));
        EXPECT_EQ(p[17], em(8, c.linha17));
        EXPECT_EQ(p[18], em(8, estrelasGuiaZandril));
    }
}

TEST_F(GuiaZandril, EmptyReportPrintsOnePageFromTheEditsWithoutStampOrMessage) {
    // The report is opened without any row, so the header can only come from the edits and both
    // totals print as zero instead of blank.
    abreRelatorio();
    janela->edit_remetente->setText("REM J");
    janela->edit_destino->setText("DESTINO J");
    janela->edVias->setValue(0);
    printing::ImprimeGuiaZandril(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    for (int row = 15; row <= 23; ++row)
        EXPECT_EQ(p[row], em(8, estrelasGuiaZandril)) << row;
    EXPECT_EQ(p[25], linha({{70, "          0,000"}, {90, "    0,000"}}));
    EXPECT_EQ(p[27], em(92, "REM J"));
    EXPECT_EQ(p[28], "");
    // The fixed text stays without its values. In "BOI - S.I.F 1234" at column 37 the empty name
    // leaves the blank there, so the hyphen falls on column 38.
    EXPECT_EQ(p[29], em(38, "- S.I.F"));
    EXPECT_EQ(p[30], linha({{30, "RODOVIARIO"}, {90, "DESTINO J"}}));
    EXPECT_EQ(p[33], "");
    // The comma keeps its column without the city: "CHAPECO," starts at 66, which puts the comma
    // at 66 + 7 = 73.
    EXPECT_EQ(p[35], linha({{73, ","}, {95, "07"}, {108, "Março"}, {134, "26"}}));
    // Without a report row neither lot is stamped.
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
    EXPECT_EQ(janela->UltimoConsignatario, "");
}

TEST_F(GuiaZandril, ConsigneeOverrideDiversosAndBlankEdit) {
    struct Case {
        const char* name;
        std::string edicao;
        int pedidos;
        std::string consignatario; // printed from column 97 of row 28
        std::string destino;       // printed from column 90 of row 30
    };
    // The edit is tested for being empty, not for being blank: three blanks still replace the
    // consignee, and row 28 ends after "BOI". The edit wins over "DIVERSOS" for the consignee
    // only; the destination, whose edit isn't filled here, still follows the flag.
    const std::vector<Case> cases = {
        {"OwnValue", "", 1, "CLIENTE UM", "PORTO - SC"},
        {"EditWinsOverTheFlag", "OUTRO", 2, "OUTRO", "DIVERSOS"},
        {"FlagGivesDiversos", "", 2, "DIVERSOS", "DIVERSOS"},
        {"BlankEditPrintsItsBlanks", "   ", 1, "", "PORTO - SC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinicia();
        item(1);
        item(2);
        abreRelatorio();
        janela->QuantidadePedidos = c.pedidos;
        janela->edit_consignatario->setText(c.edicao);
        printing::ImprimeGuiaZandril(*janela);
        const auto p = pagina(1);
        EXPECT_EQ(p[28],
                  c.consignatario.empty() ? em(30, "BOI") : linha({{30, "BOI"}, {97, c.consignatario}}));
        EXPECT_EQ(p[30].substr(89), c.destino);
        // What the window keeps can differ from what was printed: with "DIVERSOS" or a blank edit
        // on the page it still keeps the report's consignee, and only the filled edit replaces it.
        EXPECT_EQ(janela->UltimoConsignatario, c.edicao == "OUTRO" ? "OUTRO" : "CLIENTE UM");
    }
}

} // namespace
