// The Quandel guide: the key list from the order grid, a page per invoice with the invoice footer,
// the page breaks, the filler row and observation passes, and both footers.
#include "printing/guides/GuiaQuandel.h"
#include "platform/rtl/TextEdit.h"
#include "printing/common/Diversos.h"
#include "printing/common/MorvitguiaMemo.h"

#include "tests/printing/GuiaMorvitTest.h"

namespace {

using printingtest::em;
using printingtest::linha;
using printingtest::vezes;

// Unlike a guide fed by a prepared key list, this one reads its orders from the grid, so a test
// calls `seleciona` before `imprime`. `imprime` deletes no data; a test that prints several cases
// clears the tables itself when the invoices change.
class GuiaQuandel : public printingtest::GuiaMorvitFixture {
protected:
    // Selects the grid rows of these orders and leaves the order data set on `atual`.
    void seleciona(const std::vector<int>& pedidos, int atual) {
        // Reopening the data set brings in orders inserted since it was last opened; without it
        // they could not be found or selected.
        data::TDataSet& q = *janela->Q_Pedidos;
        q.Close();
        q.Open();
        janela->DBGrid2->selectedRows().clear();
        for (int p : pedidos)
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName("SEQUENCIAL_PEDIDO").AsInteger() == p)
                    janela->DBGrid2->selectedRows().select(q.GetBookmark(), true);
        // `atual` must be an order in the data set, because this loop has no test for the end.
        for (q.First(); q.FieldByName("SEQUENCIAL_PEDIDO").AsInteger() != atual;)
            q.Next();
    }
    void imprime(const std::string& memo) {
        janela->Memo1->setText(memo);
        novoJob();
        printing::ImprimeGuiaQuandel(*janela);
    }
    // Body rows 12 to 26 of a page, by the first letter from column 5.
    std::string area(int numero) const { return corpo(numero, 12, 26, 5); }
};

TEST_F(GuiaQuandel, KeyZeroHoldsExactlyTheSelectedOrders) {
    for (int p = 2; p <= 4; ++p)
        pedido(p);
    for (int p = 1; p <= 4; ++p)
        nota(p, 1000 + p, 1);
    // Plants a stale order under key 0 and a row under key 1. The print must replace everything
    // under key 0 with orders 1, 3 and 4, and leave key 1 alone.
    exec("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 2)");
    exec("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 9)");
    seleciona({4, 1, 3}, 2);
    imprime("");
    EXPECT_EQ(rows("SELECT CHAVE, NUMERO FROM NOVRA.CLAUSULA_IN ORDER BY CHAVE, NUMERO"), "0|1;0|3;0|4;1|9");
    // Reading the selected rows must not move the grid: the current order is still 2, which was
    // not even selected.
    EXPECT_EQ(janela->Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 2);
    EXPECT_EQ(paginas(), 3);
    // Order 4 was selected first, yet its invoice comes out on the last of the three pages.
    EXPECT_EQ(pagina(3)[27].substr(0, 21), em(18, "1004"));

    // With nothing selected the guide does not fall back on the current order. Key 0 ends up
    // empty, and a single page comes out with an empty body, zero totals and no invoice number.
    seleciona({}, 2);
    imprime("");
    EXPECT_EQ(rows("SELECT CHAVE, NUMERO FROM NOVRA.CLAUSULA_IN ORDER BY CHAVE, NUMERO"), "1|9");
    ASSERT_EQ(paginas(), 1);
    EXPECT_EQ(area(1), vezes(15, '.'));
    EXPECT_EQ(pagina(1)[27], linha({{76, "          0,000"}, {96, "     0,00"}}));
}

TEST_F(GuiaQuandel, InvoicesPageBreaksFillerAndObservationPasses) {
    struct Case {
        const char* name;
        std::vector<int> notas; // rows of each invoice of order 1
        std::string memo;
        std::vector<std::string> paginas;
    };
    // A new invoice starts a new page, and the asterisk row comes only after the last invoice's
    // items, if the page has room. A memo prints as one `O` row and four `X` rows, without
    // asterisks when it opens a page. With three items the first pass ends at row 20 and a second
    // page carries one more `O` row.
    const std::vector<Case> cases = {
        {"TwoInvoicesEmptyMemo", {3, 3}, "", {"III" + vezes(12, '.'), "III*" + vezes(11, '.')}},
        {"SixteenRows", {16}, "", {vezes(15, 'I'), "I*" + vezes(13, '.')}},
        {"FullPageEmptyMemo", {15}, "", {vezes(15, 'I')}},
        {"OneRowShortMemo", {1}, "m", {"I*OXXXX" + vezes(8, '.')}},
        {"ThreeRowsAndAMemo", {3}, "m", {"III*OXXXX" + vezes(6, '.'), "O" + vezes(14, '.')}},
        {"FullPageAndAMemo", {15}, "m", {vezes(15, 'I'), "OXXXX" + vezes(10, '.')}},
        {"NoRowsAndAMemo", {}, "m", {"OXXXX" + vezes(10, '.')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA_MAT.NOTA_SAIDA");
        exec("DELETE FROM NOVRA_VEN.ITEM_SAIDA_PRODUTO");
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        for (std::size_t n = 0; n < c.notas.size(); ++n)
            nota(1, 555 + static_cast<int>(n), c.notas[n]);
        seleciona({1}, 1);
        imprime(c.memo);
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        // The footer of a page closed by a change of invoice already starts at row 24, inside this
        // area, but its text begins at column 22 or later, so those rows still read as `.`.
        for (int p = 1; p <= paginas(); ++p)
            EXPECT_EQ(area(p), c.paginas[static_cast<std::size_t>(p - 1)]) << "page " << p;
        // A memo that is not empty stays padded in the window after the print: ten lines, with "
        // X" repeated after the typed text. An empty one is not checked for this.
        if (!c.memo.empty()) {
            EXPECT_EQ(printing::morvitguia::linhasMemo(janela->Memo1->text()).size(), 10u);
            EXPECT_EQ(janela->Memo1->text().rfind("m X X", 0), 0u);
        }
    }
}

TEST_F(GuiaQuandel, SlicesOfTheMemoText) {
    nota(1, 555, 1);
    seleciona({1}, 1);
    imprime(" Manter\r\nrefrigerado ");
    // The text is read after the print because the expected slices come from the padded memo, not
    // from what was typed. Slice i starts at character 1 + 126 * i, so at 1, 127, 253, 379 and
    // 505.
    const std::string t = janela->Memo1->text();
    const auto p = pagina(1);
    EXPECT_EQ(p[14],
              "    OBS:" + printing::RemoveQuebraLinha(*janela, rtl::Trim(rtl::utf8::copy(t, 1, 126))));
    // The outer blanks are gone, and the line break, a carriage return and a line feed, has become
    // two blanks.
    EXPECT_EQ(p[14].substr(0, 30), "    OBS:Manter  refrigerado X ");
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(p[static_cast<std::size_t>(14 + i)],
                  em(9, rtl::Trim(rtl::utf8::copy(t, 1 + 126 * i, 126))));
    EXPECT_EQ(p[19], "");
}

TEST_F(GuiaQuandel, InvoiceFooterAndPageFooter) {
    struct Case {
        const char* name;
        std::string razaoSocial;
        bool diversos;
        std::string estabelecimento;
        std::string remetente, embarcador, consignatario, destino, origem;
        int colunaDestino;
    };
    const std::vector<Case> cases = {
        {"FromTheStatement", "FRIGO NORTE", false, "", "FRIGO NORTE", "FRIGO NORTE", "CLIENTE UM",
         "PORTO - SC", "S.I.F 1234", 84},
        {"VelqueriaAndDiversos", "VELQUERIA", true, "EST 1", "VELQUERIA ALIMENTOS", "FRIGORIFICO MORVIT LTDA",
         "DIVERSOS", "DIVERSOS", "EST 1", 86},
    };
    nota(1, 555, 3);
    nota(1, 556, 3);
    // With no seal number the page footer still prints the separator, as " / S.I.F 1234" in row
    // 35.
    exec("UPDATE NOVRA_VEN.ROMANEIO SET NUMERO_LACRE = NULL");
    seleciona({1}, 1);
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(2);
    janela->DateTimeEdit3->setTime(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_FIS.EMPRESA SET RAZAO_SOCIAL = :R, ESTABELECIMENTO_ORIGEM = :E "
             "WHERE CODIGO_EMPRESA = 1",
             {{"R", db::Value(c.razaoSocial)},
              {"E", c.estabelecimento.empty() ? db::Value() : db::Value(c.estabelecimento)}});
        janela->DiversosVerificado = false;
        janela->QuantidadePedidos = c.diversos ? 2 : 1;
        janela->ConsignatarioAnterior = "OUTRO";
        janela->DestinoAnterior = "LONGE";
        imprime("");
        ASSERT_EQ(paginas(), 2);
        // Page 1 is closed by the change of invoice and gets the invoice footer in rows 24 to 34.
        // Items of 10, 20 and 30 give the 60,000, and 1 + 2 + 3 the 6,00. The destination is at
        // column 86 whether or not it is DIVERSOS, and the year has two digits.
        const auto n = pagina(1);
        EXPECT_EQ(n[12], linha({{5, "ITEM 55501"}, {76, "         10,000"}, {96, "     1,00"}, {115, "CX"}}));
        EXPECT_EQ(
            n[24],
            linha({{22, "555"}, {52, "1"}, {76, "         60,000"}, {97, "      6,00"}, {116, "-18 C"}}));
        EXPECT_EQ(n[26], em(86, c.remetente));
        EXPECT_EQ(n[27], em(86, c.consignatario));
        EXPECT_EQ(n[28], em(86, c.embarcador));
        EXPECT_EQ(n[29], linha({{29, "TRUCK 7 PLACA: ABC1234"}, {86, c.destino}}));
        EXPECT_EQ(n[30], em(30, "00:00:00"));
        EXPECT_EQ(n[31], em(61, "02"));
        EXPECT_EQ(n[34], linha({{76, "07"}, {86, "Março"}, {126, "26"}}));
        EXPECT_EQ(n[35], "");

        // The last page gets the other footer, in rows 27 to 39, with totals for invoice 556
        // alone. It adds the place of loading and the origin, prints the year with four digits,
        // and moves the destination from column 84 to 86 for DIVERSOS.
        const auto p = pagina(2);
        EXPECT_EQ(p[15], em(5, vezes(74, '*')));
        EXPECT_EQ(
            p[27],
            linha({{18, "556"}, {58, "1"}, {76, "         60,000"}, {96, "     6,00"}, {122, "-18 C"}}));
        EXPECT_EQ(p[29], linha({{28, "CHAPECO - SC"}, {84, c.remetente}}));
        EXPECT_EQ(p[31], linha({{28, "CARIMBO OFICIAL"}, {84, c.consignatario}}));
        EXPECT_EQ(p[32], linha({{35, c.origem}, {86, c.embarcador}}));
        EXPECT_EQ(p[34], linha({{33, "TRUCK 7 PLACA: ABC1234"}, {c.colunaDestino, c.destino}}));
        EXPECT_EQ(p[35], linha({{35, "00:00:00"}, {84, " / S.I.F 1234"}}));
        EXPECT_EQ(p[37], em(74, "02"));
        EXPECT_EQ(p[39], linha({{98, "07"}, {110, "Março"}, {128, "2026"}}));
    }
}

} // namespace
