// The purchase-order item window on the demo order (a traced and an untraced stock item): the item values,
// the material check, the item rules applied when an item is posted, the distribution of a direct-application
// item, the rights, and a failure at each statement of an item's save.
#include "tests/export_purchases/JanelaCompraTeste.h"
#include "tests/export_purchases/JanelaOrdemCompraTeste.h"

#include "export/purchases/U_OrdemCompraDiretaDetalheItemDistribuicao.h"

#include "platform/rtl/Error.h"
#include "platform/ui/ModalResult.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using ordemcompratest::JanelaOrdemCompra;

// Puts the item window on the record window's item dataset without going through the buttons. The
// two windows share that one dataset, so what a test sets on it is what the item window
// calculates, checks and saves.
class ItemOrdemCompra : public JanelaOrdemCompra {
protected:
    // A new item in edit, as the item window's NovoRegistro leaves it.
    data::TDataSet& novoItem() {
        // The order is opened first because the dataset belongs to its window. The row is left in
        // insert state: the caller has to post or cancel it before the next one is begun.
        abre();
        item->MainTable = detalhe->Q_ItemCompra.get();
        detalhe->Q_ItemCompra->Append();
        return *detalhe->Q_ItemCompra;
    }
    // Item 2 shown in the item window for a change, the order's category being of direct application.
    void abreItemAplicacaoDireta() {
        // The category is changed before the order is opened, so that the window reads it as
        // direct application. The item is located and put in edit before the item window shows,
        // since showing it sets up the distribution for the current row.
        lista->B_LocalizaClick(nullptr);
        connection->execute("UPDATE NOVRA_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = 'A'");
        abre();
        detalhe->Q_ItemCompra->Locate("ID_ITEM_COMPRA", 2);
        item->MainTable = detalhe->Q_ItemCompra.get();
        detalhe->Q_ItemCompra->Edit();
        item->show();
    }
    void define(data::TDataSet& d, const char* nome, const rtl::Variant& v) {
        d.FieldByName(nome).setValue(v);
    }
};

// Checks the calculation alone, with no item window shown and nothing saved. The rows also fix the
// order of rounding: first quantity times price, then the rest.
TEST_F(ItemOrdemCompra, ItemValuesFromQuantityPriceIpiAdditionAndDiscount) {
    struct Case {
        const char* name;
        double quantidade, unitario;
        const char* tipoIpi;
        double ipi, acrescimo, desconto;
        double total, valorIpi, percentualIpi;
    };
    // One new row serves all cases, so each case sets all six inputs; one left out would keep the
    // previous case's value.
    data::TDataSet& d = novoItem();
    // 3 x 10.333 = 30.999 is rounded to 31.00 first. The total is 31.00 + 1 - 0.5 = 31.50 and the
    // IPI 10% of 31.00 = 3.10; taken on 31.50 it would be 3.15. As an amount, 3 on a base of 40 is
    // 7.5%, and the total stays 40, without the IPI. A base of 0 gives 0% instead of a division by
    // zero. 0.125 goes up to 0.13, where rounding to even would give 0.12.
    for (const Case& c : std::vector<Case>{
             {"BaseRoundedPercentIpi", 3, 10.333, "P", 10, 1, 0.5, 31.50, 3.10, 10},
             {"IpiAsAmount", 4, 10, "V", 3, 0, 0, 40, 3, 7.5},
             {"IpiAmountOverNothingIsNoPercentage", 0, 10, "V", 3, 0, 0, 0, 3, 0},
             {"HalfCentOfTheBase", 1, 0.125, "P", 0, 0, 0, 0.13, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        define(d, "QUANTIDADE", c.quantidade);
        define(d, "VALOR_UNITARIO", c.unitario);
        define(d, "TIPO_IPI", c.tipoIpi);
        define(d, "IPI", c.ipi);
        define(d, "ACRESCIMO_VALOR", c.acrescimo);
        define(d, "DESCONTO_VALOR", c.desconto);
        item->CalculaValoresItem();
        EXPECT_DOUBLE_EQ(d.FieldByName("VALOR_TOTAL").AsFloat(), c.total);
        EXPECT_DOUBLE_EQ(d.FieldByName("VALOR_IPI").AsFloat(), c.valorIpi);
        EXPECT_DOUBLE_EQ(d.FieldByName("PERCENTUAL_IPI").AsFloat(), c.percentualIpi);
    }
    // With changes not permitted the calculation leaves the values alone: 100 x 0.125 would be
    // 12.50, but the total keeps the 0.13 of the last case.
    detalhe->permiteAlteracao = false;
    define(d, "QUANTIDADE", 100);
    item->CalculaValoresItem();
    EXPECT_DOUBLE_EQ(d.FieldByName("VALOR_TOTAL").AsFloat(), 0.13);
}

// Leaving the material field looks the code up for the item's kind of application. A hit fills in
// the description and the BRC type; a miss shows the error, clears both and aborts.
TEST_F(ItemOrdemCompra, TheMaterialCheckFillsItsDataOrRefusesAndClears) {
    // Material 700 has a purchase form of its own, 'XX', so the same code is accepted for stock
    // and refused for direct application.
    connection->execute(
        "INSERT INTO NOVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, "
        "CODIGO_GRUPO, SITUACAO, FORMA_COMPRA) VALUES (700, 'GRAXA', 'KG', 20, 1, 'D', 'XX')");
    struct Case {
        const char* name;
        int material;
        const char* aplicacao;
        const char* descricao; // nullptr: refused
        const char* tipoBrc;
    };
    data::TDataSet& d = novoItem();
    // The order of the cases counts: the refusal of 700 comes right after a case that filled in
    // "GRAXA", so the null description proves that it was cleared and not merely left empty.
    for (const Case& c : std::vector<Case>{
             {"TracedMaterial", 501, "E", "CAIXA PAPELÃO 20 KG", "1"},
             {"UntracedMaterial", 502, "E", "FITA ADESIVA 48 MM", "0"},
             {"StockMayBeAnyForm", 700, "E", "GRAXA", "0"},
             {"DirectPurchaseNeedsItsForm", 700, "A", nullptr, ""},
             {"Unknown", 9999, "E", nullptr, ""},
         }) {
        SCOPED_TRACE(c.name);
        // Application and code are both set before the exit handler is called, as the lookup
        // depends on the two together.
        define(d, "TIPO_APLICACAO", c.aplicacao);
        define(d, "CODIGO_MATERIAL", c.material);
        if (c.descricao == nullptr) {
            script.box(ui::BoxKind::Error, "ATENÇÃO! Material não localizada. Por favor verifique.",
                       ui::mrOk);
            EXPECT_THROW(item->edtMaterialExit(item->edtMaterial), rtl::Abort);
            EXPECT_TRUE(d.FieldByName("DESCRICAO_MATERIAL").IsNull());
        } else {
            item->edtMaterialExit(item->edtMaterial);
            EXPECT_EQ(d.FieldByName("DESCRICAO_MATERIAL").AsString(), c.descricao);
        }
        script.verifyDone();
        // An untraced material gets the type 0, while a refused one has none and reads as an empty
        // string. The difference matters to code that takes 0 for an answer.
        EXPECT_EQ(d.FieldByName("ID_TIPO_MATERIAL_BRC").AsString(), c.tipoBrc);
    }
}

// The rules run when the row is posted. Each case switches on what it needs by SQL, posts one new
// item of material 601 and is undone at the end of the loop.
TEST_F(ItemOrdemCompra, ItemRulesRefuseTheItemWithTheirMessage) {
    const std::string rastreadoEmNaoRastreados =
        "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido "
        "inserir um item rastreado. Por favor verifique.";
    struct Case {
        const char* name;
        std::vector<std::string> prepare;
        int material;
        std::string message; // empty: posted
        // Also tells the two groups of rules apart: the tracing rules refuse with an error, the
        // authority rules with a warning. It is not used when the message is empty.
        ui::BoxKind kind;
    };
    const std::string brc = "UPDATE NOVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 1";
    const std::string tracar601 =
        "UPDATE NOVRA_MAT.MATERIAL SET ID_TIPO_MATERIAL_BRC = 1 WHERE CODIGO_MATERIAL = 601";
    // The order already holds traced 501 and untraced 502. With the rule on, untraced 601 clashes
    // with 501; with 501 made untraced and 601 traced the clash is the other way round. The later
    // homologation is within its dates but cancelled, and it wins over the earlier one that let
    // 601 through. For the authorities, family 20 has 1000 with GERENTE against 5000 with DIRETOR
    // for family 10, so the two rules diverge.
    for (const Case& c : std::vector<Case>{
             {"RuleOffMixesFreely", {}, 601, "", ui::BoxKind::Error},
             {"UntracedAmongTraced",
              {brc},
              601,
              "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. "
              "Por favor "
              "verifique.",
              ui::BoxKind::Error},
             {"TracedAmongUntraced",
              {brc, "UPDATE NOVRA_MAT.MATERIAL SET ID_TIPO_MATERIAL_BRC = NULL WHERE CODIGO_MATERIAL = 501",
               tracar601},
              601,
              rastreadoEmNaoRastreados,
              ui::BoxKind::Error},
             {"TracedFromACurrentHomologation", {brc, tracar601}, 601, "", ui::BoxKind::Error},
             {"TheLatestHomologationDecides",
              {brc, tracar601,
               "INSERT INTO NOVRA_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, "
               "DATA_INICIAL, "
               "DATA_FINAL, CANCELADA) VALUES (2, 8001, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 999999, 1)"},
              601,
              "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique.",
              ui::BoxKind::Error},
             {"TypeNotHomologated",
              {brc,
               "INSERT INTO NOVRA_MAT.BRC_TIPO_MATERIAL (ID_TIPO_MATERIAL_BRC, DESCRICAO) VALUES (2, "
               "'Químico')",
               "UPDATE NOVRA_MAT.MATERIAL SET ID_TIPO_MATERIAL_BRC = 2 WHERE CODIGO_MATERIAL = 601"},
              601,
              "ATENÇÃO! O Tipo de Material 2 - Químico não está homologado para o fornecedor informado. Por "
              "favor "
              "verifique.",
              ui::BoxKind::Error},
             {"NoAuthorityRuleForTheGroup",
              {"UPDATE NOVRA_MAT.PARAMETRO_MATERIAIS SET ATIVAR_ALCADAS_COMPRAS = 1"},
              601,
              "Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de "
              "Alçada de "
              "compras tipo \"Estoque\" para a Família: 20 - Manutenção e o Grupo: 1 - Peças",
              ui::BoxKind::Warning},
             {"AuthorityRuleDivergesFromTheFirstItems",
              {"UPDATE NOVRA_MAT.PARAMETRO_MATERIAIS SET ATIVAR_ALCADAS_COMPRAS = 1",
               "INSERT INTO NOVRA_GER.ALCADA_WF (ID_ALCADA_WF, CODIGO_EMPRESA) VALUES (1, 1)",
               "INSERT INTO NOVRA_GER.ALCADA_WF_GRUPO (ID_ALCADA_WF, CODIGO_FAMILIA, CODIGO_GRUPO, "
               "ALCADA_VALOR, "
               "NIVEL_1) VALUES (1, 20, 1, 1000, 'GERENTE')",
               "INSERT INTO NOVRA_GER.ALCADA_WF_GRUPO (ID_ALCADA_WF, CODIGO_FAMILIA, CODIGO_GRUPO, "
               "ALCADA_VALOR, "
               "NIVEL_1) VALUES (1, 10, 1, 5000, 'DIRETOR')"},
              601,
              "Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada para a "
              "Família "
              "20 - Manutenção e o Grupo 1 - Peças diverge da regra dos ítens já incluídos!",
              ui::BoxKind::Warning},
         }) {
        SCOPED_TRACE(c.name);
        // The statements run before the order is opened and the item begun, so parameters and
        // materials are in place for whatever the window reads at that point.
        for (const std::string& sql : c.prepare)
            connection->execute(sql);
        data::TDataSet& d = novoItem();
        define(d, "TIPO_APLICACAO", "E");
        define(d, "CODIGO_MATERIAL", c.material);
        // Called as the window would on leaving the field, to bring the material's data, its BRC
        // type among them, onto the row before it is posted.
        item->edtMaterialExit(item->edtMaterial);
        define(d, "QUANTIDADE", 2);
        if (c.message.empty()) {
            d.Post();
            // An accepted post also copies the quantity to QUANTIDADE_GERADA, which nothing in
            // this test sets.
            EXPECT_EQ(d.FieldByName("QUANTIDADE_GERADA").AsFloat(), 2);
        } else {
            script.box(c.kind, c.message, ui::mrOk);
            // The refusal leaves the row in insert state with its values, so the user can correct
            // it and post again.
            EXPECT_THROW(d.Post(), rtl::Abort);
            EXPECT_EQ(d.State(), data::TDataSetState::dsInsert);
            // A refusal by an authority rule also sets the flag that lets the window be left
            // without the distribution check; a tracing refusal leaves it unset.
            EXPECT_EQ(item->vNaoValidarDistribuicao, c.kind == ui::BoxKind::Warning);
        }
        script.verifyDone();
        // A refused row is still being inserted and goes with Cancel. An accepted one is already
        // posted to the dataset, and CancelUpdates takes it back out. Either way the next case
        // finds just the order's two items.
        d.Cancel();
        detalhe->Q_ItemCompra->CancelUpdates();
        // Undoes the switches, both materials and the second homologation. Rows that a single case
        // inserts and that have no effect with the switches off may stay.
        for (const char* sql :
             {"UPDATE NOVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 0, "
              "ATIVAR_ALCADAS_COMPRAS = 0",
              "UPDATE NOVRA_MAT.MATERIAL SET ID_TIPO_MATERIAL_BRC = NULL WHERE CODIGO_MATERIAL = 601",
              "UPDATE NOVRA_MAT.MATERIAL SET ID_TIPO_MATERIAL_BRC = 1 WHERE CODIGO_MATERIAL = 501",
              "DELETE NOVRA_MAT.BRC_HOMOLOG_FORNECEDOR WHERE ID_HOMOLOG_FORNECEDOR = 2"})
            connection->execute(sql);
    }
}

// Saves one item again and again with the failure one statement further each time. The same row is
// reused without being set up anew, so the test also shows that a failed save can be repeated.
TEST_F(ItemOrdemCompra, AnItemSaveThatFailsAtAnyStatementStoresNothingAndKeepsTheValues) {
    data::TDataSet& d = novoItem();
    define(d, "CODIGO_MATERIAL", 601);
    item->edtMaterialExit(item->edtMaterial);
    define(d, "QUANTIDADE", 4);
    define(d, "VALOR_UNITARIO", 25);
    // 4 x 25 gives the total of 100 that is looked for after each failure and in the stored row.
    item->CalculaValoresItem();
    // A share left over from an earlier direct application goes with the save that stores the stock item.
    connection->execute(
        "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) "
        "VALUES (90, " +
        d.FieldByName("ID_ITEM_COMPRA").AsString() + ", 100)");
    const std::string deste =
        "FROM NOVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900 AND CODIGO_MATERIAL = 601";
    // The loop ends with the first save that runs through. Until then neither the item nor the
    // deletion of share 90 may be stored, so both belong to one transaction; the limit of 40 keeps
    // the loop finite.
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(passo);
        connection->failStatement(passo);
        bool falhou = false;
        try {
            item->Grava();
        } catch (const std::exception&) {
            falhou = true;
        }
        // Taken off before the checks, which read through the same connection.
        connection->clearStatementFailure();
        if (!falhou) break;
        EXPECT_EQ(valor("SELECT COUNT(*) " + deste), "0");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA_CUSTO = 90"),
                  "1");
        // The rolled back save must not empty the row: price, material and total are what the next
        // attempt stores.
        EXPECT_EQ(d.FieldByName("VALOR_TOTAL").AsFloat(), 100);
        EXPECT_EQ(d.FieldByName("CODIGO_MATERIAL").AsInteger(), 601);
        ASSERT_LT(passo, 40);
    }
    EXPECT_EQ(valor("SELECT VALOR_TOTAL " + deste), "100");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA_CUSTO = 90"), "0");
    // The order's total takes in the new item: 1350 + 100 = 1450.
    detalhe->CalculaTotaisCompra();
    EXPECT_EQ(cabecalho("VALOR_TOTAL").AsFloat(), 1450);
}

// Takes one item through the life of its distribution: incomplete, complete, changed share by
// share, and no longer needed once it is turned into a stock item.
TEST_F(ItemOrdemCompra, ADirectApplicationItemMustBeFullyDistributed) {
    connection->execute(
        "UPDATE NOVRA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A', VALOR_TOTAL = 100 WHERE ID_ITEM_COMPRA = 2");
    // Three shares of 33.33 come to 99.99 against an item value of 100, one cent short, the
    // smallest difference the check can meet.
    for (int i = 1; i <= 3; ++i)
        connection->execute(
            "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) "
            "VALUES (" +
            std::to_string(i) + ", 2, 33.33)");
    abreItemAplicacaoDireta();
    EXPECT_TRUE(item->gbDistribuicao->visible());
    EXPECT_TRUE(item->rgAplicacao->enabled());
    // The item window builds the distribution window itself when it shows an item of direct
    // application, and links it to its own item row, share and total data sources.
    exportsettings::TF_OrdemCompraDiretaDetalheItemDistribuicao* janela =
        item->F_OrdemCompraDiretaDetalheItemDistribuicao;
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->ItemCompra, detalhe->Q_ItemCompra.get());
    EXPECT_EQ(janela->dbLbl_ADistribuir->dataSource(), item->DS_TotalDistrib.get());
    EXPECT_EQ(janela->dbValor->dataSource(), item->DS_Distrib.get());
    script.box(ui::BoxKind::Error,
               "Valor da distribuição divergente!\rValor do Item: 100,00 , Valor distribuido: 99,99",
               ui::mrOk);
    EXPECT_FALSE(item->ValidaDistribuicao());
    script.verifyDone();
    // One cent more makes the sum 100.00. The change goes past the datasets and the check still
    // sees it, so it adds up the stored shares and not those loaded in the grid.
    connection->execute(
        "UPDATE NOVRA_MAT.ITEM_COMPRA_CUSTO SET VALOR = 33.34 WHERE ID_ITEM_COMPRA_CUSTO = 3");
    EXPECT_TRUE(item->ValidaDistribuicao());

    // A share of 0 is refused before the rest is looked at; raising a share may take up what remains.
    item->AtualizaTotalDistribuicao();
    // Lowering share 3 to 23.34 leaves 10.00 to distribute: 33.33 + 33.33 + 23.34 = 90.00. The
    // total is then brought up to date, and the shares are reopened because the dataset still
    // holds the value from before the SQL.
    connection->execute(
        "UPDATE NOVRA_MAT.ITEM_COMPRA_CUSTO SET VALOR = 23.34 WHERE ID_ITEM_COMPRA_CUSTO = 3");
    item->AtualizaTotalDistribuicao();
    data::TDataSet& shares = *item->Q_Distrib;
    shares.Close();
    shares.Open();
    shares.Locate("ID_ITEM_COMPRA_CUSTO", 3);
    struct Case {
        double valor;
        std::string message;
    };
    // The share's own old value counts as free: 23.34 + 10.00 = 33.34 is the most it can take, so
    // 33.35 is refused and 33.34 posted.
    for (const Case& c : std::vector<Case>{{0, "O Valor deve ser maior do que 0 (zero)."},
                                           {33.35, "Valor a ser distribuído foi ultrapassado !"},
                                           {33.34, ""}}) {
        SCOPED_TRACE(c.valor);
        shares.Edit();
        shares.FieldByName("VALOR").setAsFloat(c.valor);
        if (c.message.empty()) {
            shares.Post();
        } else {
            script.box(ui::BoxKind::Error, c.message, ui::mrOk, ".:: Advertência ::.");
            EXPECT_THROW(shares.Post(), rtl::Abort);
            // Drops the refused value and the edit state, so the next case starts from the stored
            // 23.34.
            shares.Cancel();
        }
        script.verifyDone();
    }

    // Turned into a stock item it needs no distribution and has no distribution window; its shares go
    // only with the save that stores it so.
    detalhe->Q_ItemCompra->FieldByName("TIPO_APLICACAO").setAsString("E");
    // The field and the radio group are both set to stock before the distribution is configured
    // again, as no user click is there to keep them in step.
    item->rgAplicacao->setItemIndex(0);
    item->ConfiguraDistribuicao();
    EXPECT_EQ(item->F_OrdemCompraDiretaDetalheItemDistribuicao, nullptr);
    EXPECT_TRUE(item->ValidaDistribuicao());
    // Turning the item into stock has deleted nothing yet, so giving up the change would keep the
    // three shares. The deletion comes with Grava.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA_CUSTO"), "3");
    item->Grava();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA_CUSTO"), "0");
}

// The item's shares show in the distribution group's read-only grid, each code beside its own
// description and the value formatted; a share added in the distribution window shows there at once.
TEST_F(ItemOrdemCompra, TheDistributionGridShowsTheItemsShares) {
    connection->execute(
        "UPDATE NOVRA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A', VALOR_TOTAL = 2000 WHERE ID_ITEM_COMPRA = 2");
    connection->execute("INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                        "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (901, 2, 41201, 2, 1234.5)");
    abreItemAplicacaoDireta();
    // The grid view is looked up by its component name, and the checks for null come first so that
    // a missing or unplaced grid ends the test instead of crashing it.
    auto* visao = item->find<ui::TcxGridDBTableView>("cxGridItemDBTV");
    ASSERT_NE(visao, nullptr);
    ASSERT_NE(visao->site(), nullptr);
    EXPECT_EQ(visao->site()->parent(), item->gbDistribuicao);
    EXPECT_TRUE(visao->site()->visible());
    EXPECT_EQ(visao->dataController().dataSource(), item->DS_Distrib.get());
    EXPECT_FALSE(visao->optionsData().editing || visao->optionsData().inserting ||
                 visao->optionsData().deleting);
    for (int i = 0; i < visao->columnCount(); ++i)
        EXPECT_FALSE(visao->column(i)->optionsEditing()) << i;
    // Three characters are kept at the left of each line for the row marker; ">" stands at the
    // current row. Numbers are shown the Brazilian way, 1.234,50.
    const std::string titulos = "   [Objeto Custo] | Descrição | Conta Contábil | Descrição | Valor\n";
    EXPECT_EQ(visao->describe(), titulos + ">  2 | Logística | 41201 | Despesas de exportação | 1.234,50\n");

    // The button has already begun the new share when the callback runs, so only its value is set.
    // 1234.50 + 765.50 = 2000.00 uses up the item's value exactly, which the limit on shares still
    // allows.
    script.window("TF_OrdemCompraDiretaDetalheItemDistribuicao", [this](ui::TCustomForm& f) {
        auto& janela = dynamic_cast<exportsettings::TF_OrdemCompraDiretaDetalheItemDistribuicao&>(f);
        data::TDataSet& share = *item->Q_Distrib;
        share.FieldByName("VALOR").setAsFloat(765.5);
        janela.B_GravaClick(janela.B_Grava);
    });
    item->B_AdicionaClick(item->B_Adiciona);
    script.verifyDone();
    // The new share is the current row and comes first. Its codes were left empty, so its
    // descriptions are empty too.
    EXPECT_EQ(visao->describe(), titulos + ">   |  |  |  | 765,50\n"
                                           "   2 | Logística | 41201 | Despesas de exportação | 1.234,50\n");
}

// Each case posts a share of 10 for an account, an object and a company. A refusal aborts the
// post; an acceptance may still change the object.
TEST_F(ItemOrdemCompra, WithTheUnifiedChartAShareNeedsAnObjectOfItsAccountAndALeafAccountOfTheCompany) {
    connection->execute(
        "UPDATE NOVRA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A', VALOR_TOTAL = 100 WHERE ID_ITEM_COMPRA = 2");
    // Object 3 exists but is not linked to the account, so a refusal or a replacement comes from
    // the missing link and not from an unknown code.
    connection->execute("INSERT INTO NOVRA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) "
                        "VALUES (3, 'Manutenção', 1)");
    abreItemAplicacaoDireta();
    exportsettings::TF_OrdemCompraDiretaDetalheItemDistribuicao* janela =
        item->F_OrdemCompraDiretaDetalheItemDistribuicao;
    ASSERT_NE(janela, nullptr);
    // Set by hand what the distribution window needs for its checks, since the window is not
    // opened here: the share dataset and the switch for the unified chart.
    janela->MainTable = item->Q_Distrib.get();
    janela->plano_contas_unificado = 1;
    item->AtualizaTotalDistribuicao();
    const char* objetoRecusado =
        "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
    const char* contaRecusada =
        "Conta Contábil inválida, não pertencente á empresa ou não visível no "
        "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ";
    struct Case {
        const char* name;
        const char* antes; // statement run first, or null
        double conta;
        double objeto;
        const char* message; // empty when the share is posted
        const char* objetoPostado;
        int empresa = 1;
    };
    // The inserted rows stay, so the cases build on each other. While 41201 has one object, the 3
    // is silently replaced by 1. With object 2 linked as well there is a choice, so 3 is refused
    // and 2 is kept. Company 2 is accepted with the chart of company 1, company 7 is not. The
    // child account comes last, since from then on 41201 is no leaf and would be refused in any
    // case after it.
    const Case cases[] = {
        {"the account's one object replaces the share's", nullptr, 41201, 3, "", "1"},
        {"an object not linked to the account",
         "INSERT INTO NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
         "VALUES (1004, 2)",
         41201, 3, objetoRecusado, ""},
        {"one of the account's two objects", nullptr, 41201, 2, "", "2"},
        {"a branch takes its head office's chart", nullptr, 41201, 2, "", "2", 2},
        {"an account of no chart", nullptr, 99999, 2, contaRecusada, ""},
        {"an account of another company's chart", nullptr, 41201, 2, contaRecusada, "", 7},
        {"an account with child accounts",
         "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
         "CODIGO_CONTA_PAI, POSSUI_CENTRO_CUSTO) VALUES (1006, 1, '4120101', 'Fretes', 1004, 0)",
         41201, 2, contaRecusada, ""},
    };
    data::TDataSet& shares = *item->Q_Distrib;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.antes != nullptr) connection->execute(c.antes);
        janela->Empresa = c.empresa;
        shares.Append();
        // Three of the seven shares are posted, 30 in all against an item value of 100, so the
        // limit on the amount does not get in the way of the rules tested here.
        shares.FieldByName("VALOR").setAsFloat(10);
        shares.FieldByName("CODIGO_EMPENHO").setAsFloat(c.conta);
        shares.FieldByName("CODIGO_OBJETO_CUSTO").setAsFloat(c.objeto);
        if (std::string(c.message).empty()) {
            shares.Post();
            EXPECT_EQ(shares.FieldByName("CODIGO_OBJETO_CUSTO").AsString(), c.objetoPostado);
        } else {
            script.box(ui::BoxKind::Error, c.message, ui::mrOk);
            EXPECT_THROW(shares.Post(), rtl::Abort);
            // The share stays in insert state after the refusal, open to correction; the test then
            // cancels it so that the next Append starts clean.
            EXPECT_EQ(shares.State(), data::TDataSetState::dsInsert);
            shares.Cancel();
        }
        script.verifyDone();
    }
}

// A stock item may still have shares from earlier. They go when the changed item is saved, and not
// merely because its window is closed.
TEST_F(ItemOrdemCompra, ClosingAChangedStockItemDropsItsSharesOnlyWhenTheChangeIsSaved) {
    for (int i = 1; i <= 2; ++i)
        connection->execute(
            "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) "
            "VALUES (" +
            std::to_string(i) + ", 2, 50)");
    abre();
    item->MainTable = detalhe->Q_ItemCompra.get();
    struct Case {
        ui::TModalResult resposta;
        const char* partes;
        const char* quantidade;
    };
    // Yes comes last because it is the answer that deletes the two shares and stores 60. No and
    // Cancel must both leave the 2 shares and the quantity of 50.
    for (const Case& c :
         std::vector<Case>{{ui::mrNo, "2", "50"}, {ui::mrCancel, "2", "50"}, {ui::mrYes, "0", "60"}}) {
        SCOPED_TRACE(c.resposta);
        detalhe->Q_ItemCompra->Locate("ID_ITEM_COMPRA", 2);
        // The answers leave different states behind: the window may still be open and the row
        // still in edit. Showing or editing only where needed brings each round to the same start.
        if (!item->visible()) item->show();
        if (detalhe->Q_ItemCompra->State() != data::TDataSetState::dsEdit) detalhe->Q_ItemCompra->Edit();
        detalhe->Q_ItemCompra->FieldByName("QUANTIDADE").setAsFloat(60);
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", c.resposta);
        item->close();
        script.verifyDone();
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 2"),
                  c.partes);
        EXPECT_EQ(valor("SELECT QUANTIDADE FROM NOVRA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 2"),
                  c.quantidade);
    }
}

// The table's shares add up to 99.9999%, so the split cannot come out even; the cents that are
// missing have to land on a share.
TEST_F(ItemOrdemCompra, GeneratingFromADistributionTableSplitsTheItemValueToTheCent) {
    connection->execute("UPDATE NOVRA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A' WHERE ID_ITEM_COMPRA = 2");
    connection->execute("UPDATE NOVRA_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = 'A'");
    connection->execute(
        "INSERT INTO NOVRA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (5, 'Terços')");
    // Three lines of 33.3333% for the objects 71, 72 and 73.
    for (int i = 1; i <= 3; ++i)
        connection->execute("INSERT INTO NOVRA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, SEQUENCIAL, "
                            "CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, " +
                            std::to_string(i) + ", " + std::to_string(70 + i) + ", 33.3333)");
    lista->B_LocalizaClick(nullptr);
    abre();
    detalhe->Q_ItemCompra->Locate("ID_ITEM_COMPRA", 2);
    item->MainTable = detalhe->Q_ItemCompra.get();
    item->show();
    // The exit handler looks the table up by its code; the name it finds, "Terços", then appears
    // in the question below.
    item->edtTabelaDistribuicao->setText("5");
    item->edtTabelaDistribuicaoExit(item->edtTabelaDistribuicao);
    // Generating twice leaves one split, not two.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        script.box(ui::BoxKind::Confirmation,
                   "Deseja incluir a Distribuição Financeira com base na Tabela Terços?", ui::mrYes);
        item->btnGerarDistribuicaoClick(item->btnGerarDistribuicao);
        script.verifyDone();
        // The shares are sorted in the inner query so that the text can be compared. A third of
        // 100 is 33.33, and the last share takes the rest: 100 - 2 x 33.33 = 33.34. A second split
        // added to the first would list six entries.
        EXPECT_EQ(valor("SELECT WM_CONCAT(CODIGO_OBJETO_CUSTO || ':' || VALOR) FROM (SELECT * FROM "
                        "NOVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 2 ORDER BY CODIGO_OBJETO_CUSTO)"),
                  "71:33.33,72:33.33,73:33.34");
        // The grid's dataset is counted as well, since it has to be read again after the shares
        // are generated.
        EXPECT_EQ(item->Q_Distrib->RecordCount(), 3);
    }
}

// The item window's three entry points each check their own right, show a warning and abort before
// the item is touched.
TEST_F(ItemOrdemCompra, WithoutTheRightTheItemWindowRefusesToInsertChangeOrDelete) {
    // The three denials are stored before the order is opened, so that they hold whenever the
    // windows read the user's rights.
    connection->execute("UPDATE NOVRA.DIREITO_USUARIO SET NO_INSERT = 1, NO_UPDATE = 1, NO_DELETE = 1 "
                        "WHERE USUARIO = 'NOVRA'");
    abre();
    struct Case {
        const char* message;
        std::function<void()> action;
    };
    // The actions are kept as functions so that each runs inside the loop, after its warning has
    // been queued.
    for (const Case& c : std::vector<Case>{
             {"Você não tem permissão para incluir registros.",
              [this] { item->NovoRegistro(*detalhe->Q_ItemCompra); }},
             {"Você não tem permissão para alterar registros.",
              [this] { item->AlteraRegistro(*detalhe->Q_ItemCompra); }},
             {"Você não tem permissão para excluir registros.",
              [this] { item->ExcluiRegistro(*detalhe->Q_ItemCompra, true, 0); }},
         }) {
        SCOPED_TRACE(c.message);
        script.box(ui::BoxKind::Warning, c.message, ui::mrOk);
        EXPECT_THROW(c.action(), rtl::Abort);
        script.verifyDone();
    }
    // Both items are still there and no third one was stored, whatever was attempted above.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900"), "2");
}

// Tab follows the item's fields top to bottom; the window keeps the distribution group at its bottom,
// so that it shows whole with the group and, losing the group's height, still shows every other field.
TEST_F(ItemOrdemCompra, TabFollowsTheFieldsAndTheWindowShrinksByTheDistributionGroup) {
    abreItemAplicacaoDireta();
    item->rgAplicacao->setEnabled(true);
    // The first 100 characters are exactly the nine names from rgAplicacao to edtDesconto with a
    // space between them; what follows in the tab order is left open.
    EXPECT_EQ(compratest::ordemTab(*item, *item->rgAplicacao).substr(0, 100),
              "rgAplicacao edtMaterial edtQuantidade edtValorUnitario edtIPI cmbTipo edtST edtAcrescimo "
              "edtDesconto");
    int alturas[2] = {0, 0}; // without and with the group
    struct Case {
        const char* name;
        int aplicacao;
        bool grupo;
    };
    // Stock comes first and direct application second, so the group is visible again when the two
    // heights are compared after the loop.
    for (const Case& c : {Case{"Stock", 0, false}, Case{"DirectApplication", 1, true}}) {
        SCOPED_TRACE(c.name);
        item->rgAplicacao->setItemIndex(c.aplicacao);
        item->ConfiguraDistribuicao();
        EXPECT_EQ(item->gbDistribuicao->visible(), c.grupo);
        // The flag serves as the index: false stores the height without the group, true the height
        // with it.
        alturas[c.grupo] = item->height();
        // Only visible controls placed by position are measured, since aligned ones follow the
        // window's size. None may reach below its bottom edge, which matters most when the window
        // has shrunk.
        for (const ui::TControl* controle : item->controls())
            if (controle->visible() && controle->align() == ui::TAlign::alNone) {
                EXPECT_LE(controle->top() + controle->height(), item->height()) << controle->name();
            }
    }
    EXPECT_EQ(alturas[0], alturas[1] - item->gbDistribuicao->height());
}

} // namespace
