// The Zandril certificate: the empty shipment, items and footer, page breaks with "CONTINUA..." on
// row 25, the observation joined with blanks and its slices, and the empty report.
#include "printing/certificates/CertificadoZandril.h"

#include "tests/printing/ZandrilTest.h"

namespace {

using printingtest::em;
using printingtest::linha;

class CertificadoZandril : public printingtest::ZandrilFixture {};

const std::string estrelasZandril(132, '*');

TEST_F(CertificadoZandril, ShipmentWithoutProductsShowsTheMessageAndAbortsWithNothingPrintedOrStamped) {
    item(1);
    abreRelatorio();
    script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
    EXPECT_THROW(printing::ImprimeCertificadoZandril(*janela), rtl::Abort);
    script.verifyDone();
    EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
}

TEST_F(CertificadoZandril, OnePageItemsObservationFooterAndStamp) {
    produtoNaNota(1, 501, 0);
    item(1, 1234.5, 10);
    item(2, 20, 2.5);
    abreRelatorio();
    janela->edObsGeral->setText(" Carga ");
    janela->DBMemo1->setText("Lacrada");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(rtl::encodeTime(8, 30, 0, 0));
    janela->RadioGroup1->setItemIndex(1);
    printing::ImprimeCertificadoZandril(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[13], "");
    EXPECT_EQ(p[14], linha({{5, "ITEM 1"}, {78, "      1.234,500"}, {95, "    10,00"}, {111, "CAIXAS"}}));
    EXPECT_EQ(p[15], linha({{5, "ITEM 2"}, {78, "         20,000"}, {95, "     2,50"}, {111, "CAIXAS"}}));
    EXPECT_EQ(p[16], em(5, "OBS: Carga  Lacrada" + std::string(132 - 19, '*')));
    for (int row = 17; row <= 23; ++row)
        EXPECT_EQ(p[row], em(5, estrelasZandril)) << row;
    EXPECT_EQ(p[24],
              linha({{20, "NF-2"}, {54, "1"}, {78, "      1.254,500"}, {95, "   12,500"}, {111, "-18 C"}}));
    EXPECT_EQ(p[25], "");
    EXPECT_EQ(p[26], linha({{25, "CHAPECO - SC"}, {93, "REM 1"}}));
    EXPECT_EQ(p[27], linha({{24, "BOI"}, {94, "CLIENTE UM"}}));
    EXPECT_EQ(p[28], linha({{28, "BOI - S.I.F 1234"}, {93, "EMB 1"}}));
    EXPECT_EQ(p[29], linha({{25, "RODOVIARIO - ABC-2"}, {92, "PORTO - SC"}}));
    EXPECT_EQ(p[30], linha({{29, "08:30:00"}, {93, "L-2"}}));
    EXPECT_EQ(p[31], em(61, "03"));
    EXPECT_EQ(p[32], "");
    EXPECT_EQ(p[33], linha({{95, "07"}, {105, "Março"}, {134, "26"}}));
    for (std::size_t row = 34; row < p.size(); ++row)
        EXPECT_EQ(p[row], "") << row;
    EXPECT_EQ(lotes(), "1|C|4321;2|~|~");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
}

TEST_F(CertificadoZandril, PageBreaksContinuationOnRow25AndWhereTheFooterReadsItsValues) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        std::vector<std::string> corpos;
        int continua;
        std::string notasPagina1;
        std::string pesoUltima;
    };
    const std::vector<Case> cases = {
        {"TenRowsFitOnePage", 10, "", {"IIIIIIIIII"}, 0, "NF-10", "         10,000"},
        {"EleventhRowOpensPageTwo", 11, "", {"IIIIIIIIII", "I*********"}, 25, "NF-11", "          1,000"},
        {"LastPageHoldsOnlyTheObservation",
         10,
         "NOTA",
         {"IIIIIIIIII", "O*********"},
         25,
         "NF-10",
         "          0,000"},
    };
    produtoNaNota(1, 501, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinicia();
        itens(c.itens);
        abreRelatorio();
        janela->Memo1->setText(c.memo);
        printing::ImprimeCertificadoZandril(*janela);

        ASSERT_EQ(paginas(), static_cast<int>(c.corpos.size()));
        for (int n = 1; n <= paginas(); ++n) {
            EXPECT_EQ(corpo(n, 14, 10), c.corpos[static_cast<std::size_t>(n - 1)]) << n;
            EXPECT_EQ(pagina(n)[33].substr(94, 2), "07") << n;
        }
        EXPECT_EQ(linhaContinua(1), c.continua);
        EXPECT_EQ(linhaContinua(paginas()), paginas() > 1 ? 0 : c.continua);
        EXPECT_EQ(pagina(1)[24].substr(19, c.notasPagina1.size()), c.notasPagina1);
        EXPECT_EQ(pagina(paginas())[24].substr(77, 15), c.pesoUltima);
    }
}

TEST_F(CertificadoZandril, ObservationJoinsItsSourcesWithBlanks) {
    struct Case {
        const char* name;
        std::string obsGeral, memo, dbMemo, esperado;
    };
    const std::vector<Case> cases = {
        {"OnlyTheMemo", "", "  Manter\r\nrefrigerado ", "", "OBS: Manter refrigerado"},
        {"GeneralAndOrderWithoutMemo", "Carga", "", "Lacrada", "OBS: Carga  Lacrada"},
        {"AllThree", "A", "B", "C", "OBS: A B C"},
        {"OnlyBlanksAndBreaks", "  ", "\r\n ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printing::zandril::textoObservacaoCertificado(c.obsGeral, c.memo, c.dbMemo), c.esperado);
    }
}

TEST_F(CertificadoZandril, ObservationSlicesOf132Characters) {
    struct Case {
        const char* name;
        std::size_t comprimento; // "OBS: " included
        std::string linha16;
    };
    const std::vector<Case> cases = {
        {"ExactlyOneSlice", 132, estrelasZandril},
        {"OneCharacterMore", 133, "x" + std::string(131, '*')},
    };
    produtoNaNota(1, 501, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinicia();
        item(1);
        abreRelatorio();
        janela->Memo1->setText(std::string(c.comprimento - 5, 'x'));
        printing::ImprimeCertificadoZandril(*janela);
        const auto p = pagina(1);
        EXPECT_EQ(p[15], em(5, "OBS: " + std::string(127, 'x')));
        EXPECT_EQ(p[16], em(5, c.linha16));
        EXPECT_EQ(p[17], em(5, estrelasZandril));
    }
}

TEST_F(CertificadoZandril, EmptyReportWithProductsPrintsOneFooterFromTheEditsWithoutStamp) {
    produtoNaNota(1, 501, 1);
    abreRelatorio();
    janela->edit_embarcador->setText("EMB J");
    janela->edit_data_emissao->setDate(rtl::encodeDate(2025, 12, 25));
    printing::ImprimeCertificadoZandril(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    for (int row = 14; row <= 23; ++row)
        EXPECT_EQ(p[row], em(5, estrelasZandril)) << row;
    EXPECT_EQ(p[24], linha({{78, "          0,000"}, {95, "    0,000"}}));
    EXPECT_EQ(p[26], "");
    EXPECT_EQ(p[27], "");
    EXPECT_EQ(p[28], linha({{29, "- S.I.F"}, {93, "EMB J"}}));
    EXPECT_EQ(p[29], em(25, "RODOVIARIO -"));
    EXPECT_EQ(p[33], linha({{95, "25"}, {105, "Dezembro"}, {134, "25"}}));
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
}

} // namespace
