// The shipping criteria window on a container item: opening, the product grid, the checks before
// posting, the writes at once, copying a criterion to another item, closing, and each write failing
// at each of its statements.
#include "tests/export_containers/CriterioExpedicaoFixture.h"

#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

namespace criteriotest {
namespace {

using Criterio = CriterioExpedicaoFixture;

// Rows 71 and 72 of the fixture as criterios() prints them. The output is ordered by key and the
// window's new criteria start at 5001, so tests append the expected new lines to this text. A
// change to the criterion rows in linhasCriterio() has to be made here as well.
const std::string kArmazenados = "71|9|7|1|1|10/05|20/05|40|VENDAS\n"
                                 "72|10|7|1|2|10/05|20/05|40|VENDAS\n";
// One text answers a missing date and a missing, zero or negative quantity alike, so seeing it
// does not tell which field was refused.
constexpr const char* kTodosOsDados = "Informe todos os dados para poder gravar o registro !";
constexpr const char* kAdvertencia = ".:: Advertência ::.";

// Three things hang on the current rows here: the ticks depend on the current criterion, the
// ALTERAR column's read-only state on the current product row, and the item's switches on the
// container window's own dataset.
TEST_F(Criterio, OpensTheItemsCriteriaAndTheContainersProductsAgainstTheCurrentOne) {
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        EXPECT_EQ(w.caption(), "Critério Expedição Container");
        EXPECT_EQ(w.Q_CriterioExpedicao->RecordCount(), 1);
        EXPECT_EQ(w.Q_CriterioExpedicao->FieldByName("ID_CRITERIO_EXP_CONTAINER").AsInteger(), 71);
        // Ticked where the item holds an equal criterion of its own: CUPIM itself and PICANHA's copy;
        // company 2's CUPIM is another item.
        EXPECT_EQ(produtos(w), "1|10|1 1|20|1 2|30|0 2|30|0 2|10|0 2|40|0 ");
        // The item's own row (same company and product) cannot be changed; the others can.
        ASSERT_TRUE(w.Q_Produtos->Locate("CODIGO_EMPRESA;CODIGO_PRODUTO", std::vector<rtl::Variant>{1, 10}));
        // The read-only state is a property of the whole column, switched as the product dataset
        // moves. It has to be read after the Locate that makes the row current, not once for the
        // grid.
        EXPECT_TRUE(w.DTVProdutosALTERAR->properties().readOnly());
        ASSERT_TRUE(w.Q_Produtos->Locate("CODIGO_EMPRESA;CODIGO_PRODUTO", std::vector<rtl::Variant>{2, 10}));
        EXPECT_FALSE(w.DTVProdutosALTERAR->properties().readOnly());
        // The box is bound to the container window's item dataset, not to a copy held by the
        // criteria window. A click on it therefore changes the item that the fixture put into
        // edit, and closing has to write it.
        EXPECT_EQ(w.chkDesativarTolerancia->dataSource(), w.item.container.DS_ContainerProduto.get());
        // The grid follows the current criterion: after a post, and after each move.
        data::TQuery& q = *w.Q_CriterioExpedicao;
        // The new criterion of 10 fits, as 40 + 10 stays within item 9's 100. It is current once
        // posted, and PICANHA holds nothing for 21/05 to 31/05, so its tick goes out. Moving back
        // to criterion 71 brings the tick back without any write.
        w.clickControl(*w.b_adiciona);
        digitaCriterio(w, "21/05/2024", "31/05/2024", "10");
        q.Post();
        EXPECT_EQ(produtos(w), "1|10|1 1|20|0 2|30|0 2|30|0 2|10|0 2|40|0 ");
        q.First();
        EXPECT_EQ(produtos(w), "1|10|1 1|20|1 2|30|0 2|30|0 2|10|0 2|40|0 ");
    });
    EXPECT_EQ(errors, "");
}

// Item 14 is company 2's CUPIM with a planned quantity of 20 and no stored criterion, so there is
// nothing to compare the other items with until a post succeeds.
TEST_F(Criterio, AnItemWithoutCriteriaShowsNoProductsUntilItsFirstCriterionIsPosted) {
    abreCriterios(14, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        EXPECT_TRUE(w.Q_CriterioExpedicao->IsEmpty());
        EXPECT_EQ(produtos(w), "closed");
        w.clickControl(*w.b_adiciona);
        data::TQuery& q = *w.Q_CriterioExpedicao;
        ASSERT_EQ(q.State(), data::dsInsert);
        // The key is already there when the row is added, before any post. An insert that is
        // cancelled still uses its key up, which is why a later test finds 5002 as its first
        // stored criterion.
        EXPECT_EQ(q.FieldByName("ID_CRITERIO_EXP_CONTAINER").AsInteger(), 5001);
        EXPECT_EQ(w.activeControl(), w.cxGridCriterio);
        EXPECT_EQ(produtos(w), "closed");
        digitaCriterio(w, "10/05/2024", "20/05/2024", "20");
        q.Post();
        // Nothing pending after the post means that the row went to the database at once instead
        // of waiting for the window to close. The 20 typed is exactly item 14's quantity, the
        // highest value the sum check accepts.
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_EQ(criterios(), kArmazenados + "5001|14|7|2|1|10/05|20/05|20|NOVRA\n");
        // Company 1's CUPIM holds 10/05 to 20/05 of 40, not of 20.
        EXPECT_EQ(produtos(w), "1|10|0 1|20|0 2|30|0 2|30|0 2|10|1 2|40|0 ");
        // With a single criterion, going to the first row leads to the same one, and the grid has
        // to stay open with the same ticks.
        q.First();
        EXPECT_EQ(produtos(w), "1|10|0 1|20|0 2|30|0 2|30|0 2|10|1 2|40|0 ");
    });
    EXPECT_EQ(errors, "");
}

// Item 9 plans 100 and holds 40 (criterion 71): each row types a new criterion and posts it.
TEST_F(Criterio, TheCheckBeforePostingRefusesInOrder) {
    // A row with an empty `texto` is expected to be stored; any other names the box that refuses
    // it. `caixa` is read only for the refused rows, so the accepted ones carry Plain as a filler.
    struct Case {
        const char* name;
        const char* inicial;
        const char* final_;
        const char* quantidade;
        BoxKind caixa;
        std::string texto; // empty: stored
    };
    const std::string soma = "A Soma das Quantidades informada nos critérios(";
    // The negative quantity row also has its start after its end, yet expects the missing data
    // text: that check comes before the one on the dates. The last rows circle the limit, with the
    // stored 40 added: 40 + 60 = 100 passes, 40 + 59,99 passes, 40 + 61 = 101 and 40 + 60,5 =
    // 100,5 do not. Typed values and messages use the decimal comma.
    const std::vector<Case> cases = {
        {"no start date", "", "20/05/2024", "10", BoxKind::Warning, kTodosOsDados},
        {"no end date", "10/05/2024", "", "10", BoxKind::Warning, kTodosOsDados},
        {"no quantity", "10/05/2024", "20/05/2024", "", BoxKind::Warning, kTodosOsDados},
        {"zero quantity", "10/05/2024", "20/05/2024", "0", BoxKind::Warning, kTodosOsDados},
        {"negative quantity", "11/05/2024", "10/05/2024", "-5", BoxKind::Warning, kTodosOsDados},
        {"start after end", "11/05/2024", "10/05/2024", "10", BoxKind::Error,
         "A Data Final deverá ser maior que a Data Inicial! "},
        {"one day", "10/05/2024", "10/05/2024", "10", BoxKind::Plain, ""},
        {"up to the item's quantity", "01/06/2024", "30/06/2024", "60", BoxKind::Plain, ""},
        {"decimals up to it", "01/06/2024", "30/06/2024", "59,99", BoxKind::Plain, ""},
        {"above it", "01/06/2024", "30/06/2024", "61", BoxKind::Warning,
         soma + "101) ultrapassou a quantidade do item do container(100)!"},
        {"above it by a decimal", "01/06/2024", "30/06/2024", "60,5", BoxKind::Warning,
         soma + "100,5) ultrapassou a quantidade do item do container(100)!"},
    };
    // All rows share one window and one database, so each pass has to leave only criteria 71 and
    // 72 behind. A stored 10 left over would turn the later 60 into 110 and have it refused.
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        data::TQuery& q = *w.Q_CriterioExpedicao;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            w.clickControl(*w.b_adiciona);
            digitaCriterio(w, c.inicial, c.final_, c.quantidade);
            if (c.texto.empty()) {
                EXPECT_NO_THROW(q.Post());
                EXPECT_EQ(q.State(), data::dsBrowse);
                const std::string armazenados = criterios();
                // The expected line starts after the key, because each added row, refused ones
                // included, takes a new key and the number would depend on the row's place in the
                // table. Dates are cut to their first five characters to match DD/MM, and 59,99
                // comes back from the database with a point.
                const std::string esperado = std::string("|9|7|1|1|") + std::string(c.inicial).substr(0, 5) +
                                             "|" + std::string(c.final_).substr(0, 5) + "|" +
                                             (std::string(c.quantidade) == "59,99" ? "59.99" : c.quantidade) +
                                             "|NOVRA\n";
                // The sizes are unsigned, so the subtraction on the next line would wrap if the
                // text were shorter than expected. The strict comparison also requires at least
                // one character of key in front of the expected line.
                ASSERT_GT(armazenados.size(), kArmazenados.size() + esperado.size());
                EXPECT_EQ(armazenados.substr(armazenados.size() - esperado.size()), esperado);
                // Removed again through "Exclui Item" for the next row.
                script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                // The posted criterion is still the current one, so the button removes it and not
                // 71.
                w.clickControl(*w.b_exclui);
            } else {
                // The caption is expected only for warnings; for the date order error none is
                // given, so only its kind and text are stated.
                script.box(c.caixa, c.texto, std::nullopt,
                           c.caixa == BoxKind::Warning ? std::optional<std::string>(kAdvertencia)
                                                       : std::nullopt);
                // The refusal leaves the dataset by exception, after the box, and the typed row
                // stays in insert. Products remain closed during the insert; Cancel makes
                // criterion 71 current again and its ticks return.
                EXPECT_THROW(q.Post(), rtl::Abort);
                EXPECT_EQ(q.State(), data::dsInsert);
                EXPECT_EQ(produtos(w), "closed");
                q.Cancel();
                EXPECT_EQ(produtos(w), "1|10|1 1|20|1 2|30|0 2|30|0 2|10|0 2|40|0 ");
            }
            script.verifyDone();
            EXPECT_EQ(criterios(), kArmazenados);
        }
    });
    EXPECT_EQ(errors, "");
}

// Item 10 plans 50 and holds 40 (criterion 72): the sum counts the other stored criteria, never the
// posted one's stored quantity.
TEST_F(Criterio, TheSumCountsTheItemsOtherStoredCriteria) {
    const std::string soma = "A Soma das Quantidades informada nos critérios(";
    // Worked through for item 10: 72 goes from 40 to 50, which passes only because its own stored
    // 40 is left out (40 + 50 would be 90). A new 1 then gives 50 + 1 = 51 and is refused. With 72
    // lowered to 30, a new 20 reaches exactly 50. Raising 72 to 31 counts the other 20 and gives
    // 51 again.
    abreCriterios(10, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        data::TQuery& q = *w.Q_CriterioExpedicao;
        q.Edit();
        q.FieldByName("QUANTIDADE").setAsFloat(50);
        q.Post();
        w.clickControl(*w.b_adiciona);
        digitaCriterio(w, "21/05/2024", "31/05/2024", "1");
        script.box(BoxKind::Warning, soma + "51) ultrapassou a quantidade do item do container(50)!");
        EXPECT_THROW(q.Post(), rtl::Abort);
        q.Cancel();
        // The Locate is needed before each change of 72, as the row just added or cancelled may
        // have left another one current.
        ASSERT_TRUE(q.Locate("ID_CRITERIO_EXP_CONTAINER", 72));
        q.Edit();
        q.FieldByName("QUANTIDADE").setAsFloat(30);
        q.Post();
        w.clickControl(*w.b_adiciona);
        digitaCriterio(w, "21/05/2024", "31/05/2024", "20");
        q.Post();
        ASSERT_TRUE(q.Locate("ID_CRITERIO_EXP_CONTAINER", 72));
        q.Edit();
        q.FieldByName("QUANTIDADE").setAsFloat(31);
        script.box(BoxKind::Warning, soma + "51) ultrapassou a quantidade do item do container(50)!");
        EXPECT_THROW(q.Post(), rtl::Abort);
        q.Cancel();
        script.verifyDone();
    });
    // The refused change leaves 72 at 30, and changing it keeps its creator VENDAS while the added
    // row gets NOVRA. The cancelled insert took 5001, so the stored one is 5002.
    EXPECT_EQ(criterios(), "71|9|7|1|1|10/05|20/05|40|VENDAS\n"
                           "72|10|7|1|2|10/05|20/05|30|VENDAS\n"
                           "5002|10|7|1|2|21/05|31/05|20|NOVRA\n");
    EXPECT_EQ(errors, "");
}

// Answering no has to leave both the database and the dataset untouched. Answering yes deletes by
// key: criterion 72 has the same dates and quantity but belongs to item 10 and stays. Losing the
// last criterion closes the product grid, since there is nothing left to compare with.
TEST_F(Criterio, ExcluiItemAsksAndDeletesTheCurrentCriterionAtOnce) {
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        w.clickControl(*w.b_exclui);
        EXPECT_EQ(criterios(), kArmazenados);
        EXPECT_EQ(w.Q_CriterioExpedicao->RecordCount(), 1);
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        w.clickControl(*w.b_exclui);
        script.verifyDone();
        EXPECT_EQ(criterios(), "72|10|7|1|2|10/05|20/05|40|VENDAS\n");
        EXPECT_TRUE(w.Q_CriterioExpedicao->IsEmpty());
        EXPECT_FALSE(w.Q_CriterioExpedicao->UpdatesPending());
        EXPECT_EQ(produtos(w), "closed");
    });
    EXPECT_EQ(errors, "");
}

// Unticking PICANHA removes its equal criterion; ticking it and company 2's CUPIM copies the current
// criterion to each target item's own id; unticking them leaves the database as before.
TEST_F(Criterio, AlterarCopiesTheCriterionToTheTargetItemAndUntickingRemovesExactlyIt) {
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        // Criterion 72 was stored before the window opened, so the removal finds it by its item,
        // dates and quantity and not by remembering a copy made in this session.
        clicaAlterar(w, 1, 20);
        EXPECT_EQ(criterios(), "71|9|7|1|1|10/05|20/05|40|VENDAS\n");
        EXPECT_EQ(produtos(w), "1|10|1 1|20|0 2|30|0 2|30|0 2|10|0 2|40|0 ");
        clicaAlterar(w, 1, 20);
        clicaAlterar(w, 2, 10);
        // The copies take the target's item id, company and product and the current criterion's
        // dates and quantity. Their creator is null (printed as ~), unlike a criterion posted in
        // the window, which carries NOVRA.
        EXPECT_EQ(criterios(), "71|9|7|1|1|10/05|20/05|40|VENDAS\n"
                               "5001|10|7|1|2|10/05|20/05|40|~\n"
                               "5002|14|7|2|1|10/05|20/05|40|~\n");
        EXPECT_EQ(produtos(w), "1|10|1 1|20|1 2|30|0 2|30|0 2|10|1 2|40|0 ");
        // Item 9's criterion has the same product, dates and quantity as the copy on item 14; only
        // the item and the company differ. Its survival shows that the removal is limited to the
        // target item.
        clicaAlterar(w, 2, 10);
        EXPECT_EQ(criterios(), "71|9|7|1|1|10/05|20/05|40|VENDAS\n5001|10|7|1|2|10/05|20/05|40|~\n");
        // The item's own row does not change.
        clicaAlterar(w, 1, 10);
        EXPECT_EQ(produtos(w), "1|10|1 1|20|1 2|30|0 2|30|0 2|10|0 2|40|0 ");
        EXPECT_EQ(criterios(), "71|9|7|1|1|10/05|20/05|40|VENDAS\n5001|10|7|1|2|10/05|20/05|40|~\n");
    });
    EXPECT_EQ(errors, "");
}

// A criterion being changed is posted before it is copied (its check first); the copy carries the
// stored values.
TEST_F(Criterio, AlterarPostsTheCriterionBeingChangedFirst) {
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        data::TQuery& q = *w.Q_CriterioExpedicao;
        q.Edit();
        // A quantity of 0 fails the check, so the click must stop before the copy: nothing is
        // written, the criterion stays in edit and company 2's CUPIM stays unticked. The refusal
        // happens inside a click and still leaves `errors` empty, unlike a database failure.
        q.FieldByName("QUANTIDADE").setAsFloat(0);
        script.box(BoxKind::Warning, kTodosOsDados);
        clicaAlterar(w, 2, 10);
        script.verifyDone();
        EXPECT_EQ(criterios(), kArmazenados);
        EXPECT_EQ(q.State(), data::dsEdit);
        EXPECT_EQ(produtos(w), "1|10|1 1|20|1 2|30|0 2|30|0 2|10|0 2|40|0 ");
        // Now the post succeeds first and 71 holds 30, which is what item 14 receives. PICANHA's
        // criterion still holds 40, so it no longer equals the current one and its tick goes out.
        q.FieldByName("QUANTIDADE").setAsFloat(30);
        clicaAlterar(w, 2, 10);
        EXPECT_EQ(criterios(), "71|9|7|1|1|10/05|20/05|30|VENDAS\n72|10|7|1|2|10/05|20/05|40|VENDAS\n"
                               "5001|14|7|2|1|10/05|20/05|30|~\n");
        EXPECT_EQ(produtos(w), "1|10|1 1|20|0 2|30|0 2|30|0 2|10|1 2|40|0 ");
    });
    EXPECT_EQ(errors, "");
}

// A target whose item is not one (ACEM twice) or has no id (FRALDA) is refused and nothing is written.
TEST_F(Criterio, AlterarRefusesATargetWithoutExactlyOneItemId) {
    struct Case {
        const char* name;
        int empresa;
        int produto;
        const char* texto;
    };
    // Items 11 and 12 share company and product and differ only in their place of shipping, so the
    // pair does not name one target. FRALDA's row has a null id, which survives only because
    // abreItens() opens the items without the id repair.
    const std::vector<Case> cases = {
        {"two items", 2, 30,
         "O container tem mais de um item desta empresa e deste produto: o critério não foi alterado para "
         "ele."},
        {"an item without id", 2, 40,
         "O item desta empresa e deste produto não foi localizado no container: o critério não foi alterado "
         "para ele."},
    };
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            script.box(BoxKind::Warning, c.texto, std::nullopt, std::string(kAdvertencia));
            clicaAlterar(w, c.empresa, c.produto);
            script.verifyDone();
            EXPECT_EQ(criterios(), kArmazenados);
            // The ticks are compared as well as the database, because a refused click must not
            // leave the box ticked with no criterion behind it.
            EXPECT_EQ(produtos(w), "1|10|1 1|20|1 2|30|0 2|30|0 2|10|0 2|40|0 ");
        }
    });
    EXPECT_EQ(errors, "");
}

// Closing writes the item's switches and sets its CRITERIOS from the criteria left.
TEST_F(Criterio, ClosingWritesTheItemAndSetsItsCriteriosFlag) {
    struct Case {
        const char* name;
        // Item 9 has a single criterion, so one deletion is enough to empty it.
        bool excluiTodos;
        const char* criterios;
    };
    const std::vector<Case> cases = {{"with criteria", false, "Sim"},
                                     {"every criterion deleted", true, "Não"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is read in `depois`, when the criteria window is gone but the item is still in
        // edit. The item has been written by then and put back into edit, which is why its state
        // is dsEdit with no updates pending.
        abreCriterios(
            9,
            [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
                if (c.excluiTodos) {
                    script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                    w.clickControl(*w.b_exclui);
                }
                w.clickControl(*w.chkDesativarTolerancia);
                w.clickControl(*w.B_Sair);
            },
            [&](TF_OrdemVendaExportacaoDetalheContainer& cont) {
                data::TQuery& item = *cont.Q_ContainerProduto;
                EXPECT_EQ(item.State(), data::dsEdit);
                EXPECT_EQ(item.FieldByName("CRITERIOS").AsString(), c.criterios);
                EXPECT_FALSE(item.UpdatesPending());
            });
        EXPECT_EQ(valor("SELECT DESATIVAR_TOLERANCIA_EXPEDICAO FROM NOVRA_VEN.CONTAINER_PRODUTO"
                        " WHERE ID_CONTAINER_PRODUTO = 9"),
                  "1");
        // The click toggles the box, so the switch has to be 0 again before the next case. Left at
        // 1, the second click would clear it and the stored value would be 0.
        exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET DESATIVAR_TOLERANCIA_EXPEDICAO = 0");
        EXPECT_EQ(errors, "");
    }
}

// A criterion being typed is posted on closing: a failed check keeps the window open with it.
TEST_F(Criterio, ClosingPostsThePendingCriterionAndAFailedCheckKeepsTheWindowOpen) {
    abreCriterios(14, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        w.clickControl(*w.b_adiciona);
        digitaCriterio(w, "10/05/2024", "20/05/2024", "");
        script.box(BoxKind::Warning, kTodosOsDados);
        // This second step for the same window is queued before the click on B_Sair, so it is
        // there when the refused closing leaves the window open. It finds the typed dates still in
        // the insert, completes the quantity and closes again.
        script.window("TF_OrdemVendaExportacaoCriterioExpedicaoContainer", [&](ui::TCustomForm&) {
            EXPECT_EQ(w.Q_CriterioExpedicao->State(), data::dsInsert);
            EXPECT_EQ(w.Q_CriterioExpedicao->FieldByName("DATA_FINAL").AsString(), "20/05/2024");
            digitaCriterio(w, "10/05/2024", "20/05/2024", "5");
            w.clickControl(*w.B_Sair);
        });
        w.clickControl(*w.B_Sair);
    });
    // The key is 5001, so the refused closing kept the same insert alive and did not start another
    // one.
    EXPECT_EQ(criterios(), kArmazenados + "5001|14|7|2|1|10/05|20/05|5|NOVRA\n");
    EXPECT_EQ(errors, "");
}

// The first word of each statement the window sends while `acao` runs (a failed commit included).
class CriterioFalhas : public CriterioExpedicaoFixture {
protected:
    // The observer keeps `this`, so it must not outlive the fixture; the base destructor detaches
    // it. It records for the fixture's whole life, not only inside falhando(), which is why
    // falhando() empties the list before it starts.
    CriterioFalhas() {
        conexao().setStatementObserver([this](const std::string& texto, const db::Params&) {
            recebidos.push_back(texto.substr(0, texto.find(' ')));
        });
    }
    // Runs `acao` with statement `passo` failing; the statements it sent, the failing one last.
    std::vector<std::string> falhando(int passo, const std::function<void()>& acao) {
        // Both lists start empty so that what is found afterwards comes from this run alone. The
        // failing statement is counted from this point: 1 is the next one the connection receives.
        recebidos.clear();
        errors.clear();
        const int inicio = conexao().statementsReceived();
        conexao().failStatement(passo);
        acao();
        // A commit raises the connection's counter but does not reach the observer, so a surplus
        // in the counter is recorded as COMMIT. For a post failing at step 3 the counter grows by
        // 3 while SELECT and INSERT are recorded, and COMMIT becomes the third entry. Only one is
        // added, at the end, so this suits actions with a single commit as their last step.
        if (conexao().statementsReceived() - inicio > static_cast<int>(recebidos.size()))
            recebidos.push_back("COMMIT");
        // Disarmed before returning, or an action that sent fewer than `passo` statements would
        // leave the failure waiting for the test's own queries. `acao` must not let an exception
        // out, as this line would then be skipped; callers that expect one catch it inside.
        conexao().clearStatementFailure();
        return recebidos;
    }
    static bool emTransacao() { return frame::DataModule_Library->Database1().InTransaction(); }

    std::vector<std::string> recebidos;
};

TEST_F(CriterioFalhas, EachStatementOfAPostFailsInTurnAndTheNextPostStoresIt) {
    struct Case {
        const char* name;
        int item;
        std::vector<std::string> passos;
        std::string depois;
    };
    // Each list gives the statements in the order sent, and the loop makes them fail from first to
    // last. A quantity of 20 is item 14's full plan and well within item 9's 100.
    const std::vector<Case> cases = {
        {"new", 14, {"SELECT", "INSERT", "COMMIT"}, kArmazenados + "5001|14|7|2|1|01/06|30/06|20|NOVRA\n"},
        {"change",
         9,
         {"SELECT", "UPDATE", "COMMIT"},
         "71|9|7|1|1|01/06|30/06|20|VENDAS\n72|10|7|1|2|10/05|20/05|40|VENDAS\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreCriterios(c.item, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
            data::TQuery& q = *w.Q_CriterioExpedicao;
            if (c.item == 14)
                w.clickControl(*w.b_adiciona);
            else
                q.Edit();
            // Typed once, outside the loop: the following posts have nothing but the values kept
            // from the failed ones, so a lost edit would show at the second step.
            digitaCriterio(w, "01/06/2024", "30/06/2024", "20");
            for (std::size_t passo = 1; passo <= c.passos.size(); ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                // Post is called directly here, so the database error reaches the test as an
                // exception. In the tests that click a button the same failure ends up in `errors`
                // instead.
                const auto enviados =
                    falhando(static_cast<int>(passo), [&] { EXPECT_THROW(q.Post(), rtl::DatabaseError); });
                // As many statements as `passo` means that nothing more was recorded after the
                // failing one. The assertion has to stop the step, since back() on an empty list
                // is undefined.
                ASSERT_EQ(enviados.size(), passo);
                EXPECT_EQ(enviados.back(), c.passos[passo - 1]);
                EXPECT_EQ(criterios(), kArmazenados);
                // This must hold for a failing COMMIT too: the written row is rolled back and no
                // transaction stays open to block or swallow the next post.
                EXPECT_FALSE(emTransacao());
                EXPECT_TRUE(forms::EmEdicao(q));
                EXPECT_EQ(q.FieldByName("DATA_INICIAL").AsString(), "01/06/2024");
                EXPECT_EQ(q.FieldByName("QUANTIDADE").AsFloat(), 20);
            }
            q.Post();
            EXPECT_FALSE(q.UpdatesPending());
        });
        EXPECT_EQ(criterios(), c.depois);
        EXPECT_EQ(errors, "");
        // Puts the criteria back to 71 and 72 for the next case. Only the criterion lines of
        // linhasCriterio() are run again, picked by their table name, because the products and
        // items are still stored.
        exec("DELETE FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER");
        for (const char* linha : linhasCriterio())
            if (std::string(linha).find("INTO NOVRA_VEN.CRITERIO") != std::string::npos) exec(linha);
    }
}

// At the COMMIT step the DELETE has already succeeded, so the criterion has to be restored in both
// places: by rollback in the database, and in the dataset, which must hold one row again with no
// deletion left waiting.
TEST_F(CriterioFalhas, EachStatementOfADeleteFailsInTurnAndTheCriterionComesBack) {
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
        const std::vector<std::string> passos = {"DELETE", "COMMIT"};
        for (std::size_t passo = 1; passo <= passos.size(); ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            // The question is asked anew on each attempt, so an answer has to be scripted for each
            // pass.
            script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            const auto enviados = falhando(static_cast<int>(passo), [&] { w.clickControl(*w.b_exclui); });
            ASSERT_EQ(enviados.size(), passo);
            EXPECT_EQ(enviados.back(), passos[passo - 1]);
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            EXPECT_EQ(criterios(), kArmazenados);
            EXPECT_FALSE(emTransacao());
            EXPECT_EQ(w.Q_CriterioExpedicao->RecordCount(), 1);
            EXPECT_FALSE(w.Q_CriterioExpedicao->UpdatesPending());
        }
        // The last failing pass left its message in `errors`; without this the final check would
        // see it.
        errors.clear();
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        w.clickControl(*w.b_exclui);
        script.verifyDone();
        EXPECT_EQ(criterios(), "72|10|7|1|2|10/05|20/05|40|VENDAS\n");
    });
    EXPECT_EQ(errors, "");
}

// A failed copy or removal writes nothing and puts the box back; clicking again does it.
TEST_F(CriterioFalhas, EachStatementOfACopyAndOfARemovalFailsInTurn) {
    struct Case {
        const char* name;
        int empresa;
        int produto;
        std::vector<std::string> passos;
        std::string depois;
    };
    // Both lists end at the write, so no failing commit is tried here. The copy is stored as 5001
    // after two failed attempts, which shows that those used no key up.
    const std::vector<Case> cases = {
        {"copy", 2, 10, {"SELECT", "INSERT"}, kArmazenados + "5001|14|7|2|1|10/05|20/05|40|~\n"},
        {"removal", 1, 20, {"SELECT", "DELETE"}, "71|9|7|1|1|10/05|20/05|40|VENDAS\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer&) {
            // Taken before the first failure, as a box left in its clicked state would show the
            // opposite of what is stored, and the next click would then ask for the wrong
            // operation.
            const std::string grade = produtos(w);
            for (std::size_t passo = 1; passo <= c.passos.size(); ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                const auto enviados =
                    falhando(static_cast<int>(passo), [&] { clicaAlterar(w, c.empresa, c.produto); });
                ASSERT_EQ(enviados.size(), passo);
                EXPECT_EQ(enviados.back(), c.passos[passo - 1]);
                EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                EXPECT_EQ(criterios(), kArmazenados);
                EXPECT_EQ(produtos(w), grade);
            }
            errors.clear();
            clicaAlterar(w, c.empresa, c.produto);
            // Only a change of ticks is asked for here; the exact result of the copy or removal is
            // checked in the database once the window is gone.
            EXPECT_NE(produtos(w), grade);
        });
        EXPECT_EQ(criterios(), c.depois);
        EXPECT_EQ(errors, "");
        // The copy case leaves 5001 behind and the removal case needs 72, so the criteria are
        // rebuilt between them.
        exec("DELETE FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER");
        for (const char* linha : linhasCriterio())
            if (std::string(linha).find("INTO NOVRA_VEN.CRITERIO") != std::string::npos) exec(linha);
    }
}

// Closing writes the item: a failed write keeps the window open and the item's switch as set. The
// item's checks before posting read its product, company, order item and sequence first.
TEST_F(CriterioFalhas, EachStatementOfTheItemsWriteOnClosingFailsInTurn) {
    // No criterion is being edited in this test, so closing sends nothing for the criteria before
    // the item's own checks and its write.
    const std::vector<std::string> passos = {"SELECT", "SELECT", "SELECT", "SELECT", "UPDATE", "COMMIT"};
    const std::string campo =
        "SELECT DESATIVAR_CONTRATO FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 9";
    abreCriterios(9, [&](Janela& w, TF_OrdemVendaExportacaoDetalheContainer& c) {
        // Clicked once, before the loop: a second click would turn the switch back. The later
        // attempts rely on the value that the failed closings leave in the item.
        w.clickControl(*w.chkDesativarContrato);
        for (std::size_t passo = 1; passo <= passos.size(); ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            const auto enviados = falhando(static_cast<int>(passo), [&] {
                w.clickControl(*w.B_Sair);
                // The assertion leaves only this inner function, and falhando() still disarms the
                // failure afterwards.
                ASSERT_FALSE(w.modalEnded());
            });
            ASSERT_EQ(enviados.size(), passo);
            EXPECT_EQ(enviados.back(), passos[passo - 1]);
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            // The stored value is 0 even when the UPDATE went through and the COMMIT failed, while
            // the item in memory keeps its 1 and stays in edit, ready for another attempt.
            EXPECT_EQ(valor(campo), "0");
            EXPECT_FALSE(emTransacao());
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(c.Q_ContainerProduto->State(), data::dsEdit);
            EXPECT_EQ(c.Q_ContainerProduto->FieldByName("DESATIVAR_CONTRATO").AsString(), "1");
        }
        errors.clear();
        // With no failure armed, the same click now writes the item and closes the window, so the
        // switch set once at the start reaches the database.
        w.clickControl(*w.B_Sair);
    });
    EXPECT_EQ(valor(campo), "1");
    EXPECT_EQ(errors, "");
}

} // namespace
} // namespace criteriotest
