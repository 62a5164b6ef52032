// The Lorquet guide: the page body (items, separator, memo lines, page breaks without
// "CONTINUA..."), the header consignee and the lot stamp, the footer choice, and the full footer
// under both billing methods with its S.I.F. list and column offset.
#include "printing/guides/GuiaLorquet.h"

#include "tests/printing/GuiaGavrelTest.h"

#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

class GuiaLorquet : public printingtest::GavrelFixture {
protected:
    // Reopening the print job makes its pages count from 1 again, and First() takes the report
    // back from where the previous guide left it. Call it after abre(), since it moves the cursor
    // of the open report.
    void novoTrabalho() {
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->Q_RelatorioImpressao->First();
    }
    // Rows 0 to 36, which reaches the last row that the footer test compares.
    std::vector<std::string> pagina(int numero) const {
        return printingtest::linhasPagina(*janela->RDprint1, numero, 37);
    }
};

// The body has nine rows, 13 to 21. The separator follows the last item only if the page still has
// room: after nine items it is missing, after ten it stands below ITEM 10 on page two. With three
// items, the separator and five memo lines fill page one, and LINHA 6 opens page two with the OBS
// prefix repeated.
TEST_F(GuiaLorquet, BodyRowsSeparatorAndMemoLinesBreakPagesWithoutContinuation) {
    struct Case {
        const char* name;
        int itens;
        int linhasMemo;
        std::vector<std::string> paginas;
        // The letters from corpo() do not tell which item or memo line opens page two, so this
        // text does. It is compared as a prefix because an item row goes on with weight and
        // quantity.
        std::string topoPagina2 = "";
    };
    const std::vector<Case> cases = {
        {"NineItemsNoMemo", 9, 0, {"IIIIIIIII"}},
        {"NineItemsOneMemoLine", 9, 1, {"IIIIIIIII", "O........"}, "OBS : LINHA 1"},
        {"TenItemsNoMemo", 10, 0, {"IIIIIIIII", "I*......."}, "ITEM 10"},
        {"ThreeItemsEightMemoLines", 3, 8, {"III*Ommmm", "Omm......"}, "OBS : LINHA 6"},
        {"EmptyReportNoMemo", 0, 0, {"........."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_GAVREL");
        itens(c.itens);
        memo(c.linhasMemo);
        // The report is closed so that abre() reads the rows just inserted and not those of the
        // case before.
        janela->Q_RelatorioImpressao->Close();
        abre();
        novoTrabalho();
        printing::ImprimeGuiaLorquet(*janela);
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (std::size_t n = 0; n < c.paginas.size(); ++n)
            EXPECT_EQ(corpo(static_cast<int>(n + 1), 13, 9), c.paginas[n]) << "page " << n + 1;
        if (!c.topoPagina2.empty()) {
            EXPECT_EQ(rtl::utf8::trimLeft(pagina(2)[13]).substr(0, c.topoPagina2.size()), c.topoPagina2);
        }
        for (int n = 1; n <= paginas(); ++n)
            for (const auto& row : pagina(n))
                EXPECT_EQ(row.find("CONTINUA"), std::string::npos);
    }
}

TEST_F(GuiaLorquet, ItemColumnsHeaderConsigneeStoredValuesAndStamp) {
    item(1, 1234.5, 10);
    item(2, 20, 2.5);
    abre();
    memo(1);
    // The edit takes precedence over the row's CLIENTE UM, and the value remembered afterwards is
    // the edit's. The destination edit is left alone, so the row's PORTO - SC is remembered.
    janela->edit_consignatario->setText("CLIENTE DA JANELA");
    printing::ImprimeGuiaLorquet(*janela);
    const auto p = pagina(1);
    EXPECT_EQ(p[13], linha({{10, "ITEM 1"}, {71, "      1.234,500"}, {92, "    10,00"}, {108, "CAIXAS"}}));
    EXPECT_EQ(p[14], linha({{10, "ITEM 2"}, {71, "         20,000"}, {92, "     2,50"}, {108, "CAIXAS"}}));
    // The separator runs from column 8 to 80, starting left of the items at 10 and right of the
    // observation at 6.
    EXPECT_EQ(p[15], em(8, std::string(73, '*')));
    EXPECT_EQ(p[16], em(6, "OBS : LINHA 1"));
    EXPECT_EQ(p[17], "");
    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE DA JANELA");
    EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    EXPECT_EQ(lotes(), "1|G|4321;2|~|~");
}

// The short footer needs the print flag set and the freight sum at zero. With the flag at 1 and
// the sum at 5, the full footer returns.
TEST_F(GuiaLorquet, TheCompanysPrintFlagsChooseTheShortFooterOnEveryPage) {
    struct Case {
        const char* name;
        int imprime;
        int somaFrete;
        bool resumido;
    };
    const std::vector<Case> cases = {
        {"PrintDataWithoutFreight", 1, 0, true},
        {"PrintDataWithFreight", 1, 5, false},
        {"NoPrintData", 0, 0, false},
    };
    // Ten items fill one page and start another, so the choice is checked on both footers.
    itens(10);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dadosImpressao(c.imprime, c.somaFrete);
        novoTrabalho();
        printing::ImprimeGuiaLorquet(*janela);
        ASSERT_EQ(paginas(), 2);
        for (int n = 1; n <= 2; ++n) {
            const auto p = pagina(n);
            // The two checks are opposites: row 26 starts with LORQUET at column 31 in the short
            // footer and with the boarding point at the same column in the full one.
            EXPECT_EQ(p[26].rfind(em(31, "LORQUET"), 0) == 0, c.resumido) << "page " << n;
            EXPECT_EQ(p[26].rfind(em(31, "CHAPECO - SC"), 0) == 0, !c.resumido) << "page " << n;
        }
    }
}

// Besides its layout, the billing method decides where values come from. METODO_C sums the page
// and takes the row's consignee, while the other method prints the totals and previous consignee
// held by the window.
TEST_F(GuiaLorquet, FullFooterUnderEachBillingMethod) {
    struct Case {
        const char* name;
        const char* metodo;
        std::vector<int> sifs;
        // Keyed by row number. A footer row missing from the map must be blank, so stray text
        // fails the test too.
        std::map<int, std::string> esperadas;
    };
    // One observation slice of 82 characters: the line break between the two runs of 40 turns into
    // two blanks. The next slice takes 82 of the 100 Bs, and the 36 characters after it are not
    // printed.
    const std::string primeiraParte = std::string(40, 'A') + "  " + std::string(40, 'A');
    const std::vector<Case> cases = {
        {"OtherMethodHostTotalsTwoPlants",
         "",
         {1234, 5678},
         {{23, linha({{25, "NF-2"}, {49, "1"}, {71, "        500,250"}, {92, "     7,00"}, {107, "-18 C"}})},
          {26, linha({{31, "CHAPECO - SC"}, {95, "FRIGO"}})},
          {27, linha({{28, "BOI"}, {98, "ANTERIOR"}})},
          {28, linha({{39, "BOI - S.I.F 1234"}, {52, ",1234"}, {57, ",5678"}, {97, "FRIGO EMB"}})},
          {29, linha({{30, "RODOVIARIO 2"}, {92, "PORTO - SC"}})},
          {30, em(96, "L-2")},
          {31, em(40, "12:00:00")},
          {32, em(75, "00")},
          {33, linha({{62, "CHAPECO"}, {86, "07"}, {96, "Março"}})},
          {34, em(125, "2026")}}},
        {"MetodoCPageTotalsNoPlant",
         "METODO_C",
         {},
         {{23, linha({{25, "NF-2"}, {49, "1"}, {71, "         30,000"}, {92, "     3,00"}, {107, "-18 C"}})},
          {26, linha({{31, "CHAPECO - SC"}, {95, "FRIGO"}})},
          {27, linha({{28, "BOI"}, {98, "CLIENTE UM"}})},
          {28, linha({{52, "S.I.F."}, {97, "FRIGO EMB"}})},
          {29, linha({{30, "RODOVIARIO 2"}, {92, "PORTO - SC"}})},
          {30, em(96, "L-2")},
          {31, linha({{40, "12:00:00"}, {80, "00"}})},
          {32, em(15, primeiraParte)},
          {33, em(15, std::string(82, 'B'))},
          {34, linha({{62, "CHAPECO"}, {90, "07"}, {100, "Março"}, {130, "2026"}})}}},
    };
    item(1, 10, 1);
    item(2, 20, 2,
         std::string(40, 'A') + "\r\n" + std::string(40, 'A') + std::string(100, 'B') + std::string(18, 'C'));
    abre();
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->DateTimeEdit3->setTime(0.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faturamento(c.metodo);
        exec("DELETE FROM NOVRA.TESTE_SIF");
        sif(c.sifs);
        // The window's totals differ on purpose from the page sums, 10 + 20 = 30 and 1 + 2 = 3, so
        // the printed figure reveals which source was used.
        janela->TotalPesoRodape = 500.25;
        janela->TotalQuantidadeRodape = 7;
        janela->ConsignatarioAnterior = "ANTERIOR";
        janela->DiversosVerificado = false;
        novoTrabalho();
        printing::ImprimeGuiaLorquet(*janela);
        ASSERT_EQ(paginas(), 1);
        const auto p = pagina(1);
        for (int row = 22; row <= 36; ++row) {
            const auto it = c.esperadas.find(row);
            EXPECT_EQ(p[static_cast<std::size_t>(row)], it == c.esperadas.end() ? "" : it->second)
                << "row " << row;
        }
        EXPECT_EQ(janela->DeslocamentoColuna, 0);
        // The guide must read the plant list to its end. Each plant takes five columns, a comma
        // and four digits, so the second starts at 52 + 5 = 57.
        EXPECT_TRUE(janela->Q_SIF->Eof());
    }
}

// An offset of -3 moves the brand from column 28 to 25 and the consignee from 98 to 95. Two orders
// whose previous consignee and destination differ from the row's turn both into DIVERSOS, and the
// offset is still -3 after printing.
TEST_F(GuiaLorquet, TheFullFooterFollowsTheWindowsColumnOffsetAndTheDiversosRule) {
    item(1);
    abre();
    janela->DeslocamentoColuna = -3;
    janela->QuantidadePedidos = 2;
    janela->ConsignatarioAnterior = "ANTERIOR";
    janela->DestinoAnterior = "OUTRO PORTO";
    printing::ImprimeGuiaLorquet(*janela);
    EXPECT_TRUE(janela->ImprimeDiversos);
    const auto p = pagina(1);
    EXPECT_EQ(p[27], linha({{25, "BOI"}, {95, "DIVERSOS"}}));
    EXPECT_EQ(p[29], linha({{27, "RODOVIARIO 1"}, {89, "DIVERSOS"}}));
    EXPECT_EQ(janela->DeslocamentoColuna, -3);
}

} // namespace
