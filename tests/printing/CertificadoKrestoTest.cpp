// The Kresto certificate: the empty shipment, a whole page against the layout's tables, page breaks
// with "CONTINUA..." below the footer's first row, observation joining and widths, the consignee cut.
#include "printing/certificates/CertificadoKresto.h"

#include "tests/printing/KrestoTest.h"

namespace {

using printingtest::em;
using printingtest::Esperada;
using printingtest::linha;

// Invoices without products, for the empty shipment.
class CertificadoKrestoSemProduto : public printingtest::KrestoFixture {};

class CertificadoKresto : public printingtest::KrestoFixture {
protected:
    CertificadoKresto() { produtoNaNota(1, 501, 0); }
};

const std::string filler = std::string(130, '*');

TEST_F(CertificadoKrestoSemProduto, ShowsTheMessageThenAbortsSilentlyWithNothingPrintedOrStamped) {
    item(1);
    abre();
    script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
    EXPECT_THROW(printing::ImprimeCertificadoKresto(*janela), rtl::Abort);
    script.verifyDone();
    EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
}

TEST_F(CertificadoKresto, OnePageWithEveryFooterElementStoredValuesAndStamp) {
    item(1, 1234.5, 10);
    item(2, 20, 2.5);
    abre();
    janela->Memo1->setText("Manter\r\nrefrigerado");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(0.5);
    janela->edit_data_emissao->setDate(rtl::encodeDate(2026, 9, 14));
    janela->RadioGroup1->setItemIndex(1);
    printing::ImprimeCertificadoKresto(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[11], "");
    EXPECT_EQ(p[12], linha({{7, "ITEM 1"}, {75, "      1.234,500"}, {95, "    10,00"}, {120, "CAIXAS"}}));
    EXPECT_EQ(p[13], linha({{7, "ITEM 2"}, {75, "         20,000"}, {95, "     2,50"}, {120, "CAIXAS"}}));
    EXPECT_EQ(p[14], em(7, "OBS: Manter refrigerado" + std::string(130 - 23, '*')));
    for (int row = 15; row <= 22; ++row)
        EXPECT_EQ(p[static_cast<std::size_t>(row)], em(7, filler)) << row;
    EXPECT_EQ(p[23], "");
    EXPECT_EQ(p[24],
              linha({{25, "NF-2"}, {55, "1"}, {75, "      1.254,500"}, {95, "   12,500"}, {120, "-18 C"}}));
    EXPECT_EQ(p[25], "");
    EXPECT_EQ(p[26], linha({{25, "CHAPECO - SC"}, {87, "FRIGO"}}));
    EXPECT_EQ(p[27], linha({{23, "BOI 2"}, {89, "CLIENTE UM"}}));
    EXPECT_EQ(p[28], linha({{32, "BOI 2 - S.I.F 1234"}, {88, "FRIGO EMB"}}));
    EXPECT_EQ(p[29], linha({{25, "RODOVIARIO - ABC2"}, {84, "PORTO - SC 2"}}));
    EXPECT_EQ(p[30], linha({{32, "12:00:00"}, {87, "L-2"}}));
    EXPECT_EQ(p[31], em(64, "03"));
    EXPECT_EQ(p[32], "");
    EXPECT_EQ(p[33], "");
    EXPECT_EQ(p[34], linha({{87, "14"}, {95, "Setembro"}, {132, "26"}}));
    EXPECT_EQ(p[35], "");

    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE UM");
    EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    EXPECT_EQ(lotes(), "1|C|4321;2|~|~");
}

TEST_F(CertificadoKresto, PageBreaksPutContinuationOneRowBelowTheFootersFirstRow) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        int paginas;
        std::vector<Esperada> esperadas;
    };
    const std::string continua = em(125, "CONTINUA...");
    const std::vector<Case> cases = {
        {"ElevenRowsFillOnePage",
         11,
         "",
         1,
         {{1, 22, linha({{7, "ITEM 11"}, {75, "          1,000"}, {95, "     1,00"}, {120, "CAIXAS"}})},
          {1, 23, ""},
          {1, 24, linha({{25, "NF-11"}, {75, "         11,000"}, {95, "   11,000"}})},
          {1, 25, ""},
          {1, 30, em(87, "L-11")},
          {1, 31, ""}}},
        {"TwelfthRowOnPageTwoAndPageOnesFooterReadsIt",
         12,
         "",
         2,
         {{1, 24, linha({{25, "NF-12"}, {75, "         11,000"}, {95, "   11,000"}})},
          {1, 25, continua},
          {1, 27, linha({{23, "BOI 12"}, {89, "CLIENTE UM"}})},
          {2, 12, linha({{7, "ITEM 12"}, {75, "          1,000"}, {95, "     1,00"}, {120, "CAIXAS"}})},
          {2, 13, em(7, filler)},
          {2, 24, linha({{25, "NF-12"}, {75, "          1,000"}, {95, "    1,000"}})},
          {2, 25, ""}}},
        {"ObservationAloneOnTheLastPageShowsZeroTotals",
         11,
         "X",
         2,
         {{1, 25, continua},
          {2, 12, em(7, "OBS: X" + std::string(124, '*'))},
          {2, 22, em(7, filler)},
          {2, 24, linha({{25, "NF-11"}, {75, "          0,000"}, {95, "    0,000"}})}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_KRESTO");
        itens(c.itens);
        abre();
        janela->Memo1->setText(c.memo);
        printing::ImprimeCertificadoKresto(*janela);
        ASSERT_EQ(paginas(), c.paginas);
        confere(c.esperadas);
    }
}

TEST_F(CertificadoKresto, ObservationJoinsSourcesWithBlanksInSlicesOf130) {
    struct Case {
        const char* name;
        std::string obsGeral, memo, dbMemo;
        std::string linha12, linha13;
    };
    const std::vector<Case> cases = {
        {"Exactly130", std::string(125, 'A'), "", "", em(7, "OBS: " + std::string(125, 'A')), em(7, filler)},
        {"OneMoreMakesASecondSlice", std::string(126, 'A'), "", "", em(7, "OBS: " + std::string(125, 'A')),
         em(7, "A" + std::string(129, '*'))},
        {"OnlyMemoLosesTheJoiningBlanks", "", "  abc  ", "", em(7, "OBS: abc" + std::string(122, '*')),
         em(7, filler)},
        {"EmptyMemoLeavesTwoBlanks", " A ", "", "B ", em(7, "OBS: A  B" + std::string(121, '*')),
         em(7, filler)},
        {"AllThreeOneBlankApart", "A", "b\r\nc", "D", em(7, "OBS: A b c D" + std::string(118, '*')),
         em(7, filler)},
        {"OnlyBlanksGiveNoObservation", "  ", "\r\n", " ", em(7, filler), em(7, filler)},
    };
    item(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_KRESTO");
        abre();
        janela->edObsGeral->setText(c.obsGeral);
        janela->Memo1->setText(c.memo);
        janela->DBMemo1->setText(c.dbMemo);
        printing::ImprimeCertificadoKresto(*janela);
        ASSERT_EQ(paginas(), 1);
        EXPECT_EQ(pagina(1)[12], c.linha12);
        EXPECT_EQ(pagina(1)[13], c.linha13);
    }
}

TEST_F(CertificadoKresto, ConsigneeCutTo34EverywhereDestinationNeverCut) {
    struct Case {
        const char* name;
        std::string edicaoConsignatario, consignatario, edicaoDestino, destino;
        std::string consignatarioImpresso, destinoImpresso;
    };
    const std::string quarenta = std::string(30, 'X') + "0123456789";
    const std::string trintaQuatro = quarenta.substr(0, 34);
    const std::string destinoLongo = std::string(36, 'D') + " - SC";
    const std::vector<Case> cases = {
        {"EditOf40", quarenta, "CLIENTE UM", "", "PORTO - SC", trintaQuatro, "PORTO - SC"},
        {"ColumnOf40", "", quarenta, "", "PORTO - SC", trintaQuatro, "PORTO - SC"},
        {"LongDestinationColumn", "", "CLIENTE UM", "", destinoLongo, "CLIENTE UM", destinoLongo},
        {"LongDestinationEdit", "", "CLIENTE UM", destinoLongo, "PORTO - SC", "CLIENTE UM", destinoLongo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_KRESTO");
        item(1, 1, 1, c.consignatario, c.destino);
        abre();
        janela->edit_consignatario->setText(c.edicaoConsignatario);
        janela->edit_destino->setText(c.edicaoDestino);
        printing::ImprimeCertificadoKresto(*janela);
        EXPECT_EQ(pagina(1)[27], linha({{23, "BOI 1"}, {89, c.consignatarioImpresso}}));
        EXPECT_EQ(pagina(1)[29], linha({{25, "RODOVIARIO - ABC1"}, {84, c.destinoImpresso}}));
        EXPECT_EQ(janela->UltimoConsignatario, c.consignatarioImpresso);
        EXPECT_EQ(janela->UltimoDestino, c.destino);
    }
}

TEST_F(CertificadoKresto, EmptyReportWithProductsPrintsOnePageFromTheEditsWithToday) {
    abre();
    janela->edit_embarcador->setText("EMB JANELA");
    printing::ImprimeCertificadoKresto(*janela);
    script.verifyDone();

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    for (int row = 12; row <= 22; ++row)
        EXPECT_EQ(p[static_cast<std::size_t>(row)], em(7, filler)) << row;
    EXPECT_EQ(p[24], linha({{75, "          0,000"}, {95, "    0,000"}}));
    EXPECT_EQ(p[28], linha({{32, " - S.I.F"}, {88, "EMB JANELA"}}));
    EXPECT_EQ(p[34], linha({{87, "07"}, {95, "Março"}, {132, "26"}}));
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
}

} // namespace
