// The Felsar guide on the shared run: item rows, footer, page break, observation and filler rows,
// the stamped lots, and the empty shipment's message and silent abort.
#include "printing/guides/GuiaFelsar.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

namespace {

using printingtest::em;
using printingtest::linha;

class GuiaFelsar : public printingtest::PrintFixture {
protected:
    GuiaFelsar() {
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigo', 1234)");
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (1, 1)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (11, 1, 501)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (111, 11)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (112, 11)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (1, 111, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (2, 112, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (3, 111, '9999', NULL, NULL)");
        pedidoSelecionado(1);
        janela->NumeroDocumento = 4321;
        janela->QuantidadePedidos = 1;
    }
    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

TEST_F(GuiaFelsar, EmptyShipmentShowsTheMessageThenAbortsSilentlyWithNothingPrintedOrStamped) {
    linhaRelatorio(1, "CARNE", 10, 1);
    abreRelatorio();
    script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
    EXPECT_THROW(printing::ImprimeGuiaFelsar(*janela), rtl::Abort);
    script.verifyDone();
    EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
    EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA FROM NOVRA_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
              "");
}

TEST_F(GuiaFelsar, StampsEveryLotOfThePlantAndNoOther) {
    struct Case {
        const char* name;
        int itemIndex;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"GuideIsG", 0, "1|G|4321;2|G|4321;3|~|~"},
        {"CertificateIsC", 1, "1|C|4321;2|C|4321;3|~|~"},
    };
    produtoNaNota(1, 501, 1);
    linhaRelatorio(1, "CARNE", 10, 1);
    abreRelatorio();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->RadioGroup1->setItemIndex(c.itemIndex);
        printing::ImprimeGuiaFelsar(*janela);
        janela->Q_RelatorioFrig->First();
        EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
                       "ORDER BY ID_LOTE_ENTRADA"),
                  c.expected);
    }
}

TEST_F(GuiaFelsar, AFailingStampLeavesNoLotStampedAndNothingPrinted) {
    // Lot 4 shares lot 1's item lot: the table allows one document per item lot, so the block fails
    // on its second update.
    exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (4, 111, '1234', NULL, NULL)");
    produtoNaNota(1, 501, 1);
    linhaRelatorio(1, "CARNE", 10, 1);
    abreRelatorio();
    EXPECT_THROW(printing::ImprimeGuiaFelsar(*janela), std::exception);
    EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA FROM NOVRA_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
              "");
    EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
}

TEST_F(GuiaFelsar, OnePageWithItemsObservationFillerFooterAndStoredValues) {
    produtoNaNota(1, 501, 1);
    linhaRelatorio(1, "PICANHA", 1234.5, 10);
    linhaRelatorio(2, "FRALDINHA", 20, 2.5);
    abreRelatorio();
    janela->Memo1->setText("Manter\r\nrefrigerado");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    printing::ImprimeGuiaFelsar(*janela);

    const auto p = pagina(1);
    ASSERT_EQ(janela->RDprint1->job()->pageCount(), 1);
    EXPECT_EQ(p[15], linha({{5, "PICANHA"}, {77, "      1.234,500"}, {97, "    10,00"}, {114, "CAIXAS"}}));
    EXPECT_EQ(p[16], linha({{5, "FRALDINHA"}, {77, "         20,000"}, {97, "     2,50"}, {114, "CAIXAS"}}));
    EXPECT_EQ(p[17], linha({{5, "OBS: Manter refrigerado" + std::string(132 - 23, '*')}}));
    for (int row = 18; row <= 24; ++row)
        EXPECT_EQ(p[row], linha({{5, std::string(132, '*')}})) << row;
    EXPECT_EQ(p[25], "");
    EXPECT_EQ(
        p[26],
        linha({{20, "101/102"}, {53, "1"}, {77, "      1.254,500"}, {97, "   12,500"}, {114, "-18 C"}}));
    EXPECT_EQ(p[28], linha({{34, "CHAPECO - SC"}, {90, "FRIGO"}}));
    EXPECT_EQ(p[29], linha({{34, "BOI"}, {90, "CLIENTE UM"}}));
    EXPECT_EQ(p[30], linha({{34, "BOI - S.I.F 1234"}, {90, "FRIGO EMB"}}));
    EXPECT_EQ(p[31], linha({{34, "RODOVIARIO - ABC1234"}, {90, "PORTO - SC"}}));
    EXPECT_EQ(p[32], linha({{90, "L-77"}}));
    EXPECT_EQ(p[34], linha({{70, "03"}}));
    EXPECT_EQ(p[36], linha({{95, "07"}, {108, "Março"}, {131, "26"}}));
    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE UM");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    EXPECT_TRUE(janela->DiversosVerificado);
    EXPECT_FALSE(janela->ImprimeDiversos);
}

TEST_F(GuiaFelsar, EleventhRowGoesToPageTwoAfterFooterAndContinuation) {
    produtoNaNota(1, 501, 1);
    for (int i = 1; i <= 11; ++i)
        linhaRelatorio(i, "ITEM " + std::to_string(i), i, 1);
    abreRelatorio();
    janela->edit_consignatario->setText("OUTRO");
    printing::ImprimeGuiaFelsar(*janela);

    ASSERT_EQ(janela->RDprint1->job()->pageCount(), 2);
    const auto p1 = pagina(1);
    const auto p2 = pagina(2);
    EXPECT_EQ(p1[24].substr(0, 11), em(5, "ITEM 10"));
    EXPECT_EQ(p1[26],
              linha({{20, "101/102"}, {77, "         55,000"}, {97, "   10,000"}, {125, "CONTINUA..."}}));
    EXPECT_EQ(p1[29].substr(89), "OUTRO");
    EXPECT_EQ(p2[15].substr(0, 11), em(5, "ITEM 11"));
    EXPECT_EQ(p2[16], em(5, std::string(132, '*')));
    EXPECT_EQ(p2[26], linha({{20, "101/102"}, {77, "         11,000"}, {97, "    1,000"}}));
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 11);
}

} // namespace
