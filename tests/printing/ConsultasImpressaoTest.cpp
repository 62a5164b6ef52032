// The edible check and the lot stamp in both scopes: all orders of key 0, or one order and product.
#include "printing/common/ConsultasImpressao.h"

#include "tests/printing/PrintingDatabase.h"

namespace {

using printing::EscopoPedidos;

class ConsultasImpressao : public printingtest::PrintFixture {
protected:
    ConsultasImpressao() {
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigo', 1234)");
        // Order 1: products 501 (lots 1, 2) and 502 (lot 3); order 2: product 501 (lot 4).
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (1, 1)");
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (2, 1)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (11, 1, 501)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (12, 1, 502)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (21, 2, 501)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (111, 11)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (112, 11)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (121, 12)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (211, 21)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (1, 111, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (2, 112, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (3, 121, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (4, 211, '1234', NULL, NULL)");
        produtoNaNota(1, 501, 1);
        produtoNaNota(2, 502, 0);
        janela->NumeroDocumento = 77;
    }
    std::string carimbados() {
        return rows(
            "SELECT ID_LOTE_ENTRADA || TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
            "WHERE TIPO_DOCUMENTO IS NOT NULL ORDER BY ID_LOTE_ENTRADA");
    }
};

TEST_F(ConsultasImpressao, StampCoversExactlyTheLotsOfItsScope) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        EscopoPedidos escopo;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"AllOfKeyZero", {1, 2}, EscopoPedidos::todos(), "1C77;2C77;3C77;4C77"},
        {"OnlyOrderOne", {1}, EscopoPedidos::todos(), "1C77;2C77;3C77"},
        {"OneOrderAndProduct", {1, 2}, {1, 501}, "1C77;2C77"},
        {"OtherProduct", {}, {1, 502}, "3C77"},
    };
    janela->RadioGroup1->setItemIndex(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
        exec("DELETE FROM NOVRA.CLAUSULA_IN");
        for (int pedido : c.selected)
            pedidoSelecionado(pedido);
        printing::CarimbaLotes(*janela, c.escopo);
        EXPECT_EQ(carimbados(), c.expected);
    }
}

TEST_F(ConsultasImpressao, EdibleCheckReadsTheFirstProductOfItsScope) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        EscopoPedidos escopo;
        bool edible;
    };
    const std::vector<Case> cases = {
        {"EdibleOrder", {1}, EscopoPedidos::todos(), true},
        {"InedibleOrder", {2}, EscopoPedidos::todos(), false},
        {"OneOrderBound", {}, {2, {}}, false},
        {"OneOrderBoundEdible", {2}, {1, {}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.CLAUSULA_IN");
        for (int pedido : c.selected)
            pedidoSelecionado(pedido);
        EXPECT_EQ(printing::VerificaComestivel("/*PRG#1*/", c.escopo), c.edible);
    }
    script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
    EXPECT_THROW(printing::VerificaComestivel("/*PRG#1*/", {3, {}}), rtl::Abort);
    script.verifyDone();
}

} // namespace
