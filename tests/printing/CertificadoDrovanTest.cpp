// The Drovan certificates: the edible check, the lot stamp, the item area of each layout (items,
// observation on the first and the last page, filler lines, page breaks) and a whole first page.
#include "printing/certificates/CertificadoDrovan.h"

#include "tests/printing/CertificadoDrovanTest.h"

#include <functional>

namespace {

using printingtest::em;
using printingtest::linha;

using RotinaCertificadoDrovanTest = std::function<void(host::TF_CertificadoInspecao&)>;

class CertificadoDrovan : public printingtest::DrovanFixture {
protected:
    // The item area of a page as one letter per row: I item, x filler line, o observation line,
    // . blank.
    std::string area(int numero, int primeira, int capacidade) const {
        const auto p = pagina(numero);
        std::string letras;
        for (int row = primeira; row < primeira + capacidade; ++row) {
            const std::string& t = row < static_cast<int>(p.size()) ? p[row] : std::string();
            if (t.size() < 8)
                letras += '.';
            else if (t.compare(0, 8, em(8, "I")) == 0)
                letras += 'I';
            else
                letras += t[7];
        }
        return letras;
    }
};

std::string vezes(int n, char c) {
    return std::string(static_cast<std::size_t>(n), c);
}

TEST_F(CertificadoDrovan,
       AnOrderWithoutInvoicedProductsShowsTheMessageThenAbortsWithNothingPrintedOrStamped) {
    item(1, "ITEM 1", 10, 1);
    abre();
    for (const RotinaCertificadoDrovanTest& rotina :
         {RotinaCertificadoDrovanTest(printing::ImprimeCertificadoDrovan),
          RotinaCertificadoDrovanTest(printing::ImprimeCertificadoDrovanCorlina),
          RotinaCertificadoDrovanTest(printing::ImprimeCertificadoDrovanDunsel)}) {
        script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
        EXPECT_THROW(rotina(*janela), rtl::Abort);
        script.verifyDone();
    }
    EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
    EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA FROM NOVRA_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
              "");
}

TEST_F(CertificadoDrovan, StampsTheLotsOfEachPrintedProductUnderThePlantsOwnNumber) {
    struct Case {
        const char* name;
        int itemIndex;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"GuideIsG", 0, "1|G|4321;2|~|~;3|G|4321"},
        {"CertificateIsC", 1, "1|C|4321;2|~|~;3|C|4321"},
        {"OtherKindIsC", 2, "1|C|4321;2|~|~;3|C|4321"},
    };
    produtoNaNota(1, 501, 1);
    item(1, "ITEM 1", 10, 1, 501);
    item(2, "ITEM 2", 10, 1, 502);
    item(3, "ITEM 3", 10, 1, 501);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->RadioGroup1->setItemIndex(c.itemIndex);
        janela->Q_RelatorioFrig->First();
        printing::ImprimeCertificadoDrovanDunsel(*janela);
        EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
                       "ORDER BY ID_LOTE_ENTRADA"),
                  c.expected);
        EXPECT_TRUE(janela->Q_RelatorioFrig->Eof());
    }
}

TEST_F(CertificadoDrovan, ItemAreaOfEveryPageFollowsTheLayoutAndTheObservationReserve) {
    struct Case {
        const char* name;
        RotinaCertificadoDrovanTest rotina;
        int comestivel;
        int itens;
        int primeira;   // first item row of the layout
        int capacidade; // item rows per page
        std::string memo;
        std::string obsUltima; // the last row's order observation
        std::vector<std::string> paginas;
    };
    const auto drovan = RotinaCertificadoDrovanTest(printing::ImprimeCertificadoDrovan);
    const std::string duasLinhas = vezes(200, 'o');
    const std::vector<Case> cases = {
        {"TwoLinesSixteenItemsOnePage", drovan, 1, 16, 16, 18, duasLinhas, "", {vezes(16, 'I') + "oo"}},
        {"TwoLinesSeventeenItems",
         drovan,
         1,
         17,
         16,
         18,
         duasLinhas,
         "",
         {vezes(16, 'I') + "oo", "I" + vezes(15, 'x') + "oo"}},
        {"TwoLinesThirtyFourItemsObservationOnAThirdPage",
         drovan,
         1,
         34,
         16,
         18,
         duasLinhas,
         "",
         {vezes(16, 'I') + "oo", vezes(18, 'I'), vezes(16, 'x') + "oo"}},
        {"NoObservationEighteenItemsNoFiller", drovan, 1, 18, 16, 18, "", "", {vezes(18, 'I')}},
        {"NoObservationNineteenItems", drovan, 1, 19, 16, 18, "", "", {vezes(18, 'I'), "I" + vezes(17, 'x')}},
        {"OneCharacterReservesOneLine", drovan, 1, 1, 16, 18, "o", "", {"I" + vezes(16, 'x') + "o"}},
        {"OneHundredTwentyReserveOne",
         drovan,
         1,
         1,
         16,
         18,
         vezes(120, 'o'),
         "",
         {"I" + vezes(16, 'x') + "o"}},
        {"OneHundredTwentyOneReserveTwo",
         drovan,
         1,
         1,
         16,
         18,
         vezes(121, 'o'),
         "",
         {"I" + vezes(15, 'x') + "oo"}},
        {"NineHundredSixtyReserveEight",
         drovan,
         1,
         1,
         16,
         18,
         vezes(960, 'o'),
         "",
         {"I" + vezes(9, 'x') + vezes(8, 'o')}},
        {"LongerThanTheReserveGoesOnAfterFillerLines",
         drovan,
         1,
         1,
         16,
         18,
         vezes(1000, 'o'),
         "",
         {"I" + vezes(9, 'x') + vezes(8, 'o'), vezes(10, 'x') + "o" + vezes(7, '.')}},
        {"LastItemsBelowTheReserveOverflowToANewPage",
         drovan,
         1,
         33,
         16,
         18,
         duasLinhas,
         "",
         {vezes(16, 'I') + "oo", vezes(17, 'I') + "o", vezes(16, 'x') + "o."}},
        {"TextOfTheLastOrderWithoutReserveTakesTheNextPage",
         drovan,
         1,
         2,
         16,
         18,
         "",
         "o",
         {"II" + vezes(16, 'x'), "o" + vezes(17, '.')}},
        {"NotEdibleLayout", drovan, 0, 2, 19, 14, "o", "", {"II" + vezes(11, 'x') + "o"}},
        {"CorlinaLayout",
         RotinaCertificadoDrovanTest(printing::ImprimeCertificadoDrovanCorlina),
         0,
         13,
         17,
         12,
         "",
         "",
         {vezes(12, 'I'), "I" + vezes(11, 'x')}},
        {"DunselLayout",
         RotinaCertificadoDrovanTest(printing::ImprimeCertificadoDrovanDunsel),
         0,
         2,
         16,
         18,
         "o",
         "",
         {"II" + vezes(15, 'x') + "o"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_DROVAN");
        exec("DELETE FROM NOVRA_MAT.NOTA_SAIDA");
        exec("DELETE FROM NOVRA_VEN.ITEM_SAIDA_PRODUTO");
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        produtoNaNota(1, 501, c.comestivel);
        for (int i = 1; i <= c.itens; ++i)
            item(i, "ITEM " + std::to_string(i), i, 1, 501, i == c.itens ? c.obsUltima : "");
        janela->Q_RelatorioFrig->Close();
        abre();
        janela->Memo1->setText(c.memo);
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        c.rotina(*janela);
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p)
            EXPECT_EQ(area(p, c.primeira, c.capacidade), c.paginas[p - 1]) << "page " << p;
    }
}

TEST_F(CertificadoDrovan, EdibleFirstPageWithItemsObservationFillerAndFooter) {
    produtoNaNota(1, 501, 1);
    item(1, "PICANHA", 1234.5, 10, 501, "sem osso");
    item(2, "FRALDINHA", 20, 2.5);
    abre();
    janela->Memo1->setText("Manter\r\nrefrigerado");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    printing::ImprimeCertificadoDrovan(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[16], linha({{8, "PICANHA"}, {80, "      1.234,500"}, {103, "     10,00"}, {122, "CAIXAS"}}));
    EXPECT_EQ(p[17],
              linha({{8, "FRALDINHA"}, {80, "         20,000"}, {103, "      2,50"}, {122, "CAIXAS"}}));
    for (int row = 18; row <= 32; ++row)
        EXPECT_EQ(p[row], em(8, vezes(120, 'x'))) << row;
    // The last row's order text replaces the first row's; the reserve stays as the first made it.
    EXPECT_EQ(p[33], em(8, "Manter  refrigerado"));
    EXPECT_EQ(p[34], "");
    EXPECT_EQ(
        p[35],
        linha({{30, "101/102"}, {60, "1"}, {80, "      1.254,500"}, {103, "     12,50"}, {122, "-18 C"}}));
    EXPECT_EQ(p[37], linha({{37, "CHAPECO - SC"}, {106, "FRIGO"}}));
    EXPECT_EQ(p[39], linha({{37, "BOI"}, {106, "CLIENTE UM"}}));
    EXPECT_EQ(p[41], linha({{49, "SIF - 1234"}, {106, "FRIGO EMB"}}));
    EXPECT_EQ(p[43], linha({{36, "ROD: ABC1234"}, {106, "PORTO - SC"}}));
    EXPECT_EQ(p[45], linha({{106, "L-2"}}));
    EXPECT_EQ(p[47], linha({{99, "03"}}));
    EXPECT_EQ(p[50], linha({{87, "CHAPECO"}, {101, "05"}, {115, "Fevereiro"}, {150, "2026"}}));
    EXPECT_FALSE(janela->ImprimeDiversos);
    EXPECT_EQ(janela->ConsignatarioAtual, "CLIENTE UM");
}

} // namespace
