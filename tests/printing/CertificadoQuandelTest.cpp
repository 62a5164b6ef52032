// The Quandel certificate: the layouts' own report statement, the observation block that fills the
// page after an invoice's last item or when only its rows are left, invoice change pages, and the
// header values typed in the window.
#include "printing/certificates/CertificadoMorvit.h"

#include "tests/printing/CertificadoMorvitTest.h"

namespace {

using printingtest::em;
using printingtest::linha;

// `n` must not be negative: the cast would turn it into a huge count and the string constructor
// would throw. The subtraction in the block test therefore relies on a text of at most 126
// characters.
std::string vezesCertificadoQuandelTest(int n, char c) {
    return std::string(static_cast<std::size_t>(n), c);
}

// Runs the Quandel layout on the data of MorvitFixture. The constructor selects order 1 before
// each test, so a test can add invoices of another order and expect them to stay out of the
// report.
class CertificadoQuandel : public printingtest::MorvitFixture {
protected:
    CertificadoQuandel() { pedidoSelecionado(1); }
    // Lets each case of a table start without the orders, invoices and products of the one before.
    // As all the invoices belong to order 1, leftovers would be printed along with the new ones.
    void limpa() {
        for (const char* tabela : {"NOVRA_VEN.PEDIDO", "NOVRA_MAT.NOTA_SAIDA", "NOVRA_VEN.PRODUTO",
                                   "NOVRA_VEN.ITEM_SAIDA_PRODUTO"})
            exec(std::string("DELETE FROM ") + tabela);
    }
};

// The item area has twelve rows, 11 to 22, and each `paginas` string has one letter per row. The
// block is a star row and the text in slices of 126 characters. It comes after an invoice's last
// item, or earlier when the rows left are just enough: with eleven items the tenth ends in row 20,
// the block takes rows 21 and 22, and item 11 goes to page 2 with the block again. `continua` is
// 23 on a page that goes on and 0 on the others.
TEST_F(CertificadoQuandel, ObservationBlockFillsThePageAfterTheInvoiceOrWhenOnlyItsRowsAreLeft) {
    struct Case {
        const char* name;
        std::vector<int> itensPorNota; // one invoice each, all of order 1
        std::string memo;
        std::vector<std::string> paginas; // see area: I item, * stars, O "Obs:", o text, X filler
        std::vector<int> continua;
    };
    // With "Obs:" the 200 characters become 204, two text rows. The 1400 of the last case take
    // twelve: ten fit below the item and the stars, two go on the next page before the filler.
    // Without an observation there is no filler, and the star row comes once, after the items of
    // the last invoice, if a row is free.
    const std::vector<Case> cases = {
        {"TwoSlicesInvoiceOfFive", {5}, "obs", {"IIIII*OXXXXX"}, {0}},
        {"TwoSlicesInvoiceOfEleven",
         {11},
         "obs",
         {vezesCertificadoQuandelTest(10, 'I') + "*O", "I*O" + vezesCertificadoQuandelTest(9, 'X')},
         {23, 0}},
        {"ThreeSlicesInvoiceOfFour", {4}, vezesCertificadoQuandelTest(200, 'o'), {"IIII*OoXXXXX"}, {0}},
        {"NoObservationStarRowAfterTheItems", {3}, "", {"III*" + vezesCertificadoQuandelTest(8, '.')}, {0}},
        {"NoObservationFullPage", {12}, "", {vezesCertificadoQuandelTest(12, 'I')}, {0}},
        {"NoObservationTwoInvoices",
         {2, 1},
         "",
         {"II" + vezesCertificadoQuandelTest(10, '.'), "I*" + vezesCertificadoQuandelTest(10, '.')},
         {0, 0}},
        {"BlockAfterEachInvoice",
         {2, 1},
         "obs",
         {"II*O" + vezesCertificadoQuandelTest(8, 'X'), "I*O" + vezesCertificadoQuandelTest(9, 'X')},
         {0, 0}},
        {"TwoSlicesTwelveItemsBlockAtRowTwentyOne",
         {12},
         "obs",
         {vezesCertificadoQuandelTest(10, 'I') + "*O", "II*O" + vezesCertificadoQuandelTest(8, 'X')},
         {23, 0}},
        {"LongBlockGoesOnTheNextPageNotIntoTheFooter",
         {1},
         vezesCertificadoQuandelTest(1400, 'o'),
         {"I*O" + vezesCertificadoQuandelTest(9, 'o'), "oo" + vezesCertificadoQuandelTest(10, 'X')},
         {23, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        limpa();
        pedido(1);
        // The invoices are numbered from 1001 and share one order, so a single certificate holds
        // them all, each starting a page of its own.
        for (std::size_t n = 0; n < c.itensPorNota.size(); ++n)
            nota(1, 1001 + static_cast<int>(n), c.itensPorNota[n]);
        janela->Memo1->setText(c.memo);
        novoJob();
        printing::ImprimeCertificadoQuandel(*janela);
        // This has to stop the test on a mismatch: the loop below indexes the case's vectors by
        // page and would run past their end if there were more pages.
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p) {
            EXPECT_EQ(area(p), c.paginas[p - 1]) << "page " << p;
            EXPECT_EQ(linhaContinua(p), c.continua[p - 1]) << "page " << p;
        }
    }
}

TEST_F(CertificadoQuandel, BlockTextRowsAndFooterOfAnInvoice) {
    pedido(1, "sem osso");
    nota(1, 1001, 2);
    // The leading blank is dropped, the CR and the LF become one blank each, and the order's "sem
    // osso" follows after one more blank.
    janela->Memo1->setText(" Manter\r\nrefrigerado");
    janela->edit_data_emissao->setDate(rtl::encodeDate(2026, 12, 25));
    printing::ImprimeCertificadoQuandel(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[11], linha({{9, "ITEM 100101"}, {76, "         10,000"}, {97, "      1,00"}, {110, "CX"}}));
    EXPECT_EQ(p[13], em(9, vezesCertificadoQuandelTest(126, '*')));
    const std::string obs = "Obs:Manter  refrigerado sem osso";
    // The filler completes the last text row to 126 characters: the text has 32, so 94 follow it.
    // Whole rows of filler then go down to row 22, the end of the item area.
    EXPECT_EQ(p[14], em(9, obs + vezesCertificadoQuandelTest(126 - static_cast<int>(obs.size()), 'X')));
    for (int row = 15; row <= 22; ++row)
        EXPECT_EQ(p[static_cast<std::size_t>(row)], em(9, vezesCertificadoQuandelTest(126, 'X'))) << row;
    EXPECT_EQ(p[24], linha({{22, "1001"}, {76, "         30,000"}, {97, "      3,00"}}));
    EXPECT_EQ(p[34], linha({{76, "25"}, {86, "Dezembro"}, {126, "26"}}));
}

// Typed values go before the report's, but a blank counts as nothing typed. The sender of the
// third case makes the layout ignore the typed sender and shipper, while the typed consignee still
// prints. In the last case "DIVERSOS" wins even over a typed consignee.
TEST_F(CertificadoQuandel, HeaderValuesFromTheWindowOrTheReport) {
    struct Case {
        const char* name;
        std::string remetente; // company 1's name, the report's sender
        std::string consignatario, editRemetente, editEmbarcador;
        bool diversos;
        std::vector<std::string> linhas26a28; // the texts at column 86
    };
    const std::vector<Case> cases = {
        {"FromTheReport", "FRIGO NORTE", " ", "", "", false, {"FRIGO NORTE", "CLIENTE UM", "FRIGO NORTE"}},
        {"Typed", "FRIGO NORTE", "CONS", "REM", "EMB", false, {"REM", "CONS", "EMB"}},
        {"VelqueriaIgnoresTheTypedSenderAndShipper",
         "VELQUERIA",
         "CONS",
         "REM",
         "EMB",
         false,
         {"VELQUERIA ALIMENTOS", "CONS", "FRIGORIFICO MORVIT LTDA"}},
        {"DiversosOverATypedConsignee",
         "FRIGO NORTE",
         "CONS",
         "",
         "",
         true,
         {"FRIGO NORTE", "DIVERSOS", "FRIGO NORTE"}},
    };
    pedido(1);
    nota(1, 1001, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The report takes its sender from company 1, so the new name must be in the table before
        // the print.
        exec("UPDATE NOVRA_FIS.EMPRESA SET RAZAO_SOCIAL = :R WHERE CODIGO_EMPRESA = 1",
             {{"R", db::Value(c.remetente)}});
        janela->edit_consignatario->setText(c.consignatario);
        janela->edit_remetente->setText(c.editRemetente);
        janela->edit_embarcador->setText(c.editEmbarcador);
        // Cleared so that each print decides again. The earlier consignee and destination below
        // differ from the row's in all the cases, but with a single order that is not enough for
        // "DIVERSOS".
        janela->DiversosVerificado = false;
        janela->QuantidadePedidos = c.diversos ? 2 : 1;
        janela->ConsignatarioAnterior = "OUTRO";
        janela->DestinoAnterior = "LONGE";
        novoJob();
        printing::ImprimeCertificadoQuandel(*janela);
        const auto p = pagina(1);
        for (int row = 26; row <= 28; ++row) {
            // Column 86 is index 85. A row that ends before it gives an empty text, where substr
            // could throw, and so shows up as a plain mismatch.
            const std::string& t = p[static_cast<std::size_t>(row)];
            EXPECT_EQ(t.size() > 85 ? t.substr(85) : "", c.linhas26a28[static_cast<std::size_t>(row - 26)])
                << "row " << row;
        }
        EXPECT_EQ(p[29].substr(85), c.diversos ? "DIVERSOS" : "PORTO - SC");
        // Without an issue date in the window, the server's date.
        EXPECT_EQ(p[34], linha({{76, "14"}, {86, "Setembro"}, {126, "26"}}));
    }
}

// Checks the report's rows themselves, which can still be read after the print. The cancelled
// invoice 1002 and invoice 1003 of the unselected order 2 must both be absent.
TEST_F(CertificadoQuandel, ReportRowsOfTheInvoicesOfKeyZero) {
    pedido(1, "obs um");
    pedido(2, "obs dois");
    nota(1, 1001, 2);
    nota(1, 1002, 1, "C"); // cancelled
    nota(2, 1003, 1);      // order 2 is not in key 0
    exec("INSERT INTO NOVRA_VEN.PRODUTO VALUES (9, 1, NULL, 'FATURADO', 'PC', 1234)");
    // Two lines of one product in the same invoice come out as one row: quantity 4 + 1 = 5 and
    // weight 40 + 5 = 45.
    exec("INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO VALUES (10010, 9, 4, 40)");
    exec("INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO VALUES (10010, 9, 1, 5)");
    // With this row COMPOSTO appears in the place of item 100102, whose own description is not in
    // the result.
    exec("INSERT INTO NOVRA_VEN.COMPOSICAO_CERTIFICADO VALUES (100102, 'COMPOSTO', 3, 50)");
    printing::ImprimeCertificadoQuandel(*janela);

    data::TDataSet& r = *janela->Q_RelatorioFrig;
    std::string linhas;
    // The print has already moved through the rows, so the reading starts again from the first.
    for (r.First(); !r.Eof(); r.Next()) {
        for (const char* campo :
             {"NOTAS", "DESCRICAO", "NATUREZA_VOLUME", "QUANTIDADE", "PESO", "CONSIGNATARIO", "DESTINO",
              "PONTO_EMBARQUE", "MEIO_TRANSPORTE", "HORA_LACRE", "QTDE_ITEM_NOTA", "QUANTIDADE_TOTAL",
              "PESO_TOTAL", "OBSERVACAO_CERTIFICADO"})
            linhas += r.FieldByName(campo).AsString() + "|";
        linhas += "\n";
    }
    // PESO_TOTAL belongs to the whole invoice and repeats on each row: 45 + 10 + 10 = 65.
    EXPECT_EQ(linhas,
              "1001|FATURADO|PC|5|45|CLIENTE UM|PORTO - SC|CHAPECO - SC|TRUCK 7 PLACA: ABC1234|18:00|3|3|"
              "65|obs um|\n"
              "1001|ITEM 100101|CX|1|10|CLIENTE UM|PORTO - SC|CHAPECO - SC|TRUCK 7 PLACA: ABC1234|18:00|3|3|"
              "65|obs um|\n"
              "1001|COMPOSTO|CX|6|10|CLIENTE UM|PORTO - SC|CHAPECO - SC|TRUCK 7 PLACA: ABC1234|18:00|3|3|"
              "65|obs um|\n");
}

} // namespace
