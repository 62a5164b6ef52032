// The order's produced labels: the four ways a box belongs to the order with the boxes left out, the
// gross weight and pre-payment routines, and on the real order window the label grid's groups and sums,
// the line selection buttons and the transfer button.
#include "tests/export_production/EtiquetasFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "platform/data/Field.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using etiquetastest::EtiquetasFixture;
using exportorders::TF_OrdemVendaExportacaoDetalhe;

// Adds to the shared rows a text view of the label dataset, so that a test compares whole rows in
// one EXPECT_EQ and a failure shows every differing box at once.
class Etiquetas : public EtiquetasFixture {
protected:
    // One line per label, by box: "TIPO box order company|line|gross weight|tick".
    std::vector<std::string> linhas(data::TQuery& q) {
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string linha =
                q.FieldByName("TIPO").AsString() + " " + q.FieldByName("ID_LOTE_ENTRADA").AsString();
            // The order of these names fixes the order of the parts in the expected strings.
            // Numbers come out with a decimal comma here, as in 12,5.
            for (const char* campo :
                 {"ID_ORDEM_VENDA", "CODIGO_EMPRESA", "LINHA_PRODUCAO", "PESO_BRUTO", "SELECIONADO"})
                linha += std::string("|") + q.FieldByName(campo).AsString();
            out.push_back(linha);
        }
        // Compares from the first space on, so the box key decides and TIPO does not: ITEM 2001
        // falls between OP 1006 and OP 2002. The comparison is on text, which matches numeric
        // order only while the keys have the same number of digits, as the four-digit ones here
        // do.
        std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
            return a.substr(a.find(' ')) < b.substr(b.find(' '));
        });
        return out;
    }
};

// Joins the six boxes of the fixture with three that reach order 11 by other paths and five that
// must stay out. Box 2007 is the subtle one: its item 701 names order 11, but its production order
// 70 names order 12, and that excludes it.
TEST_F(Etiquetas, TheFourWaysGatherTheOpenBoxesOfTheOrderWithTheirLineAndGrossWeight) {
    // These rows have to be stored before abreEtiquetas opens the dataset below, because the test
    // reads it only once.
    for (const char* linha : {
             "INSERT INTO NOVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (7, 2)",
             "INSERT INTO NOVRA_PCP.TABELA_PCP (ID_TABELA_PCP) VALUES (50)",
             "INSERT INTO NOVRA_PCP.TABELA_PCP (ID_TABELA_PCP, ID_ORDEM_VENDA) VALUES (60, 11)",
             "INSERT INTO NOVRA_PCP.TABELA_PCP (ID_TABELA_PCP, ID_ORDEM_VENDA) VALUES (70, 12)",
             "INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA) "
             "VALUES "
             "(501, 50, 11)",
             "INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA) "
             "VALUES "
             "(701, 70, 11)",
             // By the item (with its own tare), by the production order, without a line.
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP, ID_TABELA_PCP, "
             "ID_LINHA_PRODUCAO, SEQUENCIAL_PRODUTO, PESO, TARA_TOTAL, EXPEDIDO, CANCELADO) VALUES (2001, "
             "501, "
             "50, 1, 1, 10, 1.5, 0, 0)",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_LINHA_PRODUCAO, "
             "SEQUENCIAL_PRODUTO, PESO, EXPEDIDO, CANCELADO) VALUES (2002, 60, 2, 2, 3, 0, 0)",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, CODIGO_ALMOXARIFADO, "
             "SEQUENCIAL_PRODUTO, PESO, EXPEDIDO, CANCELADO) VALUES (2003, 11, 7, 1, 10, 0, 0)",
             // Left out: shipped, cancelled, tied to a lot order item, an item whose production order
             // names another order, a box of another order.
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_LINHA_PRODUCAO, "
             "SEQUENCIAL_PRODUTO, EXPEDIDO, CANCELADO) VALUES (2004, 11, 1, 1, 1, 0)",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_LINHA_PRODUCAO, "
             "SEQUENCIAL_PRODUTO, EXPEDIDO, CANCELADO) VALUES (2005, 11, 1, 1, 0, 1)",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_LINHA_PRODUCAO, "
             "SEQUENCIAL_PRODUTO, ID_ITEM_PEDIDO_LOTE, EXPEDIDO, CANCELADO) VALUES (2006, 11, 1, 1, 9, 0, 0)",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP, ID_TABELA_PCP, "
             "ID_LINHA_PRODUCAO, SEQUENCIAL_PRODUTO, EXPEDIDO, CANCELADO) VALUES (2007, 701, 70, 1, 1, 0, 0)",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_LINHA_PRODUCAO, "
             "SEQUENCIAL_PRODUTO, EXPEDIDO, CANCELADO) VALUES (2008, 12, 1, 1, 0, 0)",
         })
        exec(linha);
    // Gross weight is the net weight times 22 / 20 for product 1: 40 gives 44, 7.25 gives 7,975
    // and 10 gives 11. Box 2001 has its own tare, so it is 10 + 1.5 = 11,5 instead of 11. Product
    // 2 declares no weights, so 12.5 and 3 stay as they are. Box 2003 has no line and takes
    // company 2 from warehouse 7.
    EXPECT_EQ(linhas(abreEtiquetas()), (std::vector<std::string>{
                                           "OP 1001|11|1|1 - DESOSSA|44|0",
                                           "OP 1002|11|1|1 - DESOSSA|44|0",
                                           "OP 1003|11|1|1 - DESOSSA|44|0",
                                           "OP 1004|11|2|3 - FILIAL|44|0",
                                           "OP 1005|11|1|2 - MIUDOS|12,5|0",
                                           "OP 1006|11|1|2 - MIUDOS|7,975|0",
                                           "ITEM 2001|11|1|1 - DESOSSA|11,5|0",
                                           "OP 2002|11|1|2 - MIUDOS|3|0",
                                           "OP 2003|11|2|0 - SEM LINHA PRODUCAO|11|0",
                                       }));
}

TEST_F(Etiquetas, TheGrossWeightAndPrePaymentRoutinesAnswerForEveryKindOfRow) {
    // Each call is pasted into a SELECT from DUAL and its answer compared as text, here with a
    // decimal point. In the first case the third argument is 2 and the result is still 44, so it
    // does not multiply the weight.
    const struct {
        const char* chamada;
        const char* esperado;
    } casos[] = {
        {"NOVRA_VEN.PESO_BRUTO_PRODUTO(1, 40, 2)", "44"},                     // 22 / 20 of the net weight
        {"NOVRA_VEN.PESO_BRUTO_PRODUTO(2, 12.5, 1)", "12.5"},                 // no declared weights
        {"NOVRA_VEN.PESO_BRUTO_PRODUTO(99, 3, 1)", "3"},                      // unknown product
        {"NOVRA_VEN.PESO_BRUTO_PRODUTO(1, NULL, 1)", "~"},                    // no weight
        {"NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(11)", "1"},  // company 1 checks
        {"NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(21)", "0"},  // company 2 does not
        {"NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(31)", "0"},  // no parameter row
        {"NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(999)", "0"}, // no order
    };
    for (const auto& c : casos)
        EXPECT_EQ(valor(std::string("SELECT ") + c.chamada + " FROM DUAL"), c.esperado) << c.chamada;
}

// Runs the label tests through the real order window. The base constructors have already stored
// the rows by the time a test opens it.
class EtiquetasJanela : public Etiquetas {
protected:
    // The order window has to be installed before naAba clicks B_Altera and expects it to open.
    EtiquetasJanela() { exportorders::InstalaOrdemVendaExportacaoDetalhe(); }

    // Opens order 11 in the order window with its production tab shown and runs `acao` there; the
    // window is then left without saving.
    void naAba(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        abre();
        filtra(1, "A", "C");
        // A failed assertion returns from naAba alone: acao is then not run, and the calling test
        // simply ends after it.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        // The handler is registered before the click on B_Altera below, which opens the window it
        // waits for.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            // Shown explicitly, so that selecting the tab does not depend on whether the window
            // made it visible for this order.
            d.TabLinhaProducao->setTabVisible(true);
            d.PageControl1->selectTab(*d.TabLinhaProducao);
            // An ASSERT that fails inside acao leaves only acao, so the cancel and the close below
            // still run and the window does not stay open.
            acao(d);
            // Drops a pending edit of the order record before the window closes.
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        EXPECT_EQ(errors, "");
        script.verifyDone();
    }
    // Lists the ticked boxes in the dataset's own order, without sorting. The walk leaves the
    // cursor at the end, so a caller must locate a label again before using a button that depends
    // on the current one.
    static std::string marcadas(data::TQuery& q) {
        std::string out;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SELECIONADO").AsInteger() == 1)
                out += (out.empty() ? "" : ",") + q.FieldByName("ID_LOTE_ENTRADA").AsString();
        return out;
    }
};

TEST_F(EtiquetasJanela, TheSelectionButtonsActOnTheCurrentLabelsLineOnly) {
    naAba([&](TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_EtqOv;
        ASSERT_TRUE(q.Active());
        ASSERT_TRUE(q.Locate("ID_LOTE_ENTRADA", 1006)); // line 2 with 1005
        d.clickControl(*d.b_SelecionarTodosEtqOV);
        EXPECT_EQ(marcadas(q), "1005,1006");
        ASSERT_TRUE(q.Locate("ID_LOTE_ENTRADA", 1002));
        q.Edit();
        q.FieldByName("SELECIONADO").setValue(1);
        q.Post();
        d.clickControl(*d.b_InverterSelecaoEtqOV); // line 1: 1002 off, 1001 and 1003 on
        // Has to be checked before marcadas, which moves the cursor.
        EXPECT_EQ(q.FieldByName("ID_LOTE_ENTRADA").AsInteger(), 1002) << "the current label is kept";
        EXPECT_EQ(marcadas(q), "1001,1003,1005,1006");
        ASSERT_TRUE(q.Locate("ID_LOTE_ENTRADA", 1003));
        d.clickControl(*d.b_DesmarcarTodosEtqOv);
        EXPECT_EQ(marcadas(q), "1005,1006");
    });
}

TEST_F(EtiquetasJanela, TheLabelGridGroupsByLineAndDayWithTheCountAndTheSums) {
    naAba([&](TF_OrdemVendaExportacaoDetalhe& d) {
        ui::TcxGridDBTableView& v = *d.DbtvEtiquetas;
        ASSERT_EQ(v.groups().size(), 3u);
        std::vector<std::string> grupos;
        // Label rows are skipped. The expected list has one row per line and none for a day, and
        // its counts 3 + 2 + 1 cover the six boxes.
        for (const ui::TcxGridViewRow& row : v.viewRows())
            if (row.kind == ui::TcxGridRowKind::Group) grupos.push_back(row.text);
        EXPECT_EQ(grupos, (std::vector<std::string>{"Linha Produção : 1 - DESOSSA Etiquetas -> 3",
                                                    "Linha Produção : 2 - MIUDOS Etiquetas -> 2",
                                                    "Linha Produção : 3 - FILIAL Etiquetas -> 1"}));
        // Six boxes of 2 pieces make 12. Net is 4 x 40 + 12.5 + 7.25 = 179.75, and gross is 4 x 44
        // + 12.5 + 7.975 = 196.475.
        EXPECT_EQ(v.footerSummaryText(0), "12");      // pieces
        EXPECT_EQ(v.footerSummaryText(1), "179,750"); // net
        EXPECT_EQ(v.footerSummaryText(2), "196,475"); // gross
    });
}

TEST_F(EtiquetasJanela, TransferOpensTheTransferWindowOnTheOrderAndItsLabels) {
    naAba([&](TF_OrdemVendaExportacaoDetalhe& d) {
        // Registered from within the order window's own handler and before the click that opens
        // the transfer window. The verifyDone at the end of naAba also covers this nested step.
        script.window("TF_OrdemVendaExportacaoTransferenciaEtq", [&](ui::TCustomForm& f) {
            auto& t = dynamic_cast<exportorders::TF_OrdemVendaExportacaoTransferenciaEtq&>(f);
            EXPECT_EQ(t.vIdOrdemVendaOrigem, 11);
            EXPECT_EQ(t.owner(), &d);
            // Closes without transferring, as the test covers only how the window is opened.
            f.close();
        });
        d.clickControl(*d.btnTransfEtqOV);
    });
}

} // namespace
