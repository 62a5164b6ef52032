// The purchase-order record window: the discount cascade and the order's totals, the opening, what the
// header and the items tab show, the header lookups, and the editability that follows the order's
// situation.
#include "export/purchases/CalculoCompra.h"
#include "tests/export_purchases/JanelaOrdemCompraTeste.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/VariantConvert.h"
#include "platform/ui/ModalResult.h"

#include <string>
#include <vector>

namespace {

using exportsettings::compra::CalculaDescontoAcrescimo;
using exportsettings::compra::TCondicoesComerciais;
using ordemcompratest::JanelaOrdemCompra;

// Each row runs the calculation on an items total and a set of conditions, then compares the
// effective percentage, the discount money and the addition. The term discount applies to what the
// first discount leaves: 5 % and then 2 % of the remaining 95 % is 6.9 %, so 69 on 1000.
TEST(CalculoCompra, DiscountCascadeAndAddition) {
    struct Case {
        const char* name;
        double itens;
        // The conditions are given in the order discount type, discount, term discount, addition
        // type, addition; "P" takes the number as a percentage and "V" as an amount of money.
        TCondicoesComerciais condicoes;
        double percentual, desconto, acrescimo;
    };
    // A discount given as money is turned into a percentage of the items first. 10 on 1000 is 1 %,
    // plus 2 % of 99 % gives 2.98 % and 29.80. 100 on 3000 is 3.33 % after rounding, so the
    // discount comes back as 99.90 and not 100. With items at zero there is nothing to divide by,
    // and the percentage stays 0 even with a term discount, while an addition given as money still
    // counts in full.
    for (const Case& c : std::vector<Case>{
             {"PercentOnly", 1000, {"P", 10, 0, "P", 0}, 10, 100, 0},
             {"ValueWithTermDiscount", 1000, {"V", 10, 2, "P", 0}, 2.98, 29.80, 0},
             {"PercentWithTermDiscount", 1000, {"P", 5, 2, "P", 0}, 6.9, 69, 0},
             {"TermDiscountOnly", 1000, {"P", 0, 2, "P", 0}, 2, 20, 0},
             {"ValueAloneBecomesARoundedPercent", 3000, {"V", 100, 0, "P", 0}, 3.33, 99.90, 0},
             {"AdditionValueUnrounded", 1000, {"P", 0, 0, "V", 10.005}, 0, 0, 10.005},
             {"AdditionPercent", 1000, {"P", 0, 0, "P", 2.5}, 0, 0, 25},
             {"HalfCentRoundsAwayFromZero", 100.5, {"P", 1, 0, "P", 0}, 1, 1.01, 0},
             {"ZeroItemsValueDiscount", 0, {"V", 10, 0, "P", 5}, 0, 0, 0},
             {"ZeroItemsCascade", 0, {"V", 10, 2, "V", 3}, 0, 0, 3},
         }) {
        SCOPED_TRACE(c.name);
        const auto r = CalculaDescontoAcrescimo(c.itens, c.condicoes);
        EXPECT_DOUBLE_EQ(r.percentual, c.percentual);
        EXPECT_DOUBLE_EQ(r.desconto, c.desconto);
        EXPECT_DOUBLE_EQ(r.acrescimo, c.acrescimo);
    }
    // 2.675 has no exact binary form and is held slightly below its decimal value, so plain
    // scaling and rounding could give 2.67. The pair of signs pins halves going away from zero on
    // both sides.
    EXPECT_DOUBLE_EQ(exportsettings::compra::Arredonda2(2.675), 2.68);
    EXPECT_DOUBLE_EQ(exportsettings::compra::Arredonda2(-2.675), -2.68);
}

TEST_F(JanelaOrdemCompra, OpeningComputesTheTotalsAndFollowsTheSituation) {
    abre();
    // The two items of 1100 and 100 make the subtotal, and the freight of 150 brings the grand
    // total to 1350 before any discount or addition is set.
    EXPECT_EQ(itens("SUBTOTAL").AsFloat(), 1200);
    EXPECT_EQ(itens("TOTAL_FRETE").AsFloat(), 150);
    EXPECT_EQ(itens("TOTAL_GERAL").AsFloat(), 1350);
    EXPECT_EQ(detalhe->B_FecharReabrir->caption(), "&Fechar");
    EXPECT_TRUE(detalhe->permiteAlteracao);
    EXPECT_TRUE(detalhe->B_Adiciona->enabled());
    EXPECT_FALSE(detalhe->edtFornecedor->isReadOnly());
    EXPECT_TRUE(detalhe->lblOrdemVenda->visible());
    EXPECT_FALSE(detalhe->imgBRCFOOD->visible());

    cabecalho("DESCONTO").setAsFloat(10);
    cabecalho("DESCONTO2").setAsFloat(2);
    cabecalho("ACRESCIMOS").setAsFloat(1);
    // Setting the fields stands in for typing; the exit handler is called directly because it is
    // what recomputes the totals from the three values.
    detalhe->edtDesconto->OnExit(detalhe->edtDesconto);
    // D = 120 + 2 % of 1080 = 141.60; A = 12; 1200 + 150 - 141.60 + 12.
    EXPECT_EQ(itens("TOTAL_DESCONTO").AsFloat(), 141.6);
    EXPECT_EQ(itens("TOTAL_ACRESCIMO").AsFloat(), 12);
    EXPECT_EQ(cabecalho("VALOR_TOTAL").AsFloat(), 1220.4);

    struct Case {
        const char* situacao;
        bool botao;
        const char* legenda;
    };
    // The caption is "&Reabrir" in all four situations, but the button can be pressed only in the
    // first two; an approved or rejected order cannot be reopened from here.
    for (const Case& c : std::vector<Case>{{"Liberado Aprovação", true, "&Reabrir"},
                                           {"Recebimento em Atraso", true, "&Reabrir"},
                                           {"Aprovado", false, "&Reabrir"},
                                           {"Reprovado", false, "&Reabrir"}}) {
        SCOPED_TRACE(c.situacao);
        cabecalho("SITUACAO_COMPRA").setAsString(c.situacao);
        // The window is already on screen, so its show handler is run again by hand to make it
        // read the new situation.
        detalhe->FormShow(detalhe);
        // The marker 1 goes in after the show handler and before the recalculation, so a rewritten
        // total would show up as a different amount.
        cabecalho("VALOR_TOTAL").setAsFloat(1);
        detalhe->CalculaTotaisCompra();
        EXPECT_EQ(detalhe->B_FecharReabrir->enabled(), c.botao);
        EXPECT_EQ(detalhe->B_FecharReabrir->caption(), c.legenda);
        EXPECT_FALSE(detalhe->permiteAlteracao);
        EXPECT_FALSE(detalhe->B_Adiciona->enabled());
        // Only adding is locked: the change button stays enabled in these situations, although the
        // header edits turn read-only.
        EXPECT_TRUE(detalhe->B_Altera->enabled());
        EXPECT_TRUE(detalhe->edtFornecedor->isReadOnly());
        EXPECT_EQ(cabecalho("VALOR_TOTAL").AsFloat(), 1); // a locked order's total is not rewritten
    }
}

// What the window shows as `rotulo`: the text of the value bound to `campo` of `fonte`, placed and
// visible, with a label of that caption placed and visible in the same parent; or what is wrong.
std::string mostrado(const ui::TCustomForm& janela, const char* rotulo, const data::TDataSource* fonte,
                     const char* campo) {
    // Problems come back as text instead of a flag, so a failed comparison prints the reason. If
    // several controls show the same field of the same source, the last one found is used.
    const ui::TDBText* texto = nullptr;
    for (ui::TComponent* c : janela.components())
        if (auto* t = dynamic_cast<const ui::TDBText*>(c);
            t != nullptr && t->dataSource() == fonte && t->dataField() == campo)
            texto = t;
    if (texto == nullptr) return "no value";
    const ui::TControl* label = nullptr;
    // The label is searched only among the siblings of the value, so a label with the right
    // caption on another panel or tab does not count.
    for (const ui::TControl* c : texto->parent()->controls())
        if (c->inheritsFrom("TLabel") && c->caption() == rotulo) label = c;
    if (label == nullptr) return "no label beside the value";
    for (const ui::TControl* c : {label, static_cast<const ui::TControl*>(texto)}) {
        if (c->width() <= 0 || c->height() <= 0) return c->name() + " not placed";
        if (!c->visible()) return c->name() + " hidden";
    }
    return texto->caption();
}

// Every two visible controls of `pai` that overlap, one line each.
std::string sobrepostos(const ui::TWinControl& pai) {
    std::string out;
    const std::vector<ui::TControl*> filhos = pai.controls();
    // The inner index starts after the outer one, so a pair is reported once and no control is
    // compared with itself.
    for (std::size_t i = 0; i < filhos.size(); ++i)
        for (std::size_t j = i + 1; j < filhos.size(); ++j) {
            const ui::TControl& a = *filhos[i];
            const ui::TControl& b = *filhos[j];
            if (a.width() <= 0 || b.width() <= 0 || !a.visible() || !b.visible()) continue;
            // The comparisons are strict, so controls that merely touch do not overlap: one at
            // left 0 with width 100 and another at left 100 pass, while one at left 99 is reported
            // if their heights also cross.
            if (a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
                a.top() < b.top() + b.height() && b.top() < a.top() + a.height())
                out += a.name() + " over " + b.name() + "\n";
        }
    return out;
}

TEST_F(JanelaOrdemCompra, TheHeaderAndTheItemsTabShowTheOrderAndItsTotals) {
    // IPI 60 and ST 40 raise the base of discount and addition from 1200 to 1300, while the shown
    // subtotal stays 1200. The discount is 130, and the addition is 26, taken on 1300 and not on
    // the discounted 1170. With freight the total is 1300 + 150 - 130 + 26 = 1346.
    connection->execute("UPDATE NOVRA_MAT.ITEM_COMPRA SET VALOR_IPI = 60, VALOR_ICMS_ST = 40 WHERE "
                        "ID_ITEM_COMPRA = 1");
    lista->B_LocalizaClick(nullptr);
    abre();
    cabecalho("DESCONTO").setAsFloat(10);
    cabecalho("ACRESCIMOS").setAsFloat(2);
    detalhe->edtDesconto->OnExit(detalhe->edtDesconto);
    const data::TDataSource* ordem = lista->dsMainTable.get();
    // This local hides the fixture's method of the same name, so item fields cannot be read
    // through itens("...") in the rest of this test.
    const data::TDataSource* itens = detalhe->DS_ItemCompra.get();
    struct Case {
        const char* rotulo;
        const data::TDataSource* fonte;
        const char* campo;
        const char* texto;
    };
    // Items worth 1300 with their IPI and ST: 10 % off and 2 % more of it.
    for (const Case& c : std::vector<Case>{
             {"Empresa", ordem, "DESCRICAO_EMPRESA", "1 - Frigorífico Tarvena Ltda"},
             {"Total", ordem, "VALOR_TOTAL", "1.346,00"},
             {"Ordem Compra", ordem, "NUMERO_ORDEM", "2026/900"},
             {"Situação", ordem, "SITUACAO_COMPRA", "Pendente"},
             {"Origem", ordem, "ORIGEM_DESCRICAO", "Ordem Venda"},
             {"Ordem Venda", ordem, "ID_ORDEM_VENDA", "801"},
             {"SubTotal", itens, "SUBTOTAL", "1.200,00"},
             {"Valor Frete", itens, "TOTAL_FRETE", "150,00"},
             {"Desconto", itens, "TOTAL_DESCONTO", "130,00"},
             {"Acréscimo", itens, "TOTAL_ACRESCIMO", "26,00"},
             {"IPI", itens, "TOTAL_IPI", "60,00"},
             {"ST", itens, "TOTAL_ST", "40,00"},
             {"Total Compra", itens, "TOTAL_GERAL", "1.346,00"},
         }) {
        SCOPED_TRACE(c.rotulo);
        EXPECT_EQ(mostrado(*detalhe, c.rotulo, c.fonte, c.campo), c.texto);
    }
    for (const ui::TComponent* c : detalhe->components()) {
        if (const auto* pai = dynamic_cast<const ui::TWinControl*>(c)) {
            EXPECT_EQ(sobrepostos(*pai), "") << pai->name();
        }
    }

    // Ticking "Redespacho" shows "Destino" with the company's name; unticking hides it.
    for (const auto& [marcado, valor] : {std::pair{true, 1}, std::pair{false, 0}}) {
        SCOPED_TRACE(valor);
        // Each click toggles the box, so the order of the two pairs matters: the order starts
        // unticked, the first click stores 1 and the second 0.
        detalhe->clickControl(*detalhe->DBCkB_Redespacho);
        EXPECT_EQ(cabecalho("REDESPACHO").AsInteger(), valor);
        EXPECT_EQ(detalhe->lblDestino->visible(), marcado);
        EXPECT_EQ(detalhe->txtDestino->visible(), marcado);
    }
    // The box is unticked by now, so this also shows that hiding the text does not empty it.
    EXPECT_EQ(detalhe->txtDestino->caption(), lista->qryEmpresa->FieldByName("RAZAO_SOCIAL").AsString());
}

TEST_F(JanelaOrdemCompra, AnOrderWithoutItemsKeepsItsTotal) {
    connection->execute("DELETE NOVRA_MAT.ITEM_COMPRA");
    abre();
    // This check carries the test: with the items still present the recalculation would also give
    // 1200 + 150 = 1350, and the next expectation would prove nothing.
    EXPECT_TRUE(detalhe->Q_ItemCompra->IsEmpty());
    detalhe->CalculaTotaisCompra();
    EXPECT_EQ(cabecalho("VALOR_TOTAL").AsFloat(), 1350);
}

TEST_F(JanelaOrdemCompra, AFailingCategoryAtOpeningStillDecidesTheButtons) {
    // Renaming the code makes the order's category lookup fail while the window opens. The error
    // must not cut the opening short before the buttons are set.
    connection->execute(
        "UPDATE NOVRA_MAT.CATEGORIA_COMPRA_DIRETA SET CODIGO = 'OUTRA' WHERE ID_CATEGORIA_COMPRA_DIRETA = 2");
    // The expected box is queued before the window opens, because the message appears during the
    // opening itself.
    script.box(ui::BoxKind::Error, "ATENÇÃO! Categoria não localizada. Por favor verifique.", ui::mrOk);
    abre();
    script.verifyDone();
    EXPECT_TRUE(detalhe->permiteAlteracao);
    EXPECT_TRUE(detalhe->B_FecharReabrir->enabled());
    EXPECT_TRUE(detalhe->B_Adiciona->enabled());
    EXPECT_TRUE(cabecalho("ID_CATEGORIA_COMPRA_DIRETA").IsNull());
}

TEST_F(JanelaOrdemCompra, HeaderLookupsFillOrRefuse) {
    abre();
    connection->execute(
        "INSERT INTO NOVRA_MAT.CATEGORIA_COMPRA_DIRETA (ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO, "
        "APLICACAO) VALUES (3, 'DIR', 'Uso direto', 'A')");
    struct Case {
        const char* name;
        ui::TDBEdit* exit;
        const char* field;
        rtl::Variant typed;
        std::string message; // empty: accepted
        const char* filled;
        std::string expected;
    };
    // The rows run in sequence on one order, so a refused code must also clear what an accepted
    // one filled: supplier 9999 has to remove the name left by 8002. Currency 0 means no currency
    // and clears the description without an error, whereas 77 is refused. "MAN" exists but is not
    // permitted, hence its different message.
    for (const Case& c : std::vector<Case>{
             {"Supplier", detalhe->edtFornecedor, "CODIGO_FORNECEDOR", 8002, "", "RAZAO_SOCIAL_FORNECEDOR",
              "MANUTENÇÃO INDUSTRIAL VALE VERDE"},
             {"UnknownSupplier", detalhe->edtFornecedor, "CODIGO_FORNECEDOR", 9999,
              "ATENÇÃO! Fornecedor não localizado. Por favor verifique.", "RAZAO_SOCIAL_FORNECEDOR", ""},
             {"Category", detalhe->edtCategoria, "CODIGO_CATEGORIA", "DIR", "", "APLICACAO", "A"},
             {"CategoryOne", detalhe->edtCategoria, "CODIGO_CATEGORIA", "MAN",
              "ATENÇÃO! Categoria (MAN - Manutenção) não permitida. Por favor verifique.",
              "ID_CATEGORIA_COMPRA_DIRETA", ""},
             {"Currency", detalhe->edtMoeda, "CODIGO_INDICE", 1, "", "DESCRICAO_MOEDA_CIFRA", "(R$) REAL"},
             {"CurrencyZeroClears", detalhe->edtMoeda, "CODIGO_INDICE", 0, "", "DESCRICAO_MOEDA_CIFRA", ""},
             {"UnknownCurrency", detalhe->edtMoeda, "CODIGO_INDICE", 77,
              "ATENÇÃO! Moeda não localizada. Por favor verifique.", "DESCRICAO_MOEDA_CIFRA", ""},
             {"Place", detalhe->edtLocalEntrega, "SEQUENCIAL_LOCAL_ENTREGA", 1, "", "LOCAL_ENTREGA",
              "Portaria"},
             {"Carrier", detalhe->edtTransportadora, "SEQUENCIAL_TRANSPORTADORA", 1, "",
              "RAZAO_SOCIAL_TRANSPORTADORA", "TRANSPORTES RIO CLARO"},
             {"UnknownCarrier", detalhe->edtTransportadora, "SEQUENCIAL_TRANSPORTADORA", 5,
              "ATENÇÃO! Transportadora não localizada. Por favor verifique.", "RAZAO_SOCIAL_TRANSPORTADORA",
              ""},
         }) {
        SCOPED_TRACE(c.name);
        cabecalho(c.field).setValue(c.typed);
        if (c.message.empty()) {
            c.exit->OnExit(c.exit);
        } else {
            script.box(ui::BoxKind::Error, c.message, ui::mrOk);
            // A refusal shows its message and then raises the abort exception, so the exit handler
            // does not return normally.
            EXPECT_THROW(c.exit->OnExit(c.exit), rtl::Abort);
        }
        // Checking inside the loop ties a box that never appeared to the row that expected it.
        script.verifyDone();
        EXPECT_EQ(cabecalho(c.filled).AsString(), c.expected);
        EXPECT_EQ(cabecalho(c.field).AsString(), rtl::VarToStr(c.typed)); // the code stays as typed
    }
}

} // namespace
