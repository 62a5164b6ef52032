// The Drovan transit guides and the checkpoint guide: the empty shipment, the lot stamp of the first
// product line, the page body of each layout (items, reserved observation rows, "x" rows, page
// breaks without "CONTINUA..."), the footer of each layout and the page totals.
#include "printing/guides/GuiaDrovan.h"
#include "printing/guides/GuiaDrovanBarreira.h"

#include "tests/printing/CertificadoDrovanTest.h"

#include <functional>

namespace {

using printingtest::em;
using printingtest::linha;

using RotinaGuiaDrovanTest = std::function<void(host::TF_CertificadoInspecao&)>;
// The four guides share one signature, so a case table can name the guide to run and one loop can
// exercise them all.
const RotinaGuiaDrovanTest drovan = printing::ImprimeGuiaDrovan;
const RotinaGuiaDrovanTest corlina = printing::ImprimeGuiaDrovanCorlina;
const RotinaGuiaDrovanTest dunsel = printing::ImprimeGuiaDrovanDunsel;
const RotinaGuiaDrovanTest barreira = printing::ImprimeGuiaDrovanBarreira;

// The count must not be negative: the cast would turn it into a huge length.
std::string vezesGuiaDrovanTest(int n, char c) {
    return std::string(static_cast<std::size_t>(n), c);
}

// Adds to the shared fixture a shipment built from scratch, a new job of a chosen width, and two
// compact readings: corpo() for the page body and lotes() for the lot stamps. The usual order is
// remessa(), the window's edits, novoTrabalho(), the guide.
class GuiaDrovan : public printingtest::DrovanFixture {
protected:
    // A shipment of `itens` rows of order 1, product 501; the last row carries `obsUltima`.
    void remessa(int comestivel, int itens, const std::string& obsUltima = "") {
        // All four tables are emptied so that a case does not inherit rows or the edible setting
        // of the one before it.
        exec("DELETE FROM NOVRA.TESTE_DROVAN");
        exec("DELETE FROM NOVRA_MAT.NOTA_SAIDA");
        exec("DELETE FROM NOVRA_VEN.ITEM_SAIDA_PRODUTO");
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        // The invoiced product has to exist, otherwise the guide stops with its message about
        // having no products to print. It also carries the edible setting that selects the layout.
        produtoNaNota(1, 501, comestivel);
        // Weight equals the row number and the quantity is 1, so a page total tells which rows
        // were counted: rows 1 to 18 give 171.
        for (int i = 1; i <= itens; ++i)
            item(i, "ITEM " + std::to_string(i), i, 1, 501, i == itens ? obsUltima : "");
        janela->Q_RelatorioImpressao->Close();
        abre();
    }
    // The width is changed while the job is closed, and the new job starts with no pages from
    // earlier cases.
    void novoTrabalho(int colunas) {
        janela->RDprint1->Fechar();
        janela->RDprint1->setTamanhoQteColunas(colunas);
        janela->RDprint1->Abrir();
    }

    // The body rows of a page as one letter per row, read at `coluna`: I item, x filler row,
    // o observation row, . blank.
    std::string corpo(int numero, int primeira, int capacidade, int coluna) const {
        // Columns count from 1, so the text is cut at coluna - 1. A row that is absent or shorter
        // than the column counts as blank.
        const auto p = pagina(numero);
        std::string letras;
        for (int row = primeira; row < primeira + capacidade; ++row) {
            const std::string t =
                row < static_cast<int>(p.size()) && static_cast<int>(p[row].size()) >= coluna
                    ? p[row].substr(static_cast<std::size_t>(coluna - 1))
                    : std::string();
            // Anything that is not an item gives its own first character. That is why the
            // observation texts in the cases are made of "o": they can be told from the "x" filler
            // and from "I".
            letras += t.empty() ? '.' : t.rfind("ITEM", 0) == 0 ? 'I' : t[0];
        }
        return letras;
    }
    // The result is one string with "|" between columns, ";" between rows and "~" for null, so
    // "2|~|~" is a lot without a stamp.
    std::string lotes() {
        return rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
                    "ORDER BY ID_LOTE_ENTRADA");
    }
};

TEST_F(GuiaDrovan, AnOrderWithoutInvoicedProductsShowsTheMessageThenAbortsWithNothingPrintedOrStamped) {
    // The shipment has a row, but no invoiced product is registered for it; that alone makes it
    // empty for the guides.
    item(1, "ITEM 1", 10, 1);
    abre();
    // The checkpoint guide has to stay last: the settings compared after the loop are the ones it
    // leaves behind.
    for (const RotinaGuiaDrovanTest& rotina : {drovan, corlina, dunsel, barreira}) {
        // The expected box is queued before the call, and verifyDone() confirms per guide that it
        // was really shown.
        script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
        EXPECT_THROW(rotina(*janela), rtl::Abort);
        script.verifyDone();
    }
    EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
    // An open job already counts one page, so 1 together with no writes means that nothing was
    // printed.
    EXPECT_EQ(janela->RDprint1->job()->pageCount(), 1);
    EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA FROM NOVRA_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
              "");
    // The checkpoint guide sets its component first, also for an empty shipment.
    EXPECT_EQ(janela->RDprint1->settings(), (dotmatrix::PageSettings{48, 136, 1, 3}));
}

TEST_F(GuiaDrovan, StampsTheLotsOfEveryPrintedRowsOrderAndProductUnderThePlantsNumber) {
    struct Case {
        const char* name;
        RotinaGuiaDrovanTest rotina;
        int itemIndex;
        std::string expected;
    };
    // Index 0 goes with kind G, and indexes 1 and 2 with kind C. Lot 2 must stay unstamped in each
    // case, which shows that the update is limited to the lots of the printed rows.
    const std::vector<Case> cases = {
        {"MainGuideKindG", drovan, 0, "1|G|4321;2|~|~;3|G|4321"},
        {"CorlinaOtherKindC", corlina, 1, "1|C|4321;2|~|~;3|C|4321"},
        {"DunselWithProgramCommentsKindC", dunsel, 2, "1|C|4321;2|~|~;3|C|4321"},
        {"CheckpointKindG", barreira, 0, "1|G|4321;2|~|~;3|G|4321"},
    };
    produtoNaNota(1, 501, 1);
    item(1, "ITEM 1", 10, 1, 501);
    item(2, "ITEM 2", 10, 1, 502);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a stamp left by the previous case could satisfy the expectation, as
        // the first and last cases expect the same text.
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
        janela->RadioGroup1->setItemIndex(c.itemIndex);
        // Each run leaves the query at its end, as checked below, so it is moved back to the first
        // row before the next guide.
        janela->Q_RelatorioImpressao->First();
        c.rotina(*janela);
        EXPECT_EQ(lotes(), c.expected);
        EXPECT_TRUE(janela->Q_RelatorioImpressao->Eof());
    }
}

TEST_F(GuiaDrovan, PageBodyOfEveryLayoutFollowsTheObservationReserve) {
    struct Case {
        const char* name;
        RotinaGuiaDrovanTest rotina;
        int comestivel;
        int itens;
        std::string memo;
        std::string obsUltima; // the last row's order observation
        int primeira;          // first body row
        int coluna;            // description, observation and filler column
        // One letter per body row. The string's length is also passed to corpo() as the number of
        // rows to read, so it must span the whole body of the layout.
        std::vector<std::string> paginas;
    };
    // 130 characters at 120 per row make two rows, 120 + 10.
    const std::string duas = vezesGuiaDrovanTest(130, 'o');
    // The checkpoint guide fits 131 characters per row, so two rows need a longer text: 140 is 131
    // + 9.
    const std::string duasBarreira = vezesGuiaDrovanTest(140, 'o');
    // The first row's text sets the reserve. With 18 body rows and two reserved, page 1 takes 16
    // items. Of 33 items, 17 remain: they fit page 2 only by using one reserved row, so one
    // observation row goes there and the other to page 3, below 16 filler rows. Text found only in
    // the last row reserves nothing: the filler runs to the bottom and the text opens a new page.
    // 900 characters need eight rows, 7 x 120 being 840.
    const std::vector<Case> cases = {
        // The main layout, edible: body rows 17 to 34.
        {"NoObservationFiveItems",
         drovan,
         1,
         5,
         "",
         "",
         17,
         8,
         {vezesGuiaDrovanTest(5, 'I') + vezesGuiaDrovanTest(13, 'x')}},
        {"TwoLinesFiveItems",
         drovan,
         1,
         5,
         duas,
         "",
         17,
         8,
         {vezesGuiaDrovanTest(5, 'I') + vezesGuiaDrovanTest(11, 'x') + "oo"}},
        {"TwoLinesSixteenItemsRightAfterTheItems",
         drovan,
         1,
         16,
         duas,
         "",
         17,
         8,
         {vezesGuiaDrovanTest(16, 'I') + "oo"}},
        {"TwoLinesTwentyItemsOnFirstAndLastPage",
         drovan,
         1,
         20,
         duas,
         "",
         17,
         8,
         {vezesGuiaDrovanTest(16, 'I') + "oo",
          vezesGuiaDrovanTest(4, 'I') + vezesGuiaDrovanTest(12, 'x') + "oo"}},
        {"TwoLinesThirtyThreeItemsTheRestOnAThirdPage",
         drovan,
         1,
         33,
         duas,
         "",
         17,
         8,
         {vezesGuiaDrovanTest(16, 'I') + "oo", vezesGuiaDrovanTest(17, 'I') + "o",
          vezesGuiaDrovanTest(16, 'x') + "o."}},
        {"NoObservationEighteenItemsOnePage", drovan, 1, 18, "", "", 17, 8, {vezesGuiaDrovanTest(18, 'I')}},
        {"NoObservationNineteenItems",
         drovan,
         1,
         19,
         "",
         "",
         17,
         8,
         {vezesGuiaDrovanTest(18, 'I'), "I" + vezesGuiaDrovanTest(17, 'x')}},
        {"OneCharacterReservesTheLastRow",
         drovan,
         1,
         1,
         "o",
         "",
         17,
         8,
         {"I" + vezesGuiaDrovanTest(16, 'x') + "o"}},
        {"OnlyTheLastOrdersTextTakesTheNextPage",
         drovan,
         1,
         2,
         "",
         "o",
         17,
         8,
         {"II" + vezesGuiaDrovanTest(16, 'x'), "o" + vezesGuiaDrovanTest(17, '.')}},
        // The main layout, not edible: body rows 17 to 33.
        {"MainNotEdible", drovan, 0, 2, "o", "", 17, 8, {"II" + vezesGuiaDrovanTest(14, 'x') + "o"}},
        // Corlina, rows 17 to 28 either way.
        {"CorlinaEightReservedRowsFourItems",
         corlina,
         0,
         4,
         vezesGuiaDrovanTest(900, 'o'),
         "",
         17,
         8,
         {vezesGuiaDrovanTest(4, 'I') + vezesGuiaDrovanTest(8, 'o')}},
        {"CorlinaEightReservedRowsTwoItems",
         corlina,
         1,
         2,
         vezesGuiaDrovanTest(900, 'o'),
         "",
         17,
         8,
         {"IIxx" + vezesGuiaDrovanTest(8, 'o')}},
        {"CorlinaThirteenItems",
         corlina,
         1,
         13,
         "",
         "",
         17,
         8,
         {vezesGuiaDrovanTest(12, 'I'), "I" + vezesGuiaDrovanTest(11, 'x')}},
        // Dunsel, rows 16 to 33 either way.
        {"DunselThreeItems", dunsel, 1, 3, "", "", 16, 8, {"III" + vezesGuiaDrovanTest(15, 'x')}},
        {"DunselNotEdibleSameLayout", dunsel, 0, 3, "", "", 16, 8, {"III" + vezesGuiaDrovanTest(15, 'x')}},
        // The checkpoint guide: rows 17 to 30 from column 1, rows of 131 characters.
        {"CheckpointNoObservationFiveItems",
         barreira,
         1,
         5,
         "",
         "",
         17,
         1,
         {vezesGuiaDrovanTest(5, 'I') + vezesGuiaDrovanTest(9, 'x')}},
        {"CheckpointTwoLinesFiveItems",
         barreira,
         0,
         5,
         duasBarreira,
         "",
         17,
         1,
         {vezesGuiaDrovanTest(5, 'I') + vezesGuiaDrovanTest(7, 'x') + "oo"}},
        {"CheckpointTwoLinesTwelveItems",
         barreira,
         1,
         12,
         duasBarreira,
         "",
         17,
         1,
         {vezesGuiaDrovanTest(12, 'I') + "oo"}},
        {"CheckpointTwoLinesThirteenItems",
         barreira,
         1,
         13,
         duasBarreira,
         "",
         17,
         1,
         {vezesGuiaDrovanTest(12, 'I') + "oo", "I" + vezesGuiaDrovanTest(11, 'x') + "oo"}},
        {"CheckpointFifteenItems",
         barreira,
         1,
         15,
         "",
         "",
         17,
         1,
         {vezesGuiaDrovanTest(14, 'I'), "I" + vezesGuiaDrovanTest(13, 'x')}},
        {"CheckpointEightReservedRows",
         barreira,
         1,
         6,
         vezesGuiaDrovanTest(1048, 'o'),
         "",
         17,
         1,
         {vezesGuiaDrovanTest(6, 'I') + vezesGuiaDrovanTest(8, 'o')}},
        {"CheckpointOneCharacter",
         barreira,
         1,
         1,
         "o",
         "",
         17,
         1,
         {"I" + vezesGuiaDrovanTest(12, 'x') + "o"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remessa(c.comestivel, c.itens, c.obsUltima);
        janela->Memo1->setText(c.memo);
        // A new job per case keeps the page count at what this guide alone printed.
        novoTrabalho(160);
        c.rotina(*janela);
        // Stops on a wrong count, because the loop runs over the printed pages and indexes the
        // expected ones.
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p)
            EXPECT_EQ(corpo(p, c.primeira, static_cast<int>(c.paginas[p - 1].size()), c.coluna),
                      c.paginas[p - 1])
                << "page " << p;
    }
}

TEST_F(GuiaDrovan, EdibleMainPageWithItemsFillerObservationAndFooter) {
    produtoNaNota(1, 501, 1);
    // The observation "sem osso" belongs to the first row and is not expected anywhere on the
    // page; its effect is the single row it reserves.
    item(1, "PICANHA", 1234.5, 10, 501, "sem osso");
    item(2, "FRALDINHA", 20, 2.5);
    abre();
    janela->Memo1->setText("Manter\r\nrefrigerado");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(0.5);
    printing::ImprimeGuiaDrovan(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[16], "");
    EXPECT_EQ(p[17], linha({{8, "PICANHA"}, {80, "      1.234,500"}, {103, "     10,00"}, {122, "CAIXAS"}}));
    EXPECT_EQ(p[18],
              linha({{8, "FRALDINHA"}, {80, "         20,000"}, {103, "      2,50"}, {122, "CAIXAS"}}));
    // Two items, fifteen filler rows and one reserved row make up the 18 body rows, 17 to 34.
    for (int row = 19; row <= 33; ++row)
        EXPECT_EQ(p[row], em(8, vezesGuiaDrovanTest(120, 'x'))) << row;
    // One row was reserved for the first row's text; the last row's text (Memo1 alone) takes it,
    // its line break as two blanks.
    EXPECT_EQ(p[34], em(8, "Manter  refrigerado"));
    EXPECT_EQ(p[35], "");
    EXPECT_EQ(
        p[36],
        linha({{30, "101/102"}, {60, "1"}, {80, "      1.254,500"}, {103, "     12,50"}, {122, "-18 C"}}));
    EXPECT_EQ(p[38], linha({{37, "CHAPECO - SC"}, {107, "FRIGO"}}));
    EXPECT_EQ(p[40], linha({{37, "BOI"}, {107, "CLIENTE UM"}}));
    EXPECT_EQ(p[42], linha({{49, "SIF - 1234"}, {107, "FRIGO EMB"}}));
    EXPECT_EQ(p[44], linha({{37, "ROD: ABC1234"}, {107, "PORTO - SC"}}));
    // The seal comes from the second item, the last row read, while the time is the window's 0.5,
    // half a day.
    EXPECT_EQ(p[47], linha({{49, "12:00:00"}, {107, "L-2"}}));
    EXPECT_EQ(p[49], linha({{104, "03"}}));
    // The city right-aligned in 30 from column 64; today's date, since the window holds none.
    EXPECT_EQ(p[51], linha({{87, "CHAPECO"}, {101, "07"}, {115, "Março"}, {150, "2026"}}));
}

TEST_F(GuiaDrovan, FooterOfEachLayoutOnTheHostsPageOf136Columns) {
    struct Case {
        const char* name;
        RotinaGuiaDrovanTest rotina;
        int comestivel;
        std::vector<std::pair<int, std::string>> linhas; // row, text
    };
    // Totals of a one-item shipment, weight 1 and quantity 1, padded to the 15 and 10 characters
    // of the footer fields. The layouts place the same two texts at different columns.
    const std::string peso = "          1,000";
    const std::string qtd = "      1,00";
    // The layouts are not shifted copies of one another. Without the edible product the main
    // guide's totals move up from row 36 to 35, yet rows 42 and 44 stay, and the transport moves
    // from column 37 to 36. Corlina prints another plate, and the checkpoint guide takes its date
    // from the order, with a year at column 123 that still fits the page.
    const std::vector<Case> cases = {
        {"MainEdible",
         drovan,
         1,
         {{36, linha({{30, "101/102"}, {60, "1"}, {80, peso}, {103, qtd}, {122, "-18 C"}})},
          {38, linha({{37, "CHAPECO - SC"}, {107, "FRIGO"}})},
          {40, linha({{37, "BOI"}, {107, "CLIENTE UM"}})},
          {42, linha({{49, "SIF - 1234"}, {107, "FRIGO EMB"}})},
          {44, linha({{37, "ROD: ABC1234"}, {107, "PORTO - SC"}})},
          {47, linha({{49, "12:00:00"}, {107, "L-1"}})},
          {49, linha({{104, "02"}})},
          // The year at column 150 is refused on 136 columns.
          {51, linha({{87, "CHAPECO"}, {101, "07"}, {115, "Março"}})}}},
        {"MainNotEdible",
         drovan,
         0,
         {{35, linha({{30, "101/102"}, {60, "1"}, {80, peso}, {103, qtd}, {122, "-18 C"}})},
          {37, linha({{37, "CHAPECO - SC"}, {107, "FRIGO"}})},
          {39, linha({{37, "BOI"}, {107, "CLIENTE UM"}})},
          {42, linha({{49, "SIF - 1234"}, {107, "FRIGO EMB"}})},
          {44, linha({{36, "ROD: ABC1234"}, {107, "PORTO - SC"}})},
          {46, linha({{49, "12:00:00"}, {107, "L-1"}})},
          {48, linha({{104, "02"}})},
          {50, linha({{87, "CHAPECO"}, {101, "07"}, {115, "Março"}})}}},
        {"CorlinaWithThePlateOfTheVehicle",
         corlina,
         0,
         {{29, linha({{30, "101/102"}, {60, "1"}, {85, peso}, {106, qtd}, {132, "-18 C"}})},
          {33, linha({{37, "CHAPECO - SC"}, {107, "FRIGO"}})},
          {35, linha({{37, "BOI"}, {107, "CLIENTE UM"}})},
          {37, linha({{40, "SIF - 1234"}, {107, "FRIGO EMB"}})},
          {39, linha({{34, "ROD: XYZ9876"}, {107, "PORTO - SC"}})},
          {41, linha({{49, "12:00:00"}, {107, "L-1"}})},
          {43, linha({{85, "02"}})},
          {47, linha({{87, "CHAPECO"}, {101, "07"}, {117, "Março"}})}}},
        {"Dunsel",
         dunsel,
         1,
         {{35, linha({{30, "101/102"}, {60, "1"}, {80, peso}, {103, qtd}, {122, "-18 C"}})},
          {37, linha({{37, "CHAPECO - SC"}, {106, "FRIGO"}})},
          {39, linha({{37, "BOI"}, {106, "CLIENTE UM"}})},
          {41, linha({{49, "SIF - 1234"}, {106, "FRIGO EMB"}})},
          {43, linha({{36, "ROD: ABC1234"}, {106, "PORTO - SC"}})},
          {45, linha({{49, "12:00:00"}, {106, "L-1"}})},
          {47, linha({{99, "02"}})},
          {50, linha({{87, "CHAPECO"}, {101, "07"}, {115, "Março"}})}}},
        {"CheckpointWithTheOrdersIssueDate",
         barreira,
         1,
         {{33, linha({{18, "101/102"}, {41, "1"}, {68, peso}, {86, qtd}, {115, "-18 C"}})},
          {36, linha({{22, "CHAPECO - SC"}, {83, "FRIGO"}})},
          {38, linha({{22, "BOI"}, {83, "CLIENTE UM"}})},
          {40, linha({{32, "SIF - 1234"}, {83, "FRIGO EMB"}})},
          {42, linha({{25, "ROD: ABC1234"}, {83, "PORTO - SC"}})},
          {44, linha({{42, "12:00:00"}, {83, "L-1"}})},
          {46, linha({{81, "02"}})},
          {49, linha({{56, "CHAPECO"}, {73, "05"}, {83, "Fevereiro"}, {123, "2026"}})}}},
    };
    // Set once for all cases: remessa() and novoTrabalho() touch the tables and the job, not these
    // edits.
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(2);
    janela->DateTimeEdit3->setTime(0.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remessa(c.comestivel, 1);
        // 136 columns is what makes the year at column 150 drop out; the wider job of the previous
        // test shows it.
        novoTrabalho(136);
        c.rotina(*janela);
        const auto p = pagina(1);
        // Only the listed rows are compared, so a case says nothing about the rest of its page.
        for (const auto& [row, texto] : c.linhas)
            EXPECT_EQ(p.at(static_cast<std::size_t>(row)), texto) << row;
    }
}

TEST_F(GuiaDrovan, PageBreaksCloseEachPageWithItsOwnTotalsAndTheNextRowsValuesWithoutContinua) {
    // One item more than the 18 body rows, with no observation to reserve space, gives exactly one
    // break.
    remessa(1, 19);
    printing::ImprimeGuiaDrovan(*janela);
    ASSERT_EQ(paginas(), 2);
    const auto p1 = pagina(1);
    const auto p2 = pagina(2);
    // Weights 1 to 18 on page 1 and 19 on page 2, one unit each.
    EXPECT_EQ(p1[36], linha({{30, "101/102"}, {80, "        171,000"}, {103, "     18,00"}}));
    // The totals restart after the break: page 2 counts the nineteenth row alone and does not
    // carry over the 171 of page 1.
    EXPECT_EQ(p2[36], linha({{30, "101/102"}, {80, "         19,000"}, {103, "      1,00"}}));
    // The footer of page 1 reads the row printed next, the nineteenth.
    EXPECT_EQ(p1[47], linha({{107, "L-19"}}));
    // Index 7 of the string is column 8, where the description starts in this layout.
    EXPECT_EQ(p2[17].substr(7, 7), "ITEM 19");
    for (const auto& p : {p1, p2})
        for (const auto& row : p)
            EXPECT_EQ(row.find("CONTINUA"), std::string::npos) << row;
}

TEST_F(GuiaDrovan, CorlinaNotEdibleMovesTheTransportOnlyAtABreakAmongTheItems) {
    struct Case {
        const char* name;
        int comestivel;
        int colunaPagina1;
        int colunaPagina2;
    };
    // The two footers of one document can differ: when not edible, the footer printed at the break
    // puts the transport at column 37 and the closing footer at 34. An edible shipment uses 34 for
    // both.
    const std::vector<Case> cases = {
        {"NotEdible", 0, 37, 34},
        {"Edible", 1, 34, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Thirteen items against a body of twelve rows force the break while an item is still
        // pending, which is the situation that moves the column.
        remessa(c.comestivel, 13);
        novoTrabalho(136);
        printing::ImprimeGuiaDrovanCorlina(*janela);
        ASSERT_EQ(paginas(), 2);
        EXPECT_EQ(pagina(1)[39], linha({{c.colunaPagina1, "ROD: XYZ9876"}, {107, "PORTO - SC"}}));
        EXPECT_EQ(pagina(2)[39], linha({{c.colunaPagina2, "ROD: XYZ9876"}, {107, "PORTO - SC"}}));
    }
}

TEST_F(GuiaDrovan, CheckpointCutsTheObservationIn131CharacterRowsFromColumnOne) {
    remessa(1, 5);
    // Different letters on each side of the cut show where it falls: 131 "a" must fill row 29
    // exactly and the nine "b" start row 30.
    janela->Memo1->setText(vezesGuiaDrovanTest(131, 'a') + vezesGuiaDrovanTest(9, 'b'));
    printing::ImprimeGuiaDrovanBarreira(*janela);
    const auto p = pagina(1);
    EXPECT_EQ(p[17], linha({{1, "ITEM 1"}, {68, "          1,000"}, {86, "      1,00"}, {108, "CAIXAS"}}));
    // Row 28 is the last filler row: five items in rows 17 to 21, seven filler rows and two
    // observation rows fill the 14 rows up to 30.
    EXPECT_EQ(p[28], vezesGuiaDrovanTest(131, 'x'));
    EXPECT_EQ(p[29], vezesGuiaDrovanTest(131, 'a'));
    EXPECT_EQ(p[30], vezesGuiaDrovanTest(9, 'b'));
    // The same settings are expected after a complete print as after an empty shipment.
    EXPECT_EQ(janela->RDprint1->settings(), (dotmatrix::PageSettings{48, 136, 1, 3}));
}

} // namespace
