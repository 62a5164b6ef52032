// The Morvit Norte certificate: the order key list from the grid's selected rows, the layouts' own
// report statement, a new page per invoice, and the footer's own sender, shipper and columns.
#include "printing/certificates/CertificadoMorvit.h"

#include "tests/printing/CertificadoMorvitTest.h"

namespace {

using printingtest::em;
using printingtest::linha;

// The cast makes a negative n a huge length, which std::string rejects by throwing, so callers
// keep n at zero or above.
std::string vezesCertificadoMorvitNorteTest(int n, char c) {
    return std::string(static_cast<std::size_t>(n), c);
}

class CertificadoMorvitNorte : public printingtest::MorvitFixture {
protected:
    // Selects the grid rows of these orders, leaving the current row on `atual`.
    void seleciona(const std::vector<int>& pedidos, int atual) {
        // Closing and reopening makes the query read the orders that the test inserted after an
        // earlier open.
        data::TDataSet& q = *janela->Q_Pedidos;
        q.Close();
        q.Open();
        // Selecting a bookmark adds to the grid's selection and clears nothing, so a test that
        // reuses the window for other orders has to clear the selection itself.
        for (q.First(); !q.Eof(); q.Next())
            for (int p : pedidos)
                if (q.FieldByName("SEQUENCIAL_PEDIDO").AsInteger() == p)
                    janela->DBGrid2->selectedRows().select(q.GetBookmark(), true);
        // The search has no Eof check, so `atual` must be an order that is in the query; it need
        // not be one of `pedidos`.
        for (q.First(); q.FieldByName("SEQUENCIAL_PEDIDO").AsInteger() != atual;)
            q.Next();
    }
};

// The current row is order 2 in both cases and is not selected, so a key 0|2 would show that the
// current row had been taken for a selected one. The entry 1|9 belongs to another key and has to
// survive the print.
TEST_F(CertificadoMorvitNorte, KeyZeroHoldsExactlyTheSelectedOrders) {
    struct Case {
        const char* name;
        std::vector<int> selecionados;
        std::string chaves;
        std::vector<std::string> paginas; // one invoice a page
    };
    const std::vector<Case> cases = {
        {"ThreeOfFour",
         {1, 3, 4},
         "0|1;0|3;0|4;1|9",
         {"I" + vezesCertificadoMorvitNorteTest(11, '.'), "II" + vezesCertificadoMorvitNorteTest(10, '.'),
          "I*" + vezesCertificadoMorvitNorteTest(10, '.')}},
        {"NoneSelectedEmptyReport", {}, "1|9", {vezesCertificadoMorvitNorteTest(12, '.')}},
    };
    // Order p gets invoice 1000 + p with one item, except order 3 with two, so its page reads II
    // and can't be mistaken for the others.
    for (int p = 1; p <= 4; ++p) {
        pedido(p);
        nota(p, 1000 + p, p == 3 ? 2 : 1);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.CLAUSULA_IN");
        pedidoSelecionado(2);
        exec("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 9)");
        seleciona(c.selecionados, 2);
        novoJob();
        printing::ImprimeCertificadoMorvitNorte(*janela);
        EXPECT_EQ(rows("SELECT CHAVE, NUMERO FROM NOVRA.CLAUSULA_IN ORDER BY CHAVE, NUMERO"), c.chaves);
        // This has to be an ASSERT: the loop below indexes the expected pages by the printed count
        // and would run past the vector if more were printed.
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p)
            EXPECT_EQ(area(p), c.paginas[p - 1]) << "page " << p;
        EXPECT_TRUE(janela->Q_RelatorioFrig->Eof());
    }
}

// Item k of an invoice carries 10k and k, so invoice 1001 totals 10 + 20 = 30,000 and 1 + 2 =
// 3,00. Invoice 1002 must show 10,000 and 1,00; totals carried over would give 40,000 and 4,00.
TEST_F(CertificadoMorvitNorte, EachInvoiceStartsANewPageWithItsNumberAndTotalsFromZero) {
    pedido(1);
    pedido(2);
    nota(1, 1001, 2);
    nota(2, 1002, 1, "G", 2);
    seleciona({1, 2}, 1);
    janela->edSerie->setText("U");
    printing::ImprimeCertificadoMorvitNorte(*janela);

    ASSERT_EQ(paginas(), 2);
    const auto p1 = pagina(1);
    EXPECT_EQ(p1[11], linha({{9, "ITEM 100101"}, {76, "         10,000"}, {97, "      1,00"}, {110, "CX"}}));
    EXPECT_EQ(p1[12], linha({{9, "ITEM 100102"}, {76, "         20,000"}, {97, "      2,00"}, {110, "CX"}}));
    // A change of invoice leaves the rest of the page empty; the filler comes after the last item
    // of the last invoice, on page 2.
    EXPECT_EQ(p1[13], "");
    // The footer before the change reads the row about to be printed, but the invoice just closed.
    EXPECT_EQ(p1[24], linha({{22, "1001"}, {52, "U"}, {76, "         30,000"}, {96, "      3,00"}}));
    EXPECT_EQ(p1[26], em(86, "FRIGO NORTE"));
    EXPECT_EQ(p1[27], em(86, "CLIENTE UM"));
    EXPECT_EQ(p1[28], em(86, "FRIGO NORTE LTDA"));
    EXPECT_EQ(p1[29], linha({{29, "TRUCK 7 PLACA: ABC1234"}, {86, "LAGES - SC"}}));
    EXPECT_EQ(p1[30], linha({{30, "00:00:00"}, {86, "L-77"}}));
    // Zero means no continuation mark: the new page here belongs to another invoice and doesn't
    // continue this one.
    EXPECT_EQ(linhaContinua(1), 0);

    const auto p2 = pagina(2);
    EXPECT_EQ(p2[11], linha({{9, "ITEM 100201"}, {76, "         10,000"}, {97, "      1,00"}, {110, "CX"}}));
    EXPECT_EQ(p2[12], em(9, vezesCertificadoMorvitNorteTest(73, '*')));
    EXPECT_EQ(p2[24], linha({{22, "1002"}, {52, "U"}, {76, "         10,000"}, {96, "      1,00"}}));
    EXPECT_EQ(p2[34], linha({{76, "07"}, {86, "Março"}, {126, "26"}}));
}

// Both cases break after twelve items and mark the continuation on row 22. What differs is the row
// that caused the break: the filler in the first case, item thirteen in the second.
TEST_F(CertificadoMorvitNorte, OnlyTheFillerRowsPageBreakPrintsTheCompanyNameAtColumn30) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        std::string linha28Pagina1;
    };
    const std::vector<Case> cases = {
        {"BreakBeforeTheFillerRow", 12, "obs", linha({{30, "FRIGO NORTE LTDA"}, {86, "FRIGO NORTE LTDA"}})},
        {"BreakInTheItems", 13, "", em(86, "FRIGO NORTE LTDA")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case inserts order 1 and invoice 1001 again, so the earlier rows and the grid
        // selection have to go first.
        exec("DELETE FROM NOVRA_VEN.PEDIDO");
        exec("DELETE FROM NOVRA_MAT.NOTA_SAIDA");
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        exec("DELETE FROM NOVRA_VEN.ITEM_SAIDA_PRODUTO");
        pedido(1);
        nota(1, 1001, c.itens);
        janela->DBGrid2->selectedRows().clear();
        seleciona({1}, 1);
        janela->Memo1->setText(c.memo);
        novoJob();
        printing::ImprimeCertificadoMorvitNorte(*janela);
        ASSERT_EQ(paginas(), 2);
        EXPECT_EQ(pagina(1)[28], c.linha28Pagina1);
        EXPECT_EQ(linhaContinua(1), 22);
        // The second page closes the report without a break, so its footer lacks the text at
        // column 30 in both cases.
        EXPECT_EQ(pagina(2)[28], em(86, "FRIGO NORTE LTDA"));
    }
}

} // namespace
