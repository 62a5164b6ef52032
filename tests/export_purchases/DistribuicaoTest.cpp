// The financial distribution window of a purchase item on the demo database: the account's
// cost-object rule, the account and cost-object checks, and the removal of an item's shares, which
// belongs to the item's save and its transaction.
#include "export/purchases/U_OrdemCompraDiretaDetalheItemDistribuicao.h"
#include "tests/export_purchases/JanelaCompraTeste.h"

#include "forms/base/U_PesquisaGlobalXE.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/ModalResult.h"

#include <string>

namespace {

using exportsettings::TF_OrdemCompraDiretaDetalheItemDistribuicao;

class Distribuicao : public compratest::JanelaCompra {
protected:
    // Sets up item 21, worth 300, with shares of 100 and 50: 150 distributed and 150 still open.
    // The tests build their expected totals on these numbers.
    Distribuicao() {
        connection->execute(
            "INSERT INTO NOVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_APLICACAO) VALUES (21, "
            "2026, 900, 601, 1, 300, 300, 'A')");
        connection->execute("INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                            "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (901, 21, 41201, 1, 100)");
        connection->execute("INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                            "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (902, 21, 41201, 1, 50)");
        item.setConnection(&frame::DBXConnection());
        item.SQL().setText("SELECT * FROM NOVRA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 21");
        item.Open();
        distrib.setConnection(&frame::DBXConnection());
        // The two descriptions come from subselects and are not columns of the share's table.
        distrib.SQL().setText(
            "SELECT C.*, (SELECT E.DESCRICAO FROM NOVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = "
            "C.CODIGO_EMPENHO) DESCRICAO_EMPENHO, (SELECT O.DESCRICAO FROM NOVRA_GER.OBJETO_CUSTO "
            "O WHERE O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO) DESCRICAO_OBJ FROM "
            "NOVRA_MAT.ITEM_COMPRA_CUSTO C WHERE C.ID_ITEM_COMPRA = 21 ORDER BY 1");
        distrib.setUpdateTableName("NOVRA_MAT.ITEM_COMPRA_CUSTO");
        // With cached updates a posted row stays in memory until it is applied, so a test can edit
        // and cancel without touching the table.
        distrib.setCachedUpdates(true);
        // Set before distrib.Open, which fires it. It uses `janela`, so the window must also exist
        // by then; that is why the queries are opened last.
        distrib.AfterOpen = [this](data::TDataSet& d) {
            janela->SetFlagKey(d, {"ID_ITEM_COMPRA_CUSTO"});
            janela->SetFlagField(d, {"DESCRICAO_EMPENHO", "DESCRICAO_OBJ"}, {});
        };
        // Gives each new share its key from the sequence, its item and a value of 0. Without the
        // item, the share would not belong to the rows this query selects.
        distrib.AfterInsert = [](data::TDataSet& d) {
            d.FieldByName("ID_ITEM_COMPRA_CUSTO")
                .setAsFloat(frame::ProximoSequencialXE("NOVRA_MAT.SQ_ITEM_COMPRA_CUSTO"));
            d.FieldByName("ID_ITEM_COMPRA").setAsFloat(21);
            d.FieldByName("VALOR").setAsFloat(0);
        };
        totais.setConnection(&frame::DBXConnection());
        // Sums the stored rows, so a share still being typed does not count and the totals have to
        // be read again after each save.
        totais.SQL().setText("SELECT SUM(VALOR) VALOR_DISTRIBUIDO, 300 - SUM(VALOR) VALOR_A_DISTRIBUIR FROM "
                             "NOVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 21");
        janela = ui::createForm<TF_OrdemCompraDiretaDetalheItemDistribuicao>(app);
        janela->Liga(dsDistrib, dsTotais);
        janela->ItemCompra = &item;
        janela->MainTable = &distrib;
        janela->Empresa = 1;
        distrib.Open();
        totais.Open();
    }
    // The body of the destructor runs before the members are destroyed, so the window goes while
    // the queries and data sources linked to it still exist.
    ~Distribuicao() override { ui::freeComponent(janela); }

    data::TField& campo(const char* nome) { return distrib.FieldByName(nome); }
    // Reads the table and not the cached dataset, one "id|value" for each row. The untouched state
    // is "901|100;902|50", and an empty table gives "".
    std::string partes() {
        return rows("SELECT ID_ITEM_COMPRA_CUSTO, VALOR FROM NOVRA_MAT.ITEM_COMPRA_CUSTO ORDER BY 1");
    }

    data::TFDQuery item{"Q_Item"};
    data::TFDQuery distrib{"Q_Distrib"};
    data::TFDQuery totais{"Q_TotalDistrib"};
    // Declared after the queries because each data source takes its query when it is built; it is
    // also destroyed before it.
    data::TDataSource dsDistrib{distrib};
    data::TDataSource dsTotais{totais};
    TF_OrdemCompraDiretaDetalheItemDistribuicao* janela = nullptr;
};

TEST_F(Distribuicao, TheAccountsCostObjectRuleFillsClearsOrOpensTheCostObject) {
    struct Case {
        const char* name;
        // Not undone between rows: the second object linked for the third row is still there in
        // the fourth.
        const char* antes; // statement run first, or null
        double conta;
        const char* objeto; // the share's cost object and description afterwards
        bool travado;
    };
    // Every row starts from object 2, so the results differ visibly. One linked object replaces it
    // with 1 and locks the field, an account without a cost centre or an unknown one clears and
    // locks it, and two linked objects keep the 2 and leave the choice open.
    const Case cases[] = {
        {"one linked object with a cost centre", nullptr, 41201, "1|Exportação", true},
        {"no cost centre", nullptr, 31101, "~|~", true},
        {"a cost centre with two objects",
         "INSERT INTO NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
         "VALUES "
         "(1004, 2)",
         41201, "2|Logística", false},
        {"no such account", nullptr, 99999, "~|~", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.antes != nullptr) connection->execute(c.antes);
        // Drops the edit of the previous row, so each case works on a fresh edit of share 902.
        distrib.Cancel();
        distrib.Last();
        distrib.Edit();
        campo("CODIGO_OBJETO_CUSTO").setAsFloat(2);
        campo("DESCRICAO_OBJ").setAsString("Logística");
        janela->verifica_conta_contabil(c.conta);
        // An empty code is turned into "~" and compared with the part of `objeto` before the bar:
        // "2|Logística" gives "2".
        EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").AsString().empty() ? std::string("~")
                                                                  : campo("CODIGO_OBJETO_CUSTO").AsString(),
                  std::string(c.objeto).substr(0, std::string(c.objeto).find('|')));
        // The lock has two halves, the disabled search button and the read-only edit; either one
        // alone would still let the object be changed.
        EXPECT_EQ(janela->b_ObjCusto->enabled(), !c.travado);
        EXPECT_EQ(janela->dbObjCusto->readOnly(), c.travado);
    }
    distrib.Cancel();
}

TEST_F(Distribuicao, TheUnifiedChartNamesTheAccountAnAccountingAccount) {
    for (const auto& [plano, rotulo] : {std::pair{0, "Empenho"}, std::pair{1, "Conta Contábil"}}) {
        // The window was already created by the fixture. Changing the setting here still works
        // because the window takes it up when NovoRegistro shows it.
        connection->execute("UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = " +
                            std::to_string(plano));
        script.window("TF_OrdemCompraDiretaDetalheItemDistribuicao", [&](ui::TCustomForm& f) {
            EXPECT_EQ(janela->plano_contas_unificado, plano);
            EXPECT_EQ(janela->Label4->caption(), rotulo);
            // Leaving with Sair gives up the new share in each round, which is why the stored
            // shares are unchanged at the end.
            f.clickControl(*janela->B_Sair);
        });
        janela->NovoRegistro(distrib);
        script.verifyDone();
    }
    EXPECT_EQ(partes(), "901|100;902|50");
}

TEST_F(Distribuicao, TheAccountCheckFollowsTheItemsMaterialGroup) {
    distrib.First();
    distrib.Edit();
    campo("CODIGO_EMPENHO").Clear();
    // Counting the statements before and after shows that an empty account is settled without
    // asking the database.
    const int antes = connection->statementsReceived();
    janela->dbEmpenhoExit(nullptr);
    EXPECT_EQ(connection->statementsReceived(), antes) << "an empty account runs no query";
    EXPECT_TRUE(campo("DESCRICAO_EMPENHO").IsNull());

    campo("CODIGO_EMPENHO").setAsFloat(41201);
    script.box(ui::BoxKind::Warning,
               "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode "
               "não estar no grupo famila deste material! Verifique o cadastro de Conta "
               "Contábil!");
    // The handler is called directly, so the Abort that would keep the focus in the field arrives
    // in the test.
    EXPECT_THROW(janela->dbEmpenhoExit(nullptr), rtl::Abort);
    script.verifyDone();

    // The account in the share stays 41201. Only the group's permission changes, and the same
    // check then passes and fills in the description.
    connection->execute(
        "UPDATE NOVRA_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE CODIGO_FAMILIA = 20");
    janela->dbEmpenhoExit(nullptr);
    EXPECT_EQ(campo("DESCRICAO_EMPENHO").AsString(), "Despesas de exportação");
    distrib.Cancel();
}

TEST_F(Distribuicao, AnUnknownOrInactiveCostObjectIsTold) {
    connection->execute("UPDATE NOVRA_GER.OBJETO_CUSTO SET ATIVO = 0 WHERE CODIGO_OBJETO_CUSTO = 2");
    struct Case {
        double objeto;
        const char* texto; // null: accepted
        const char* descricao;
    };
    // The three outcomes: 99 does not exist, 2 was made inactive above, and 1 is active. Each
    // refusal has its own text.
    const Case cases[] = {{99, "\"Objeto de Custo\" não encontrado!", ""},
                          {2, "\"Objeto de Custo\" não ativado!", ""},
                          {1, nullptr, "Exportação"}};
    distrib.First();
    distrib.Edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objeto);
        // Cleared each time, so a description found afterwards was written by this check and not
        // by an earlier one.
        campo("DESCRICAO_OBJ").Clear();
        campo("CODIGO_OBJETO_CUSTO").setAsFloat(c.objeto);
        if (c.texto != nullptr)
            script.box(ui::BoxKind::Warning, c.texto, std::nullopt, ".:: Advertência ::.");
        // Unlike the account check, this one warns without raising Abort, so the call returns
        // normally and leaves the description empty.
        janela->dbObjCustoExit(nullptr);
        script.verifyDone();
        EXPECT_EQ(campo("DESCRICAO_OBJ").AsString(), c.descricao);
    }
    distrib.Cancel();
}

TEST_F(Distribuicao, TheSharesGoOnlyInsideTheItemsSaveAndComeBackWhenItRollsBack) {
    data::TFDConnection& conexao = frame::DBXConnection();
    // Without a transaction the call refuses before it deletes anything, because a delete on its
    // own could not be taken back if the item's save failed later.
    EXPECT_THROW(exportsettings::ExcluiDistribuicaoItem(21), rtl::Error) << "outside a save";
    EXPECT_EQ(partes(), "901|100;902|50");

    conexao.StartTransaction();
    // The first statement after this call is the delete itself. The error is then one of the
    // database, unlike the refusal above.
    connection->failStatement(1);
    EXPECT_THROW(exportsettings::ExcluiDistribuicaoItem(21), rtl::DatabaseError);
    // The caller that started the transaction also ends it: ExcluiDistribuicaoItem neither commits
    // nor rolls back.
    conexao.Rollback();
    EXPECT_EQ(partes(), "901|100;902|50") << "the failing delete";

    conexao.StartTransaction();
    exportsettings::ExcluiDistribuicaoItem(21);
    conexao.Rollback();
    EXPECT_EQ(partes(), "901|100;902|50") << "the item's save failed after the delete";

    conexao.StartTransaction();
    exportsettings::ExcluiDistribuicaoItem(21);
    conexao.Commit();
    EXPECT_EQ(partes(), "");
}

TEST_F(Distribuicao, TheSearchesListTheAccountsOfTheMaterialAndTheActiveCostObjects) {
    connection->execute(
        "UPDATE NOVRA_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE CODIGO_FAMILIA = 20");
    // Both searches go through this one global form, so it must exist before either button is
    // clicked, and it is released at the end.
    auto* pesquisa = app.createForm(forms::F_PesquisaGlobalXE);
    distrib.First();
    distrib.Edit();
    // Both codes are emptied so that what is read at the end can only come from the searches.
    campo("CODIGO_EMPENHO").Clear();
    campo("CODIGO_OBJETO_CUSTO").Clear();
    struct Case {
        ui::TSpeedButton* botao;
        const char* titulos; // the columns the search shows
        const char* escolhido;
    };
    const Case cases[] = {{janela->b_Empenho, "Descrição,Conta Contábil", "41201|Despesas de exportação"},
                          {janela->b_ObjCusto, "Código,Descrição", "1|Exportação"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titulos);
        script.window("TF_PesquisaGlobalXE", [&](ui::TCustomForm& f) {
            std::string titulos;
            // Joins the column names with commas in the order shown, so a missing, extra or moved
            // column changes the text.
            for (int i = 0; i < pesquisa->ClientDataSet1->FieldCount(); ++i)
                titulos += (i ? "," : "") + pesquisa->ClientDataSet1->Fields()[i].FieldName();
            EXPECT_EQ(titulos, c.titulos);
            f.clickControl(*pesquisa->B_OK);
        });
        c.botao->click();
        script.verifyDone();
    }
    // Looked at after both searches, which shows that the second did not disturb what the first
    // had written.
    EXPECT_EQ(campo("CODIGO_EMPENHO").AsString() + "|" + campo("DESCRICAO_EMPENHO").AsString(),
              cases[0].escolhido);
    EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").AsString() + "|" + campo("DESCRICAO_OBJ").AsString(),
              cases[1].escolhido);
    distrib.Cancel();
    frame::FreeGlobal(forms::F_PesquisaGlobalXE);
}

TEST_F(Distribuicao, TheMaterialsAccountSearchListsExpenseGroupsOnlyWhichTheCheckDoesNotAsk) {
    connection->execute(
        "UPDATE NOVRA_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE CODIGO_FAMILIA = 20");
    // With the next two inserts this gives the search one account to leave out for each reason:
    // 51100 is active but in a group of type R, and 41202 is in group 2 but inactive. Only 41201
    // remains.
    connection->execute("INSERT INTO NOVRA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) "
                        "VALUES (3, 'Receitas', 'R')");
    connection->execute("INSERT INTO NOVRA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, "
                        "ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (51100, 'Receita de fretes', 3, 1, 1)");
    connection->execute("INSERT INTO NOVRA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, "
                        "ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (41202, 'Despesas antigas', 2, 0, 1)");
    auto* pesquisa = app.createForm(forms::F_PesquisaGlobalXE);
    distrib.First();
    distrib.Edit();
    campo("CODIGO_EMPENHO").Clear();
    script.window("TF_PesquisaGlobalXE", [&](ui::TCustomForm& f) {
        std::string contas;
        data::TDataSet& linhas = *pesquisa->ClientDataSet1;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            contas += (contas.empty() ? "" : ",") + linhas.FieldByName("Conta Contábil").AsString();
        EXPECT_EQ(contas, "41201") << "an active account of an expense group only";
        // Cancelling must leave the share's account empty.
        f.clickControl(*pesquisa->B_Cancela);
    });
    janela->b_Empenho->click();
    script.verifyDone();
    EXPECT_TRUE(campo("CODIGO_EMPENHO").IsNull());

    // The same account that the search leaves out is accepted when typed, and its description is
    // filled in.
    campo("CODIGO_EMPENHO").setAsFloat(51100);
    janela->dbEmpenhoExit(nullptr);
    EXPECT_EQ(campo("DESCRICAO_EMPENHO").AsString(), "Receita de fretes");
    distrib.Cancel();
    frame::FreeGlobal(forms::F_PesquisaGlobalXE);
}

TEST_F(Distribuicao, NovoSavesTheShareAndTheTotalsFollowAFailureAtEachStepStoresNothing) {
    script.window("TF_OrdemCompraDiretaDetalheItemDistribuicao", [&](ui::TCustomForm& f) {
        EXPECT_EQ(janela->dbLbl_ADistribuir->caption(), "150");
        // Typed once. Each failed save below has to leave this 25 in the field, because nothing
        // types it again.
        digita(f, *janela->dbValor, "25");
        // Each statement of the save fails in turn: nothing stored, the typed value stays, the window
        // stays open; then "&Novo" stores it and starts the next share.
        const std::string antes = partes();
        const int passos = 2; // the insert of the share, then the commit
        for (int passo = 1; passo <= passos; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            // Step 1 fails the insert and step 2 the commit, so the second round also shows that a
            // share already inserted is rolled back.
            connection->failStatement(passo);
            f.clickControl(*janela->B_Novo);
            EXPECT_NE(errors.find(db::Connection::kInjectedFailure), std::string::npos) << errors;
            EXPECT_EQ(partes(), antes);
            EXPECT_FALSE(frame::DBXConnection().InTransaction());
            EXPECT_EQ(janela->dbValor->text(), "25");
        }
        connection->clearStatementFailure();
        errors.clear();
        f.clickControl(*janela->B_Novo);
        EXPECT_EQ(errors, "");
        // The totals were read again after the save: 150 + 25 = 175 distributed and 300 - 175 =
        // 125 still open.
        EXPECT_EQ(janela->dbLbl_Distribuido->caption(), "175");
        EXPECT_EQ(janela->dbLbl_ADistribuir->caption(), "125");
        // The window stays open on a new row with the value 0 that AfterInsert gives it; Sair then
        // drops this row.
        EXPECT_EQ(distrib.State(), data::TDataSetState::dsInsert) << "the next share";
        EXPECT_EQ(campo("VALOR").AsString(), "0");
        f.clickControl(*janela->B_Sair);
    });
    janela->NovoRegistro(distrib);
    script.verifyDone();
    // The key 1 shows that the share kept the number drawn when it was opened: a new one for each
    // failed attempt would have been higher.
    EXPECT_EQ(partes(), "1|25;901|100;902|50") << "the share left with Sair is not stored";
}

// Tab goes from the share's value into its destination: the account, then the cost object.
TEST_F(Distribuicao, TabGoesFromTheValueToTheAccountAndTheCostObject) {
    // The order is read from the window as the fixture built it, without showing it.
    EXPECT_EQ(compratest::ordemTab(*janela, *janela->dbValor), "dbValor dbEmpenho dbObjCusto");
}

} // namespace
