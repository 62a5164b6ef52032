// The order items' writes at once, failed by the database at each of their statements in turn: a new
// item's and a changed item's post from the grid, and a delete. Nothing is half stored, the typed
// values stay in the row, and the retry stores them.
#include "tests/export_production/OrdemVendaProdutosFixture.h"

#include "forms/base/FluxoRegistro.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using itenstest::OrdemVendaProdutosFixture;
using itenstest::TF_OrdemVendaExportacaoDetalhe;
using ui::BoxKind;

// Checks that item writes on order 11 are stored whole or not at all, by making the database fail
// at statement 1, then 2, and so on until the action goes through. After a failure the tests
// compare the stored items with a copy taken before and look at the transaction and the row on the
// tab, then try again without typing anything anew. Two further tests, without failures, cover
// storing a new order ahead of its first item and the cut of long descriptions. A post from the
// grid throws its error, while the buttons report theirs through the shared errors string.
class OrdemVendaProdutosGravacao : public OrdemVendaProdutosFixture {};

TEST_F(OrdemVendaProdutosGravacao, EachStatementOfAnItemsPostFailsInTurnAndTheRetryStoresIt) {
    struct Case {
        const char* name;
        std::function<void(TF_OrdemVendaExportacaoDetalhe&)> digita;
        std::string depois; // the stored items after the retry
    };
    // The cases run in this order on the same data: item 1001, stored by the first, is still in
    // the text the second expects. Code 30 is stored as product key 3, and the cleared sheet shows
    // as "~".
    const std::vector<Case> cases = {
        {"NewItem",
         [](TF_OrdemVendaExportacaoDetalhe& d) {
             d.cxGrdProduto->clickNewItemRow();
             d.Q_Produto->FieldByName("CODIGO_PRODUTO").setAsInteger(30);
             d.Q_Produto->FieldByName("QUANTIDADE").setAsFloat(5);
             d.Q_Produto->FieldByName("VALOR_UNITARIO").setAsFloat(3.3);
             d.Q_Produto->FieldByName("CODIGO_FICHA_TECNICA").setAsString("FT-7");
         },
         "501|1|P|100|2.5|7;502|2|U|10|7|~;1001|3|P|5|3.3|7"},
        {"ChangedQuantityAndProduct",
         [](TF_OrdemVendaExportacaoDetalhe& d) {
             ASSERT_TRUE(d.Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", 501));
             d.Q_Produto->Edit();
             d.Q_Produto->FieldByName("CODIGO_PRODUTO").setAsInteger(30);
             d.Q_Produto->FieldByName("QUANTIDADE").setAsFloat(61);
             d.Q_Produto->FieldByName("CODIGO_FICHA_TECNICA").Clear();
         },
         "501|3|P|61|2.5|~;502|2|U|10|7|~;1001|3|P|5|3.3|7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
            const std::string antes = armazenados();
            // Typed once, outside the loop, so a later try can succeed only if the failed ones
            // kept the values in the row.
            c.digita(d);
            int passo = 1;
            // Has no condition of its own: it ends when Post gets past its last statement before
            // reaching the one set to fail. With n statements, tries 1 to n fail and try n + 1
            // stores the item.
            for (;; ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                conexao().failStatement(passo);
                try {
                    d.Q_Produto->Post();
                    break;
                } catch (const rtl::DatabaseError& e) {
                    EXPECT_EQ(std::string(e.what()), db::Connection::kInjectedFailure);
                }
                EXPECT_EQ(armazenados(), antes);
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(forms::EmEdicao(*d.Q_Produto));
                EXPECT_EQ(d.Q_Produto->FieldByName("CODIGO_PRODUTO").AsString(), "30");
                // Stops the loop if Post never succeeds, which would otherwise run forever.
                ASSERT_LT(passo, 20);
            }
            // The failure set for the last try was not reached and is still waiting; left in place
            // it could hit a later statement.
            conexao().clearStatementFailure();
            EXPECT_GT(passo, 2); // the product's key, the write and its commit at least
            EXPECT_FALSE(d.Q_Produto->UpdatesPending());
            EXPECT_EQ(armazenados(), c.depois);
        });
    }
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaProdutosGravacao, EachStatementOfTheDeleteFailsInTurnAndTheItemComesBack) {
    abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
        const std::string antes = armazenados();
        ASSERT_TRUE(d.Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", 502));
        int passo = 1;
        for (;; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            // The click does not throw, so an empty errors string is the sign of success and has
            // to be emptied before every try.
            errors.clear();
            conexao().failStatement(passo);
            // The question is asked again at each click, so its answer is scripted again too.
            script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            d.clickControl(*d.b_ExcluiProduto);
            script.verifyDone();
            if (errors.empty()) break;
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            EXPECT_EQ(armazenados(), antes);
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            // The item is back among the two rows, with nothing waiting in the cache, and is still
            // the current one, so the next click deletes 502 without a new Locate.
            EXPECT_EQ(d.Q_Produto->RecordCount(), 2);
            EXPECT_FALSE(d.Q_Produto->UpdatesPending());
            EXPECT_EQ(d.Q_Produto->FieldByName("ID_ORDEM_VENDA_ITEM").AsInteger(), 502);
            ASSERT_LT(passo, 10);
        }
        conexao().clearStatementFailure();
        // Shows that at least one try really failed; a failure that never struck would leave passo
        // at 1.
        EXPECT_GT(passo, 1);
        EXPECT_EQ(armazenados(), "501|1|P|100|2.5|7");
        EXPECT_EQ(d.Q_Produto->RecordCount(), 1);
    });
    EXPECT_EQ(errors, "");
}

// A new order is stored before its first item is added, and stays in edit; the item then gets the
// stored order's key.
TEST_F(OrdemVendaProdutosGravacao, ANewOrderIsStoredBeforeItsFirstItem) {
    abre();
    filtra(1, "A", "C");
    exec("INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, 1, 1)");
    // This runs only when B_Novo is clicked at the end. The order's key is read while the order is
    // still being inserted, so it can be used to look for the order in the table.
    script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
        auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
        const int id = tabela().FieldByName("ID_ORDEM_VENDA").AsInteger();
        const std::string guardada =
            "SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + std::to_string(id);
        tabela().FieldByName("CODIGO_PAIS").setAsString("BR");
        tabela().FieldByName("DESCRICAO").setAsString("nova");
        exec(
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA,"
            " CODIGO_EMPRESA) VALUES (901, " +
            std::to_string(id) + ", 1)");
        d.PageControl1->selectTab(*d.TabProdutos);
        // Opening the tab is not enough to store the order; starting an item is, and the count
        // goes from 0 to 1.
        EXPECT_EQ(valor(guardada), "0");
        d.cxGrdProduto->clickNewItemRow();
        EXPECT_EQ(errors, "");
        EXPECT_EQ(valor(guardada), "1");
        EXPECT_EQ(tabela().State(), data::dsEdit);
        ASSERT_EQ(d.Q_Produto->State(), data::dsInsert);
        EXPECT_EQ(d.Q_Produto->FieldByName("ID_ORDEM_VENDA").AsInteger(), id);
        // The item is cancelled before its order, so that the window closes with neither of them
        // in edit.
        d.Q_Produto->Cancel();
        tabela().Cancel();
        f.close();
    });
    lista->clickControl(*lista->B_Novo);
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

// The item's own description is read as its first 80 characters and so written back by the next post.
TEST_F(OrdemVendaProdutosGravacao, ALongItemDescriptionIsReadAndWrittenBackCutTo80Characters) {
    // 90 characters are stored, one X and 89 Ys. The post below changes only the price, and yet
    // the description comes back as 80.
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA_ITEM SET DESCRICAO_PRODUTO = RPAD('X', 90, 'Y') WHERE "
         "ID_ORDEM_VENDA_ITEM"
         " = 502");
    abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
        ASSERT_TRUE(d.Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", 502));
        EXPECT_EQ(d.Q_Produto->FieldByName("DESCRICAO_PRODUTO").AsString().size(), 80u);
        d.Q_Produto->Edit();
        d.Q_Produto->FieldByName("VALOR_UNITARIO").setAsFloat(8);
        d.Q_Produto->Post();
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(valor("SELECT LENGTH(DESCRICAO_PRODUTO) FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE "
                    "ID_ORDEM_VENDA_ITEM = 502"),
              "80");
}

// The item window's save posts the item inside its own transaction: the write is that save's, so a
// failure of any of its statements, the commit included, leaves the change in the cache for the retry.
TEST_F(OrdemVendaProdutosGravacao, TheItemWindowsSaveFailsAtEachStatementAndTheRetryStoresTheItem) {
    abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
        const std::string antes = armazenados();
        // Declared outside the handler, because it is checked after the click that opens the item
        // window has returned.
        int passo = 1;
        script.window("TF_OrdemVendaExportacaoDetalheProduto", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<forms::TF_DetailGrid5&>(f);
            // The window edits the tab's own dataset, so the values are set there and typed just
            // once for all the tries.
            d.Q_Produto->FieldByName("CODIGO_PRODUTO").setAsInteger(30);
            d.Q_Produto->FieldByName("QUANTIDADE").setAsFloat(5);
            d.Q_Produto->FieldByName("VALOR_UNITARIO").setAsFloat(3.3);
            for (;; ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                errors.clear();
                conexao().failStatement(passo);
                f.clickControl(*w.B_Grava);
                if (errors.empty()) break;
                EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                EXPECT_EQ(armazenados(), antes);
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(forms::EmEdicao(*d.Q_Produto));
                EXPECT_EQ(d.Q_Produto->FieldByName("QUANTIDADE").AsString(), "5");
                ASSERT_LT(passo, 20);
            }
            conexao().clearStatementFailure();
            // Closes the window only if the successful save has left it open.
            if (f.visible()) f.close();
        });
        d.clickControl(*d.b_AdicionaProduto);
        script.verifyDone();
        EXPECT_GT(passo, 2);
        EXPECT_FALSE(d.Q_Produto->UpdatesPending());
        // The sheet is "~" because none was typed. The items stored before are unchanged, and the
        // new one is there once despite the failed tries.
        EXPECT_EQ(armazenados(), antes + ";1001|3|P|5|3.3|~");
    });
    EXPECT_EQ(errors, "");
}

} // namespace
