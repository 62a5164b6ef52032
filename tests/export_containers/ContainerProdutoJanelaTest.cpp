// The container item window: its fields, the opening's locks from the parameters and the container, the
// company and product exits with the order item's values, the searches, the check of a value against
// the order's items, the save failed at each of its statements in turn, and the shipping criteria.
#include "tests/export_containers/ContainerProdutoJanelaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "platform/data/Database.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Keys.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using containerprodutotest::ContainerProdutoJanelaFixture;
using containerprodutotest::TF_OrdemVendaExportacaoDetalhe;
using containerprodutotest::TF_OrdemVendaExportacaoDetalheContainer;
using ui::BoxKind;
using Janela = containerprodutotest::TF_OrdemVendaExportacaoDetalheContainerProduto;

// The container window's write of an edited item.
constexpr const char* kEscritaItem = "UPDATE /*PROG# 7313*/ NOVRA_VEN.CONTAINER_PRODUTO";

// Adds to the fixture what the tests below share: the injectable connection, table contents
// flattened to one comparable text, a scripted search, and the window's state as one line. A
// scripted window or box is registered before the click that opens it, because the click returns
// only once that window has been answered.
class ContainerProdutoJanela : public ContainerProdutoJanelaFixture {
protected:
    // Bound after the base constructor has run, so the library data module has to exist by then.
    // Statement failures are armed and cleared through it, and the base destructor clears one that
    // a failed assertion left armed.
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();

    // Rows of `sql` as "a|b;c|d", null as "~".
    std::string linhas(const std::string& sql) {
        // A separator is added only once there is text before it, and a null counts as text
        // because it turns into "~": the values 9, null give "9|~".
        std::string texto;
        for (const auto& linha : connection->execute(sql).rows) {
            std::string celulas;
            for (const auto& v : linha)
                celulas += (celulas.empty() ? "" : "|") + (v.isNull() ? std::string("~") : v.asText());
            texto += (texto.empty() ? "" : ";") + celulas;
        }
        return texto;
    }
    // Reads the table, not the window's dataset, so it shows what was really stored. The fixed
    // order lets two snapshots be compared as plain text.
    std::string itensGravados() {
        return linhas("SELECT ID_CONTAINER_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                      " DESCRICAO_CLIENTE FROM NOVRA_VEN.CONTAINER_PRODUTO ORDER BY ID_CONTAINER_PRODUTO");
    }
    // The first column of each row the search shows; the row reading `escolha` is confirmed.
    void pesquisa(std::string& visto, const std::string& escolha) {
        // The handler runs later, when the search opens: `visto` is held by reference and must
        // outlive that click, while `escolha` is copied. Codes are appended to `visto`, so a text
        // used for two searches holds both lists.
        script.window("TF_PesquisaGlobal5", [&visto, escolha](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            int linha = 0;
            // Stays -1 when no row reads `escolha`; with duplicates the last matching row is the
            // one clicked.
            int achada = -1;
            // The walk counts rows from 0 to get the grid row for the click. It leaves the query
            // past its last record, so the click is what brings it back to the chosen row before
            // Enter confirms.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                visto += " " + p.Query.Fields()[0].AsString();
                if (p.Query.Fields()[0].AsString() == escolha) achada = linha;
            }
            p.DBGrid1->clickCell(achada, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
    // The enabled state of the item's controls, the shown panels, the place of shipment and the focus.
    static std::string estado(const Janela& w, const data::TQuery& itens) {
        // One text for the whole state lets a case list its expected locks in a single literal,
        // and a mismatch shows the other controls beside the wrong one.
        std::string texto;
        const std::pair<const char*, const ui::TControl*> controles[] = {
            {"empresa", w.edtEmpresa},        {"produto", w.edtProduto},
            {"quantidade", w.edtQuantidade},  {"valor", w.edtValor},
            {"btnValor", w.btnValor},         {"fob", w.edtValorFob},
            {"und", w.edtQuantidadeExpedido}, {"local", w.rgLocalExpedicao},
            {"criterios", w.btnCriterios},    {"novo", w.B_Novo},
        };
        for (auto [nome, controle] : controles)
            texto += std::string(nome) + (controle->enabled() ? "+ " : "- ");
        // The FOB mark is "+" only when the panel and the FOB total's label are both shown; one of
        // them hidden gives "-".
        texto += std::string("| seq") + (w.pnlSequencia->visible() ? "+" : "-") + " fob" +
                 (w.pnlFob->visible() && w.lblValorTotalFob->visible() ? "+" : "-");
        texto += " | " + campo(itens, "LOCAL_EXPEDICAO") + " " +
                 (w.focusedControl() != nullptr ? w.focusedControl()->name() : std::string("~"));
        return texto;
    }
};

// Each edit shows its field of the container window's item dataset under its caption.
TEST_F(ContainerProdutoJanela, ControlsBindTheContainerWindowsItemFields) {
    abreItem(false, [&](Janela& w, data::TQuery&) {
        const std::tuple<ui::TDBEdit*, ui::TLabel*, const char*, const char*> edits[] = {
            {w.edtEmpresa, w.lblEmpresa, "CODIGO_EMPRESA", "Empresa"},
            {w.edtSequencia, w.lblSequencia, "SEQUENCIAL_ITEM_PEDIDO", "Sequência"},
            {w.edtProduto, w.lblProduto, "CODIGO_PRODUTO", "Produto"},
            {w.edtDescricaoCliente, w.lblDescricaoCliente, "DESCRICAO_CLIENTE",
             "Descrição do Produto no Cliente"},
            {w.edtQuantidade, w.lblQuantidade, "QUANTIDADE", "Quantidade"},
            {w.edtValor, w.lblValor, "VALOR", "Vlr Venda Unitário"},
            {w.edtQuantidadeExpedido, w.lblQuantidadeExpedido, "QUANTIDADE_EXPEDIDO", "Und"},
            {w.edtPesoExpedido, w.lblPesoExpedido, "PESO_EXPEDIDO", "Peso"},
            {w.edtValorFob, w.lblValorFob, "VALOR_UNITARIO_FOB", "Vlr FOB Unitário"},
            {w.edtValorFrete, w.lblValorFrete, "VALOR_FRETE", "Vlr Frete"},
            {w.edtValorDesconto, w.lblValorDesconto, "VALOR_DESCONTO_TRANSFERENCIA", "Vlr Desconto Unitário"},
        };
        for (auto [edit, rotulo, campoItem, titulo] : edits) {
            SCOPED_TRACE(campoItem);
            // The edits hang on the container window's data source, not on one of the item
            // window's own, so typed values land in the record that the container window keeps.
            EXPECT_EQ(edit->dataSource(), w.container.DS_ContainerProduto.get());
            EXPECT_EQ(edit->dataField(), campoItem);
            EXPECT_EQ(rotulo->caption(), titulo);
            EXPECT_EQ(rotulo->focusControl(), edit);
        }
        EXPECT_EQ(w.txtRazaoSocialEmpresa->dataField(), "RAZAO_SOCIAL_EMPRESA");
        EXPECT_EQ(w.txtDescricaoProduto->dataField(), "DESCRICAO_PRODUTO");
        EXPECT_EQ(w.rgTipoUnidade->dataField(), "TIPO_UNIDADE");
        // The unit is shown but not chosen here: it comes with the order item when the product is
        // left, as the product test checks with "U" for product 20.
        EXPECT_FALSE(w.rgTipoUnidade->enabled());
        EXPECT_EQ(w.rgLocalExpedicao->dataField(), "LOCAL_EXPEDICAO");
        EXPECT_EQ(w.btnCriterios->caption(), "&Critérios Expedição");
        EXPECT_EQ(w.caption(), "Item do Container");
    });
    EXPECT_EQ(errors, "");
}

// The opening's locks follow the parameters, the container's stuffing, its notes and its release; each
// opening sets them again.
TEST_F(ContainerProdutoJanela, OpeningLocksFollowParametersNotesAndRelease) {
    // `sql` changes the database before the opening; `liberado` and `osgt` are set on the window
    // itself. `estado` is the text built by estado(), including the place of shipment and the
    // focused control.
    struct Case {
        const char* name;
        std::vector<const char*> sql;
        bool liberado;
        double osgt;
        bool novo;
        const char* estado;
    };
    // Takes back the three parameters the fixture switches on. In the warehouse case this locks
    // the value and FOB edits and hides the sequence and FOB panels, while the price search button
    // stays enabled.
    const char* semPrecos = "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 0,"
                            " UTILIZA_VALOR_BASE_FOB = 0, TIPO_TRANSFERENCIA = 'I'";
    const char* armazem = "UPDATE NOVRA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'T'";
    // 900 is the outgoing note inserted by the fixture, so the container points to a note
    // directly.
    const char* remessa = "UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_NOTA_REMESSA = 900";
    // Here the container has no note of its own: order 70 is the one note 900 was issued for, so
    // the note is reached through the order. The case also sets `osgt` to 1.
    const char* pedido = "UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 70";
    // The cases share one window and run in this order. The last opens a new item right after the
    // released container and expects the controls enabled again, which fails if an opening only
    // adds locks and never lifts them.
    const std::vector<Case> cases = {
        {"StuffedBothWays",
         {},
         false,
         0,
         false,
         "empresa+ produto+ quantidade+ valor+ btnValor+ fob+ und- local+ criterios+ novo+ | seq+ fob+ | L "
         "edtEmpresa"},
        {"WarehouseWithoutPriceChanges",
         {semPrecos, armazem},
         false,
         0,
         false,
         "empresa+ produto+ quantidade+ valor- btnValor+ fob- und+ local- criterios+ novo+ | seq- fob- | A "
         "edtEmpresa"},
        {"LocalStuffing",
         {"UPDATE NOVRA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'L'",
          "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET LOCAL_EXPEDICAO = 'A'"},
         false,
         0,
         false,
         "empresa+ produto+ quantidade+ valor+ btnValor+ fob+ und- local- criterios+ novo+ | seq+ fob+ | L "
         "edtEmpresa"},
        {"RemittanceNote",
         {armazem, remessa},
         false,
         0,
         false,
         "empresa- produto- quantidade- valor+ btnValor- fob+ und- local- criterios- novo- | seq+ fob+ | A "
         "edtDescricaoCliente"},
        {"ShippingOrderNoteUnderIntegration",
         {pedido},
         false,
         1,
         false,
         "empresa- produto- quantidade- valor+ btnValor- fob+ und- local- criterios+ novo- | seq+ fob+ | L "
         "edtDescricaoCliente"},
        {"ReleasedContainer",
         {},
         true,
         0,
         false,
         "empresa- produto- quantidade- valor- btnValor- fob- und- local- criterios+ novo- | seq+ fob+ | L "
         "edtDescricaoCliente"},
        {"NewItemAfterTheReleasedOne",
         {},
         false,
         0,
         true,
         "empresa+ produto+ quantidade+ valor+ btnValor+ fob+ und- local+ criterios+ novo+ | seq+ fob+ | L "
         "edtEmpresa"},
    };
    abreOrdem([&](TF_OrdemVendaExportacaoDetalhe& d, TF_OrdemVendaExportacaoDetalheContainer& cw, Janela& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case starts from the fixture's values, since the previous case's changes are
            // still in the database; its own statements come after and override them.
            exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 1,"
                 " UTILIZA_VALOR_BASE_FOB = 1, TIPO_TRANSFERENCIA = 'F'");
            exec("UPDATE NOVRA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'A', SEQUENCIAL_NOTA_REMESSA = NULL,"
                 " SEQUENCIAL_PEDIDO = NULL");
            exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET LOCAL_EXPEDICAO = 'L'");
            for (const char* linha : c.sql)
                exec(linha);
            // Closed so that the opening has to read the parameters again; a dataset left open
            // would keep the previous case's row and the Active check below would prove nothing.
            d.Q_ParametroExportacao->Close();
            // The rows were changed by direct SQL, which open datasets do not notice, so both are
            // reopened: the container first, then its items.
            preparaContainer(d);
            preparaItens(cw);
            // abreOrdem sets these two only once per session, so they are set again before each
            // opening; otherwise the released case would carry over to the next.
            w.containerLiberadoExpedicao = c.liberado;
            w.Parametro_OSGT = c.osgt;
            mostra(w, cw, c.novo, [&](Janela& janela, data::TQuery& itens) {
                EXPECT_TRUE(d.Q_ParametroExportacao->Active()) << "the opening reads the parameters";
                EXPECT_EQ(estado(janela, itens), c.estado);
                // The stored mask begins with a space, which the field's mask must not have. The
                // added ";0" is the mask section that keeps the literal characters out of the
                // stored value.
                EXPECT_EQ(itens.FieldByName("NUMERO_RE").EditMask(), "99/9999999-999;0");
            });
            script.verifyDone();
        }
    });
    EXPECT_EQ(errors, "");
}

// Leaving the company names it; on a new item an emptied company clears the shipping sequence, on a
// stored one the sequence stays. The search offers every company.
TEST_F(ContainerProdutoJanela, CompanyExitNamesItAndANewItemLosesItsSequenceWithIt) {
    abreItem(false, [&](Janela& w, data::TQuery& itens) {
        digita(w, *w.edtEmpresa, *w.edtDescricaoCliente, "2");
        EXPECT_EQ(campo(itens, "RAZAO_SOCIAL_EMPRESA"), "Beta");
        // No company has code 99: the name is cleared, but no message appears and the exit is not
        // refused.
        digita(w, *w.edtEmpresa, *w.edtDescricaoCliente, "99");
        EXPECT_EQ(campo(itens, "RAZAO_SOCIAL_EMPRESA"), "~");
        digita(w, *w.edtEmpresa, *w.edtDescricaoCliente, "");
        // The fixture stored sequence 1 on item 9, and it survives the emptied company because
        // this is a stored record.
        EXPECT_EQ(campo(itens, "SEQUENCIA_EMBARQUE"), "1");
        std::string empresas;
        pesquisa(empresas, "3");
        w.clickControl(*w.btnEmpresa);
        EXPECT_EQ(empresas, " 1 2 3 4");
        EXPECT_EQ(campo(itens, "CODIGO_EMPRESA") + " " + campo(itens, "RAZAO_SOCIAL_EMPRESA"), "3 Gama");
    });
    abreItem(true, [&](Janela& w, data::TQuery& itens) {
        // Set through the field because no edit shows it: edtSequencia is bound to
        // SEQUENCIAL_ITEM_PEDIDO, a different column. The value only has to be non-null for the
        // clearing to be visible.
        itens.FieldByName("SEQUENCIA_EMBARQUE").setValue(4);
        digita(w, *w.edtEmpresa, *w.edtDescricaoCliente, "");
        EXPECT_EQ(campo(itens, "SEQUENCIA_EMBARQUE"), "~");
        EXPECT_EQ(campo(itens, "RAZAO_SOCIAL_EMPRESA"), "~");
    });
    EXPECT_EQ(errors, "");
}

// Leaving the product: refusals keep the focus and the typed code; a product of the order fills the
// values of its first item with the description in the order's language.
TEST_F(ContainerProdutoJanela, ProductExitFillsTheOrderItemsValuesOrRefuses) {
    // The item starts with the prices of the order's second CUPIM item (11, 10, 1), so a refill
    // from the first item (10.12345, 9.5, 0.62345) shows as a change. GUARDADA likewise reveals
    // whether the client description was replaced.
    exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR = 11, VALOR_UNITARIO_FOB = 10, VALOR_FRETE = 1,"
         " DESCRICAO_CLIENTE = 'GUARDADA' WHERE ID_CONTAINER_PRODUTO = 9");
    const std::string criterios = "Existe \"critério de expedição\" lançado para esse Item!\n"
                                  "Remova os critérios para poder alterar o produto ou a empresa.";
    // `caixa` is the warning expected on the exit; its presence also means that the focus must
    // stay in the product edit.
    struct Case {
        const char* name;
        bool comCriterio;
        const char* texto;
        std::optional<std::string> caixa;
        const char* item; // code|description|product|unit|value|FOB|freight|unit text|client description
    };
    // Code 20 is product 2, found once in the order as item 103, hence 7,5, 7 and 0,5; it has no
    // text in language 2, so the client description becomes null. Code 10 takes item 101 and CHUCK
    // TENDER, not the language 1 text. Code 30 changes only the code and its description: the
    // stored product stays 1 with its old values.
    const std::vector<Case> cases = {
        {"ProductOrderedOnce", false, "20", std::nullopt, "20|PICANHA|2|U|7,5|7|0,5|Unidade|~"},
        {"ProductOrderedTwiceTakesItsFirstItem", false, "10", std::nullopt,
         "10|CUPIM|1|P|10,12345|9,5|0,62345|Peso|CHUCK TENDER"},
        {"ProductOutsideTheOrderChangesNoValue", false, "30", std::nullopt,
         "30|FRALDINHA|1|P|11|10|1|Peso|GUARDADA"},
        {"EmptyCodeClearsTheDescription", false, "", std::nullopt, "~|~|1|P|11|10|1|Peso|GUARDADA"},
        {"UnknownCode", false, "99", std::string("Produto não localizado."),
         "99|CUPIM|1|P|11|10|1|Peso|GUARDADA"},
        {"OtherProductOfAnItemWithCriteria", true, "20", criterios, "20|CUPIM|1|P|11|10|1|Peso|GUARDADA"},
        {"SameProductOfAnItemWithCriteria", true, "10", std::nullopt,
         "10|CUPIM|1|P|10,12345|9,5|0,62345|Peso|CHUCK TENDER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Criteria are removed first so that those of an earlier case cannot block this one; the
        // case that needs them inserts its own row for item 9 below.
        exec("DELETE FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER");
        if (c.comCriterio)
            exec("INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER,"
                 " ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, QUANTIDADE)"
                 " VALUES (1, 9, 7, 1, 1, 10)");
        // mostra cancels the item when the handler returns without a save, so each case begins
        // from the values written at the top of the test.
        abreItem(false, [&](Janela& w, data::TQuery& itens) {
            if (c.caixa)
                script.box(BoxKind::Warning, *c.caixa, std::nullopt, std::string(".:: advertência ::."));
            digita(w, *w.edtProduto, *w.edtDescricaoCliente, c.texto);
            std::string item;
            for (const char* nome :
                 {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE", "VALOR",
                  "VALOR_UNITARIO_FOB", "VALOR_FRETE", "DESCRICAO_TIPO_UNIDADE", "DESCRICAO_CLIENTE"})
                item += (item.empty() ? "" : "|") + campo(itens, nome);
            EXPECT_EQ(item, c.item);
            // digita clicks the description edit to leave the product. After a refusal the focus
            // must still be on the product, and after an accepted code it must have moved.
            EXPECT_EQ(w.focusedControl() == w.edtProduto, c.caixa.has_value());
            script.verifyDone();
            // The person then types the stored code again, which leaves the edit quietly.
            if (c.caixa) digita(w, *w.edtProduto, *w.edtDescricaoCliente, "10");
        });
    }
    EXPECT_EQ(errors, "");
}

// The product search offers the order's products; the price searches the prices of the order's items
// of the item's product, F3 in a price edit pressing its button.
TEST_F(ContainerProdutoJanela, SearchesOfferTheOrdersProductsAndTheirItemsPrices) {
    abreItem(false, [&](Janela& w, data::TQuery& itens) {
        std::string produtos, precos, fobs;
        pesquisa(produtos, "20");
        w.clickControl(*w.btnProduto);
        // Code 10 appears once although the order has two items of it, and 30 is absent because no
        // item of the order uses it.
        EXPECT_EQ(produtos, " 10 20");
        // Confirming a row does the same fill as leaving the edit: the value is now that of order
        // item 103.
        EXPECT_EQ(campo(itens, "DESCRICAO_PRODUTO") + " " + campo(itens, "VALOR"), "PICANHA 7,5");
        // Back to CUPIM, the product with two prices, so the price searches have something to
        // choose between. The list gathered in `produtos` is not checked again.
        pesquisa(produtos, "10");
        w.clickControl(*w.btnProduto);
        pesquisa(precos, "11");
        w.edtValor->setFocus();
        // The key takes the place of a click on btnValor, so the search scripted just above must
        // open from the keyboard alone.
        w.sendKey(ui::VK_F3);
        pesquisa(fobs, "10");
        w.clickControl(*w.btnValorFob);
        EXPECT_EQ(precos, " 10,12345 11");
        EXPECT_EQ(fobs, " 9,5 10");
        // Each search writes only its own field. Both picks belong to the order's second CUPIM
        // item, while the product fill had just brought those of the first.
        EXPECT_EQ(campo(itens, "VALOR") + " " + campo(itens, "VALOR_UNITARIO_FOB"), "11 10");
        script.verifyDone();
    });
    EXPECT_EQ(errors, "");
}

// The check of a value against the order's items: exact on the decimals, every value bound, and only
// the two known columns.
TEST_F(ContainerProdutoJanela, ValueCheckMatchesExactlyAndTakesOnlyItsTwoColumns) {
    abre();
    // The check is called directly on the global window, which is not shown: it works from its
    // arguments and needs no open item.
    Janela& w = *exportorders::F_OrdemVendaExportacaoDetalheContainerProduto;
    struct Case {
        const char* name;
        rtl::Variant ordem;
        rtl::Variant produto;
        const char* campo;
        rtl::Variant valor;
        bool achado;
    };
    // Items 101 and 102 give product 10 the prices 10.12345 and 11. A value of 10.12346 is only
    // 0.00001 away and must not match, which rules out rounding or a tolerance. The price 11 is
    // not found for product 20 or in order 12, and null matches nothing.
    const std::vector<Case> cases = {
        {"UnitPriceOfTheFirstItem", 11, 10, "valor_unitario", 10.12345, true},
        {"UnitPriceOfTheSecondItem", 11, 10, "valor_unitario", 11, true},
        {"LastDecimalDiffers", 11, 10, "valor_unitario", 10.12346, false},
        {"FobPriceInCapitals", 11, 10, "VALOR_UNITARIO_FOB", 9.5, true},
        {"PriceOfAnotherProduct", 11, 20, "valor_unitario", 11, false},
        {"AnotherOrder", 12, 10, "valor_unitario", 11, false},
        {"NullValue", 11, 10, "valor_unitario_fob", rtl::Null(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w.verificaValorCampoOVItem(c.ordem, c.produto, c.campo, c.valor), c.achado);
    }
    // A code is a bound value: text that is no number fails as a number would, it never becomes SQL.
    EXPECT_THROW(w.verificaValorCampoOVItem(11, "10 OR 1=1", "valor_unitario", 11), rtl::Error);
    // The count is taken before the refused columns and must not move, which shows that the name
    // is checked before any SQL is sent. The empty name is refused like the others.
    const int antes = conexao.statementsReceived();
    for (const char* coluna : {"valor_frete", "valor_unitario = valor_unitario OR 1", ""}) {
        SCOPED_TRACE(coluna);
        EXPECT_THROW(w.verificaValorCampoOVItem(11, 10, coluna, 11), rtl::Error);
    }
    EXPECT_EQ(conexao.statementsReceived(), antes) << "a refused column reaches no statement";
}

// The save, failed by the database at each of its statements in turn: the item is whole or not
// stored, the window stays open on the typed values in edit, and the retry stores them.
TEST_F(ContainerProdutoJanela, SaveFailedAtEachStatementKeepsTheTypedItemAndTheRetryStoresIt) {
    // `depois` is the expected table content in the format of itensGravados: item, company,
    // product, quantity, client description.
    struct Case {
        const char* name;
        bool novo;
        const char* depois;
    };
    const Case cases[] = {
        {"ChangedItem", false, "9|1|2|7|DIGITADA"},
        {"NewItem", true, "9|1|1|~|~;20001|1|2|7|DIGITADA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both statements bring the table back to item 9 alone with product 1 and no typed values,
        // undoing what the previous case saved. `antes` is then "9|1|1|~|~".
        exec("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO <> 9");
        exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_PRODUTO = 1, QUANTIDADE = NULL,"
             " DESCRICAO_CLIENTE = NULL");
        const std::string antes = itensGravados();
        std::vector<std::string> falhos;
        abreItem(c.novo, [&](Janela& w, data::TQuery& itens) {
            digita(w, *w.edtEmpresa, *w.edtDescricaoCliente, "1");
            digita(w, *w.edtProduto, *w.edtDescricaoCliente, "20");
            // A new item can reach this point without a shipping sequence, and none of the edits
            // typed here sets it; the stored item already has 1.
            if (itens.FieldByName("SEQUENCIA_EMBARQUE").IsNull())
                itens.FieldByName("SEQUENCIA_EMBARQUE").setValue(1);
            digita(w, *w.edtQuantidade, *w.edtDescricaoCliente, "7");
            digita(w, *w.edtDescricaoCliente, *w.edtQuantidade, "DIGITADA");
            // Step n makes the nth statement of the save fail. Once n is greater than the number
            // of statements the save sends, nothing fails and the item is stored: with five
            // statements, steps 1 to 5 fail and 6 succeeds. The limit of 60 only stops an endless
            // loop, and running into it is caught by the modalResult check after it.
            for (int passo = 1; passo < 60; ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                errors.clear();
                conexao.failStatement(passo);
                w.clickControl(*w.B_Grava);
                // In the pass that succeeds the failure was never reached and is still armed, so
                // it is cleared before other statements run.
                conexao.clearStatementFailure();
                if (errors.empty()) break;
                EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                falhos.push_back(itensGravados());
                // A failed save must not leave its transaction open, or the next attempt would
                // start inside the old one.
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(w.visible());
                // Zero means the window has not been told to close, so the person can press save
                // again.
                EXPECT_EQ(w.modalResult(), 0);
                EXPECT_TRUE(forms::EmEdicao(itens));
                EXPECT_EQ(campo(itens, "CODIGO_PRODUTO") + " " + campo(itens, "QUANTIDADE") + " " +
                              campo(itens, "DESCRICAO_CLIENTE"),
                          "20 7 DIGITADA");
            }
            EXPECT_NE(w.modalResult(), 0) << "the retry saved and closed";
        });
        EXPECT_EQ(itensGravados(), c.depois);
        // Without at least one recorded failure the loop below would check nothing and still pass.
        EXPECT_FALSE(falhos.empty());
        // Two contents are accepted because a statement can also fail after the item is already
        // stored. A mixture, such as the new product without its quantity, matches neither and is
        // reported.
        for (const std::string& gravado : falhos)
            EXPECT_TRUE(gravado == antes || gravado == c.depois) << "half stored: " << gravado;
    }
    EXPECT_EQ(errors, "");
}

// "&Novo" stores the item and starts a new one, whose opening runs again; leaving after a failed save
// asks before anything typed is dropped, and Yes stores it.
TEST_F(ContainerProdutoJanela, NewSavesAndStartsAnotherAndLeavingAfterAFailedSaveAsks) {
    // The fixture stored "L" as the place of shipment. With this stuffing the opening sets "A", so
    // an "A" on the new item shows that the opening ran again for it.
    exec("UPDATE NOVRA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'T'");
    abreItem(false, [&](Janela& w, data::TQuery& itens) {
        digita(w, *w.edtDescricaoCliente, *w.edtQuantidade, "PRIMEIRA");
        w.clickControl(*w.B_Novo);
        // The text holds a single value, so the table has only the saved item: the one just
        // started exists in the dataset alone.
        EXPECT_EQ(linhas("SELECT DESCRICAO_CLIENTE FROM NOVRA_VEN.CONTAINER_PRODUTO"), "PRIMEIRA");
        EXPECT_EQ(itens.State(), data::dsInsert);
        EXPECT_EQ(campo(itens, "LOCAL_EXPEDICAO"), "A") << "the opening ran on the new item";
        itens.Cancel();
    });
    abreItem(false, [&](Janela& w, data::TQuery&) {
        digita(w, *w.edtDescricaoCliente, *w.edtQuantidade, "SEGUNDA");
        // The failure is chosen by the statement's text instead of its position, so it hits the
        // item's write whatever else the save sends before it. It is cleared before leaving,
        // because Yes runs that same write again.
        conexao.failStatementContaining(kEscritaItem);
        w.clickControl(*w.B_Grava);
        conexao.clearStatementFailure();
        EXPECT_EQ(errors, db::Connection::kInjectedFailure);
        errors.clear();
        script.box(BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrYes);
        w.clickControl(*w.B_Sair);
        // Saving on the way out closes the window with a result, so mostra skips its cancel and
        // the stored text stays.
        EXPECT_NE(w.modalResult(), 0);
    });
    EXPECT_EQ(linhas("SELECT DESCRICAO_CLIENTE FROM NOVRA_VEN.CONTAINER_PRODUTO"), "SEGUNDA");
    EXPECT_EQ(errors, "");
}

// "Critérios Expedição" saves the item first and shows the criteria window on it; afterwards the window
// is released and the item is in edit again, also when the criteria window fails; a failed save shows
// no criteria window.
TEST_F(ContainerProdutoJanela, CriteriaButtonSavesThenShowsAndReleasesTheCriteriaWindow) {
    // `erro` is the text expected in `errors` after the click, and `gravado` the client
    // description then found in the table.
    struct Case {
        const char* name;
        const char* falha; // the save's failing statement, or nothing
        bool janelaFalha;
        const char* erro;
        const char* gravado;
    };
    const Case cases[] = {
        {"SavedThenShown", nullptr, false, "", "COM CRITERIO"},
        {"CriteriaWindowFails", nullptr, true, "criteria failed", "COM CRITERIO"},
        {"SaveFails", kEscritaItem, false, db::Connection::kInjectedFailure, "~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from null, so that "~" after the failed save means the typed text was
        // not stored rather than left from an earlier case.
        exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET DESCRICAO_CLIENTE = NULL");
        abreItem(false, [&](Janela& w, data::TQuery& itens) {
            digita(w, *w.edtDescricaoCliente, *w.edtQuantidade, "COM CRITERIO");
            std::string visto;
            // With a failing save no criteria window is scripted and `visto` must stay empty.
            if (c.falha == nullptr)
                script.window("TF_OrdemVendaExportacaoCriterioExpedicaoContainer", [&](ui::TCustomForm& f) {
                    visto = f.owner() == &w ? "owned" : "not owned";
                    visto +=
                        exportorders::F_OrdemVendaExportacaoCriterioExpedicaoContainer == &f ? " global" : "";
                    // The item must already be in edit again while the criteria window is shown,
                    // and the query reads the table at that moment, which proves that the save
                    // came before the show.
                    visto += forms::EmEdicao(itens) ? " edit " : " browse ";
                    visto += linhas("SELECT DESCRICAO_CLIENTE FROM NOVRA_VEN.CONTAINER_PRODUTO");
                    // Thrown before the window closes itself, so its release and the return to
                    // edit have to happen on the error path too.
                    if (c.janelaFalha) throw rtl::Error("criteria failed");
                    f.close();
                });
            else
                conexao.failStatementContaining(c.falha);
            errors.clear();
            w.clickControl(*w.btnCriterios);
            conexao.clearStatementFailure();
            EXPECT_EQ(errors, c.erro);
            errors.clear();
            script.verifyDone();
            EXPECT_EQ(visto, c.falha == nullptr ? "owned global edit COM CRITERIO" : "");
            EXPECT_EQ(linhas("SELECT DESCRICAO_CLIENTE FROM NOVRA_VEN.CONTAINER_PRODUTO"), c.gravado);
            // The window is looked for among the item window's components, since it was created as
            // its owner's child. None may remain, or each click would leave one more behind, and
            // the global pointer must be null so nothing reaches a freed window.
            int criterios = 0;
            for (ui::TComponent* filho : w.components())
                if (filho->className() == "TF_OrdemVendaExportacaoCriterioExpedicaoContainer") ++criterios;
            EXPECT_EQ(criterios, 0) << "released";
            EXPECT_EQ(exportorders::F_OrdemVendaExportacaoCriterioExpedicaoContainer, nullptr);
            // Holds for all three cases: after a save the item goes back into edit, and after a
            // failed one it never left it, with the typed text kept.
            EXPECT_TRUE(forms::EmEdicao(itens));
            EXPECT_EQ(campo(itens, "DESCRICAO_CLIENTE"), "COM CRITERIO");
        });
    }
    EXPECT_EQ(errors, "");
}

} // namespace
