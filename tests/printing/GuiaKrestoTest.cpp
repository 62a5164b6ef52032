// The Kresto guide: a whole page against the layout's tables, page breaks with "CONTINUA..." on the
// footer's first row, observation widths, the empty report, and the footer's override rules.
#include "printing/guides/GuiaKresto.h"

#include "tests/printing/KrestoTest.h"

namespace {

using printingtest::em;
using printingtest::Esperada;
using printingtest::linha;

class GuiaKresto : public printingtest::KrestoFixture {
protected:
    // Pages are numbered from 1. Each row is searched from end to end, so the word is found at
    // whatever column it was printed.
    bool temContinua() const {
        for (int n = 1; n <= paginas(); ++n)
            for (const auto& row : pagina(n))
                if (row.find("CONTINUA") != std::string::npos) return true;
        return false;
    }
};

// A body row at column 13 as the host's 136-column page keeps it: its 125th character, on column
// 137, falls off the page.
std::string corpo(const std::string& texto) {
    // Column 13 plus 124 characters ends at 13 + 124 - 1 = 136. Nothing is padded here, so a
    // caller that expects a starred row must append the stars itself.
    return em(13, texto.substr(0, 124));
}
// What a body row shows when it holds neither an item nor observation text: 125 stars, of which
// 124 stay on the page.
const std::string fillerGuiaKrestoTest = corpo(std::string(125, '*'));

TEST_F(GuiaKresto, OnePageWithoutAnyEdibleCheckEveryFooterElementStoredValuesAndStamp) {
    // No product on the invoices: the guide has no edible check and prints all the same.
    item(1, 1234.5, 10);
    item(2, 20, 2.5);
    abre();
    janela->Memo1->setText("Manter\r\nrefrigerado");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    // Half a day, which the footer prints as 12:00:00 on row 29.
    janela->DateTimeEdit3->setTime(0.5);
    // A date other than the one the empty report falls back to, so that row 33 proves the edit was
    // used: 14, Setembro and 26.
    janela->edit_data_emissao->setDate(rtl::encodeDate(2026, 9, 14));
    printing::ImprimeGuiaKresto(*janela);
    script.verifyDone();

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[11], "");
    EXPECT_EQ(p[12], linha({{13, "ITEM 1"}, {75, "      1.234,500"}, {95, "    10,00"}, {119, "CAIXAS"}}));
    EXPECT_EQ(p[13], linha({{13, "ITEM 2"}, {75, "         20,000"}, {95, "     2,50"}, {119, "CAIXAS"}}));
    // The line break in the memo comes out as one blank. The text with its "OBS: " prefix is 23
    // characters long, so 102 stars complete the slice of 125.
    EXPECT_EQ(p[14], corpo("OBS: Manter refrigerado" + std::string(125 - 23, '*')));
    // The body has twelve rows, 12 to 23. Two items and one observation slice take three of them,
    // and the filler must cover the other nine.
    for (int row = 15; row <= 23; ++row)
        EXPECT_EQ(p[static_cast<std::size_t>(row)], fillerGuiaKrestoTest) << row;
    // The footer reads the last row; the header values come from the first.
    EXPECT_EQ(p[24],
              linha({{33, "NF-2"}, {64, "1"}, {75, "      1.254,500"}, {95, "   12,500"}, {119, "-18 C"}}));
    EXPECT_EQ(p[25], linha({{36, "CHAPECO - SC"}, {100, "FRIGO"}}));
    EXPECT_EQ(p[26], linha({{34, "BOI 2"}, {104, "CLIENTE UM"}}));
    // This item has brand and S.I.F. joined at column 44. When the row names an origin
    // establishment, as in the override test, that name stands there instead.
    EXPECT_EQ(p[27], linha({{44, "BOI 2 - S.I.F 1234"}, {102, "FRIGO EMB"}}));
    EXPECT_EQ(p[28], linha({{36, "RODOVIARIO - ABC2"}, {97, "PORTO - SC 2"}}));
    EXPECT_EQ(p[29], linha({{45, "12:00:00"}, {101, "L-2"}}));
    // The number of copies is printed with two digits, so 3 becomes 03.
    EXPECT_EQ(p[30], em(87, "03"));
    EXPECT_EQ(p[31], "");
    EXPECT_EQ(p[32], "");
    EXPECT_EQ(p[33], linha({{54, "CHAPECO,"}, {84, "14"}, {95, "Setembro"}, {132, "26"}}));
    EXPECT_EQ(p[34], "");
    EXPECT_FALSE(temContinua());

    // These two values tell the header's source from the footer's: the stored destination is the
    // first row's PORTO - SC, while row 28 printed PORTO - SC 2 from the last row.
    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE UM");
    EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
    // The page totals are 1234.5 + 20 and 10 + 2.5. The footer shows the quantity with three
    // decimals, though the item rows use two.
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    // The first lot received document type G and number 4321. The second keeps its nulls, which
    // appear as ~.
    EXPECT_EQ(lotes(), "1|G|4321;2|~|~");
}

// A page takes twelve body rows, and the totals in its footer cover that page alone: with thirteen
// items page one shows 12,000 and page two 1,000. By the time page one's footer is printed the
// report already stands on row 13, which is why NF-13 and BOI 13 appear there.
TEST_F(GuiaKresto, PageBreaksPutContinuationOnTheFootersFirstRow) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        int paginas;
        std::vector<Esperada> esperadas;
    };
    const std::string continua = "CONTINUA...";
    const std::vector<Case> cases = {
        {"TwelveRowsFillOnePage",
         12,
         "",
         1,
         {{1, 23, linha({{13, "ITEM 12"}, {75, "          1,000"}, {95, "     1,00"}, {119, "CAIXAS"}})},
          {1, 24, linha({{33, "NF-12"}, {75, "         12,000"}, {95, "   12,000"}})}}},
        {"ThirteenthRowOnPageTwoAndPageOnesFooterReadsIt",
         13,
         "",
         2,
         {{1, 24, linha({{33, "NF-13"}, {75, "         12,000"}, {95, "   12,000"}, {125, continua}})},
          {1, 26, linha({{34, "BOI 13"}, {104, "CLIENTE UM"}})},
          {1, 28, linha({{36, "RODOVIARIO - ABC13"}, {97, "PORTO - SC 13"}})},
          {2, 12, linha({{13, "ITEM 13"}, {75, "          1,000"}, {95, "     1,00"}, {119, "CAIXAS"}})},
          {2, 13, fillerGuiaKrestoTest},
          {2, 24, linha({{33, "NF-13"}, {75, "          1,000"}, {95, "    1,000"}})}}},
        {"ObservationAloneOnTheLastPageShowsZeroTotals",
         12,
         "X",
         2,
         {{1, 24, linha({{33, "NF-12"}, {75, "         12,000"}, {95, "   12,000"}, {125, continua}})},
          {2, 12, corpo("OBS: X" + std::string(119, '*'))},
          {2, 23, fillerGuiaKrestoTest},
          {2, 24, linha({{33, "NF-12"}, {75, "          0,000"}, {95, "    0,000"}})}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows left from the case before would add to both the totals and the page count.
        exec("DELETE FROM NOVRA.TESTE_KRESTO");
        itens(c.itens);
        abre();
        janela->Memo1->setText(c.memo);
        printing::ImprimeGuiaKresto(*janela);
        // A wrong page count ends the test here, before confere() asks for rows of a page that may
        // not exist.
        ASSERT_EQ(paginas(), c.paginas);
        // The word must appear exactly when the guide runs over one page. The whole-row
        // comparisons of row 24 on page two also show that the last page does not carry it.
        EXPECT_EQ(temContinua(), c.paginas > 1);
        confere(c.esperadas);
    }
}

// The prefix "OBS: " counts towards the first slice, so 5 + 120 characters fill it exactly and the
// 121st opens a second slice padded with 124 stars. The sources come in the order edObsGeral,
// Memo1, DBMemo1, and each loses its outer blanks and breaks before they are joined.
TEST_F(GuiaKresto, ObservationSlicesOf125WithStarPadAndNoBlankBetweenSources) {
    // A job wider than the host's page, so that whole slices show.
    janela->RDprint1->setTamanhoQteColunas(140);
    // The full filler of 125 stars. The constant used by the other tests has 124 and would not
    // match on this wider job.
    const std::string todo = em(13, std::string(125, '*'));
    struct Case {
        const char* name;
        std::string obsGeral, memo, dbMemo;
        std::string linha12, linha13;
    };
    const std::vector<Case> cases = {
        {"Exactly125", std::string(120, 'A'), "", "", em(13, "OBS: " + std::string(120, 'A')), todo},
        {"OneMoreMakesASecondSlice", std::string(121, 'A'), "", "", em(13, "OBS: " + std::string(120, 'A')),
         em(13, "A" + std::string(124, '*'))},
        {"SourcesJoinedWithoutBlank", " ab ", "cd", " ef", em(13, "OBS: abcdef" + std::string(114, '*')),
         todo},
        {"OnlyBlanksAndBreaksGiveNoObservation", "  ", "\r\n", " \n ", todo, todo},
    };
    item(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no item rows in the table the observation starts on row 12, the first of the body,
        // and a second slice falls on row 13.
        exec("DELETE FROM NOVRA.TESTE_KRESTO");
        abre();
        janela->edObsGeral->setText(c.obsGeral);
        janela->Memo1->setText(c.memo);
        janela->DBMemo1->setText(c.dbMemo);
        printing::ImprimeGuiaKresto(*janela);
        ASSERT_EQ(paginas(), 1);
        EXPECT_EQ(pagina(1)[12], c.linha12);
        EXPECT_EQ(pagina(1)[13], c.linha13);
    }
}

// Without rows the footer takes its names from the window's edits and its totals are zero, but
// nothing is remembered or stamped: UltimoConsignatario stays empty even though the consignee edit
// is filled, and both lots keep their nulls.
TEST_F(GuiaKresto, EmptyReportPrintsOnePageFromTheEditsWithTodayAndStampsNothing) {
    abre();
    janela->edit_consignatario->setText("CLIENTE JANELA");
    janela->edit_remetente->setText("REM JANELA");
    printing::ImprimeGuiaKresto(*janela);
    script.verifyDone();

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    for (int row = 12; row <= 23; ++row)
        EXPECT_EQ(p[static_cast<std::size_t>(row)], fillerGuiaKrestoTest) << row;
    EXPECT_EQ(p[24], linha({{75, "          0,000"}, {95, "    0,000"}}));
    EXPECT_EQ(p[25], em(100, "REM JANELA"));
    EXPECT_EQ(p[26], em(104, "CLIENTE JANELA"));
    EXPECT_EQ(p[28], em(36, "RODOVIARIO -"));
    // The city is missing, so its comma stands alone at column 61, the same place it has after the
    // seven letters of CHAPECO printed from column 54. The date edit was not set here, and 7 March
    // appears.
    EXPECT_EQ(p[33], linha({{61, ","}, {84, "07"}, {95, "Março"}, {132, "26"}}));
    EXPECT_EQ(janela->UltimoConsignatario, "");
    EXPECT_EQ(lotes(), "1|~|~;2|~|~");
}

TEST_F(GuiaKresto, FooterOverridesDiversosAndTransferEdits) {
    // A job wider than the host's page, so that the 34 characters at column 104 show whole.
    janela->RDprint1->setTamanhoQteColunas(140);
    struct Case {
        const char* name;
        std::function<void(host::TF_CertificadoInspecao&)> prepara;
        std::vector<Esperada> esperadas;
        // The row's own consignee, expected unless a case fills the consignee edit.
        std::string ultimoConsignatario = "CLIENTE UM";
    };
    // The digits at the end show where the text was cut: 34 of the 40 characters keep the X run
    // and then 0123.
    const std::string quarenta = std::string(30, 'X') + "0123456789";
    // At 41 characters this is longer than the 34 allowed to the consignee, and it must still be
    // printed whole: it ends at 97 + 41 - 1 = 137.
    const std::string destinoLongo = std::string(36, 'D') + " - SC";
    const std::vector<Case> cases = {
        {"UntouchedWindow",
         [](auto&) {},
         {{1, 25, linha({{36, "CHAPECO - SC"}, {100, "FRIGO"}})},
          {1, 26, linha({{34, "BOI 1"}, {104, "CLIENTE UM"}})},
          {1, 27, linha({{44, "ESTAB X"}, {102, "FRIGO EMB"}})},
          {1, 28, linha({{36, "RODOVIARIO - ABC1"}, {97, "PORTO - SC"}})}}},
        {"ConsigneeEditOf40KeptWholeInHeaderCutTo34InFooter",
         [&](auto& j) { j.edit_consignatario->setText(quarenta); },
         {{1, 26, linha({{34, "BOI 1"}, {104, quarenta.substr(0, 34)}})}},
         quarenta},
        {"DiversosWhenEditsEmpty",
         [](auto& j) {
             j.DiversosVerificado = true;
             j.ImprimeDiversos = true;
         },
         {{1, 26, linha({{34, "BOI 1"}, {104, "DIVERSOS"}})},
          {1, 28, linha({{36, "RODOVIARIO - ABC1"}, {97, "DIVERSOS"}})}}},
        {"EditsWinOverDiversosAndLongDestinationStaysWhole",
         [&](auto& j) {
             j.DiversosVerificado = true;
             j.ImprimeDiversos = true;
             j.edit_consignatario->setText("OUTRO");
             j.edit_destino->setText(destinoLongo);
         },
         {{1, 26, linha({{34, "BOI 1"}, {104, "OUTRO"}})},
          {1, 28, linha({{36, "RODOVIARIO - ABC1"}, {97, destinoLongo}})}},
         "OUTRO"},
        {"HeaderEditsUsedWithTheirBlanksBlankEditFallsBack",
         [](auto& j) {
             // The leading blank is printed as typed, whereas an edit holding nothing but blanks
             // counts as empty and the row's FRIGO EMB is used.
             j.edit_remetente->setText(" REM JANELA");
             j.edit_embarcador->setText("   ");
         },
         {{1, 25, linha({{36, "CHAPECO - SC"}, {100, " REM JANELA"}})},
          {1, 27, linha({{44, "ESTAB X"}, {102, "FRIGO EMB"}})}}},
        {"TransferEditsAndBrandAtColumn30",
         [](auto& j) {
             // The checked box brings in the transfer edits and moves the brand from column 34 to
             // 30. None of these edits covers the consignee, so the row's value remains.
             j.CheckBox2->setChecked(true);
             j.edtPontoEmbarque->setText("PONTO T");
             j.edtRemetente->setText("REM T");
             j.edtMarca->setText("MARCA T");
             j.edtEstabelecimentoOrigem->setText("ORIGEM T");
             j.edtEmbarcador->setText("EMB T");
         },
         {{1, 25, linha({{36, "PONTO T"}, {100, "REM T"}})},
          {1, 26, linha({{30, "MARCA T"}, {104, "CLIENTE UM"}})},
          {1, 27, linha({{44, "ORIGEM T"}, {102, "EMB T"}})}}},
    };
    // The origin is given here so that row 27 has a value that the transfer case can visibly
    // replace.
    item(1, 1, 1, "CLIENTE UM", "PORTO - SC", "ESTAB X");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& j = *janela;
        // One window serves the whole loop, so edits and flags are reset before prepara runs.
        // Otherwise OUTRO from one case would still be there in the later ones, which expect
        // CLIENTE UM.
        for (ui::TEdit* edicao :
             {j.edit_consignatario, j.edit_destino, j.edit_remetente, j.edit_embarcador, j.edtPontoEmbarque,
              j.edtRemetente, j.edtMarca, j.edtEstabelecimentoOrigem, j.edtEmbarcador})
            edicao->setText("");
        j.CheckBox2->setChecked(false);
        j.DiversosVerificado = false;
        j.ImprimeDiversos = false;
        c.prepara(j);
        abre();
        printing::ImprimeGuiaKresto(j);
        confere(c.esperadas);
        EXPECT_EQ(j.UltimoConsignatario, c.ultimoConsignatario);
    }
}

} // namespace
