// The financial distribution window of a purchase item on the demo database: the account's
// cost-object rule, the account and cost-object checks, and the removal of an item's shares, which
// belongs to the item's save and its transaction.
#include "export/settings/U_OrdemCompraDiretaDetalheItemDistribuicao.h"
#include "tests/export_settings/JanelaCompraTeste.h"

#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <string>

namespace {

using exportsettings::TF_OrdemCompraDiretaDetalheItemDistribuicao;

// Drives the window's account and cost-object checks over an item with two shares, and the
// deletion of those shares inside a transaction. The fixture hands its open item and share queries
// to the window, so the window and the tests work on the same current row of `distrib`. The tests
// put that row in edit mode, set a field, call the handler directly, read the fields back and
// cancel at the end. The deletion test leaves the window aside and reads the stored rows with SQL.
class Distribuicao : public compratest::JanelaCompra {
protected:
    Distribuicao() {
        connection->execute(
            "INSERT INTO NOVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_APLICACAO) VALUES (21, "
            "2026, 900, 601, 1, 300, 300, 'A')");
        connection->execute("INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                            "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 21, 41201, 1, 100)");
        // The second share has the same account and cost object as the first; only id and value
        // tell them apart. Together they cover 150 of the item's 300.
        connection->execute("INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                            "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (2, 21, 41201, 1, 50)");
        item.setConnection(&frame::DBXConnection());
        item.SQL().setText("SELECT * FROM NOVRA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 21");
        item.Open();
        distrib.setConnection(&frame::DBXConnection());
        // The two descriptions come from subqueries, not from the share's table, and are null when
        // the account or object does not exist. The handlers under test fill these same fields.
        distrib.SQL().setText(
            "SELECT C.*, (SELECT E.DESCRICAO FROM NOVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = "
            "C.CODIGO_EMPENHO) DESCRICAO_EMPENHO, (SELECT O.DESCRICAO FROM NOVRA_GER.OBJETO_CUSTO "
            "O WHERE O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO) DESCRICAO_OBJ FROM "
            "NOVRA_MAT.ITEM_COMPRA_CUSTO C WHERE C.ID_ITEM_COMPRA = 21 ORDER BY 1");
        distrib.Open();
        janela = ui::createForm<TF_OrdemCompraDiretaDetalheItemDistribuicao>(app);
        janela->Liga(dsDistrib, dsTotais);
        janela->ItemCompra = &item;
        janela->MainTable = &distrib;
        janela->Empresa = 1;
    }
    // The window holds pointers to item and distrib, so it is freed here, before the members are
    // destroyed.
    ~Distribuicao() override { ui::freeComponent(janela); }

    data::TField& campo(const char* nome) { return distrib.FieldByName(nome); }
    // Reads the table itself, so an edit still pending in distrib does not show.
    std::string partes() {
        return rows("SELECT ID_ITEM_COMPRA_CUSTO, VALOR FROM NOVRA_MAT.ITEM_COMPRA_CUSTO ORDER BY 1");
    }

    data::TFDQuery item{"Q_Item"};
    data::TFDQuery distrib{"Q_Distrib"};
    data::TFDQuery totais{"Q_TotalDistrib"};
    // The data sources are built on the queries and so must be declared after them.
    data::TDataSource dsDistrib{distrib};
    data::TDataSource dsTotais{totais};
    TF_OrdemCompraDiretaDetalheItemDistribuicao* janela = nullptr;
};

TEST_F(Distribuicao, TheAccountsCostObjectRuleFillsClearsOrOpensTheCostObject) {
    struct Case {
        const char* name;
        const char* antes; // statement run first, or null
        double conta;
        const char* objeto; // the share's cost object and description afterwards
        bool travado;
    };
    // Each case starts from object 2, so the outcomes can be told apart: 1 means replaced by the
    // only linked object, "~" cleared, 2 left as the user chose it. The cases share one database
    // and run in order: the second link added by the third case changes the result for account
    // 41201 from locked to open.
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
        // Drops the previous case's edit, so each case starts from the stored row.
        distrib.Cancel();
        distrib.Last();
        distrib.Edit();
        campo("CODIGO_OBJETO_CUSTO").setAsFloat(2);
        campo("DESCRICAO_OBJ").setAsString("Logística");
        janela->verifica_conta_contabil(c.conta);
        // Compares the code, the part before '|': "1|Exportação" gives "1", and an empty field
        // counts as "~".
        EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").AsString().empty() ? std::string("~")
                                                                  : campo("CODIGO_OBJETO_CUSTO").AsString(),
                  std::string(c.objeto).substr(0, std::string(c.objeto).find('|')));
        // The search button and the edit are locked and opened together.
        EXPECT_EQ(janela->b_ObjCusto->enabled(), !c.travado);
        EXPECT_EQ(janela->dbObjCusto->readOnly(), c.travado);
    }
    distrib.Cancel();
}

TEST_F(Distribuicao, TheAccountCheckFollowsTheItemsMaterialGroup) {
    distrib.First();
    distrib.Edit();
    campo("CODIGO_EMPENHO").Clear();
    // Counted after the field is cleared, so the difference is only what the exit handler sends.
    const int antes = connection->statementsReceived();
    janela->dbEmpenhoExit(nullptr);
    EXPECT_EQ(connection->statementsReceived(), antes) << "an empty account runs no query";
    EXPECT_TRUE(campo("DESCRICAO_EMPENHO").IsNull());

    campo("CODIGO_EMPENHO").setAsFloat(41201);
    // The box opens inside the handler, so the expected answer must be queued before the call.
    script.box(ui::BoxKind::Warning,
               "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode "
               "não estar no grupo famila deste material! Verifique o cadastro de Conta "
               "Contábil!");
    EXPECT_THROW(janela->dbEmpenhoExit(nullptr), rtl::Abort);
    script.verifyDone();

    // The account stays 41201 and only this flag changes between the two calls, so the flag alone
    // turns the refusal into an acceptance.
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
    // Object 99 does not exist, 2 was just made inactive and 1 is active, so both refusals come
    // before the accepted one.
    const Case cases[] = {{99, "\"Objeto de Custo\" não encontrado!", ""},
                          {2, "\"Objeto de Custo\" não ativado!", ""},
                          {1, nullptr, "Exportação"}};
    distrib.First();
    distrib.Edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objeto);
        // With the description cleared each round, a text found afterwards can only come from this
        // call.
        campo("DESCRICAO_OBJ").Clear();
        campo("CODIGO_OBJETO_CUSTO").setAsFloat(c.objeto);
        if (c.texto != nullptr)
            script.box(ui::BoxKind::Warning, c.texto, std::nullopt, ".:: Advertência ::.");
        // Unlike the account check, this handler shows its warning and returns without raising
        // Abort.
        janela->dbObjCustoExit(nullptr);
        script.verifyDone();
        EXPECT_EQ(campo("DESCRICAO_OBJ").AsString(), c.descricao);
    }
    distrib.Cancel();
}

TEST_F(Distribuicao, TheSharesGoOnlyInsideTheItemsSaveAndComeBackWhenItRollsBack) {
    data::TFDConnection& conexao = frame::DBXConnection();
    // No transaction is open here, so the call is refused and both shares stay.
    EXPECT_THROW(exportsettings::ExcluiDistribuicaoItem(21), rtl::Error) << "outside a save";
    EXPECT_EQ(partes(), "1|100;2|50");

    conexao.StartTransaction();
    // The delete itself fails; its error reaches the caller, who still has to roll back.
    connection->failStatement(1);
    EXPECT_THROW(exportsettings::ExcluiDistribuicaoItem(21), rtl::DatabaseError);
    conexao.Rollback();
    EXPECT_EQ(partes(), "1|100;2|50") << "the failing delete";

    conexao.StartTransaction();
    exportsettings::ExcluiDistribuicaoItem(21);
    // The rollback brings the shares back, which shows that the function does not commit by
    // itself.
    conexao.Rollback();
    EXPECT_EQ(partes(), "1|100;2|50") << "the item's save failed after the delete";

    conexao.StartTransaction();
    exportsettings::ExcluiDistribuicaoItem(21);
    conexao.Commit();
    EXPECT_EQ(partes(), "");
}

} // namespace
