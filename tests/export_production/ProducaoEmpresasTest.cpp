// The production companies of the order: the companies listed, releasing and withdrawing one with its
// distribution, every write failed at each of its statements, and the export type's tab rule.
#include "tests/export_production/ProducaoFixture.h"

#include "platform/rtl/Error.h"
#include "platform/ui/MessageBox.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using producaotest::ProducaoFixture;
using producaotest::TF_OrdemVendaExportacaoDetalhe;

// Companies 1 and 2 have an active production line and company 3 has only an inactive one, so the
// grid lists two rows. Company 2 starts out released with distributed items, company 1 without
// either, which gives one company whose withdrawal must ask and one whose withdrawal must not.
class ProducaoEmpresas : public ProducaoFixture {
protected:
    ProducaoEmpresas() {
        for (const char* linha : {
                 "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, "
                 "1, 1)",
                 "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (2, "
                 "2, 1)",
                 "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (3, "
                 "2, 0)",
                 "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (4, "
                 "3, 0)",
                 "UPDATE NOVRA_FIS.EMPRESA SET SIF = 100 + CODIGO_EMPRESA",
                 "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'ED' WHERE ID_ORDEM_VENDA = 11",
                 "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET DISTRIBUI_PRODUCAO_ENCOMENDADA = 1 WHERE "
                 "CODIGO_EMPRESA = 1",
                 // Company 3 has no active line: its release is not listed.
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, "
                 "CODIGO_EMPRESA) VALUES (906, 11, 3)",
             })
            exec(linha);
        liberaBeta();
    }
    // Company 2 released for order 11 with two distributed items, and distributed in order 21 too.
    void liberaBeta() {
        // Clears before it inserts, so that it can run again between cases with the same fixed
        // ids. The items of every order go, since order 21's item is inserted again below.
        exec("DELETE FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO");
        // Company 3's release is spared because only the constructor inserts it. Any release a
        // test gave company 1 for order 11 is removed here too.
        exec("DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 11 AND CODIGO_EMPRESA "
             "<> 3");
        exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
             "ID_ORDEM_VENDA, "
             "CODIGO_EMPRESA) VALUES (905, 11, 2)");
        // The values are item id, order, product sequence, quantity and company. The third item
        // belongs to order 21, so a withdrawal on order 11 that reached too far would show up as
        // its loss.
        for (const char* valores : {"(1, 11, 1, 10, 2)", "(2, 11, 2, 5, 2)", "(3, 21, 1, 7, 2)"})
            exec(std::string(
                     "INSERT INTO NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ITEM_DISTRIBUICAO_PRODUCAO, "
                     "ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA) VALUES ") +
                 valores);
    }
    // The window on order 11 with "Produção" chosen.
    void abreProducao(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            d.PageControl1->selectTab(*d.TabLinhaProducao);
            // A failed assertion leaves only this lambda, so the action is skipped while the
            // calling test goes on after the window.
            ASSERT_TRUE(d.Q_OrdemLinhaOP->Active());
            acao(d);
        });
    }
    // Brings the open window back in step with tables that were changed behind it by plain SQL.
    // The row's pending edit is cancelled first, because a failed write leaves the row in edit.
    static void releProducao(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_OrdemLinhaOP;
        q.Cancel();
        q.Close();
        q.ParamByName("ID_ORDEM_VENDA").setValue(11);
        q.Open();
    }
    // A person's click on the company's "Liberado" tick; the error it raises, empty when none.
    static std::string clica(TF_OrdemVendaExportacaoDetalhe& d, int empresa) {
        // The click below goes to the focused record, so the cursor has to stand on the company's
        // row first. Column 3 is "Liberado", the fourth and only editable column.
        EXPECT_TRUE(d.Q_OrdemLinhaOP->Locate("EMPRESA", empresa));
        try {
            d.DbtvProducao->core().clickCell(d.DbtvProducao->focusedRecordIndex(), 3, {});
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    // The grid's rows: company, name, SIF and tick.
    static std::string empresas(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_OrdemLinhaOP;
        std::string texto;
        for (q.First(); !q.Eof(); q.Next())
            texto += (texto.empty() ? "" : ";") + q.FieldByName("EMPRESA").AsString() + " " +
                     q.FieldByName("RAZAO_SOCIAL").AsString() + " " + q.FieldByName("SIF").AsString() + " " +
                     q.FieldByName("LIBERADO").AsString();
        return texto;
    }
    // The order's stored releases ("id company") and company 2's distributed products of order 11.
    std::string liberacoes() {
        // Company 3's release is left out because no test changes it. The sort is on the joined
        // text, not on the number: "2 1" comes before "905 2" because '2' sorts before '9'.
        return linhas(
            "SELECT ID_ORDEM_VENDA_LINHA_PRODUCAO || ' ' || CODIGO_EMPRESA FROM "
            "NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 11 AND CODIGO_EMPRESA <> 3 "
            "ORDER BY 1");
    }
    // Reads the items of all orders with the order number in front, so that "21/1" remaining alone
    // proves that only order 11's items were deleted.
    std::string distribuicao() {
        return linhas("SELECT ID_ORDEM_VENDA || '/' || SEQUENCIAL_PRODUTO FROM "
                      "NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO ORDER BY ID_ITEM_DISTRIBUICAO_PRODUCAO");
    }
    static constexpr const char* pergunta =
        "Existe Distribuição feita para a Empresa \"Beta\"!\rDeseja desmarcá-la "
        "e excluir os itens distribuídos relativos a esta Empresa?";
};

TEST_F(ProducaoEmpresas, ListsTheCompaniesWithActiveLinesAndRefusesNewRows) {
    abreProducao([&](TF_OrdemVendaExportacaoDetalhe& d) {
        // Company 2 appears once although it has two lines, and company 3 does not appear although
        // it has a release.
        EXPECT_EQ(empresas(d), "1 Alfa 101 0;2 Beta 102 1");
        std::string colunas;
        // An asterisk marks a column that can be edited, so the expected text also fixes that the
        // tick is the only one.
        for (int i = 0; i < d.DbtvProducao->columnCount(); ++i)
            colunas += d.DbtvProducao->column(i)->caption() +
                       (d.DbtvProducao->column(i)->optionsEditing() ? "*," : ",");
        EXPECT_EQ(colunas, "Empresa,Razão Social,SIF,Liberado*,");
        EXPECT_THROW(d.Q_OrdemLinhaOP->Append(), rtl::Abort);
        EXPECT_EQ(d.Q_OrdemLinhaOP->State(), data::dsBrowse);
        EXPECT_EQ(d.Q_OrdemLinhaOP->RecordCount(), 2);
    });
    EXPECT_EQ(errors, "");
}

// Each change is stored at once; a company never released, or withdrawn, gets a new release id.
TEST_F(ProducaoEmpresas, ReleaseAndWithdrawalAreStoredAtOnceAndAReleaseAgainTakesANewId) {
    abreProducao([&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(clica(d, 1), "");
        // The new release takes id 1 from the sequence, while 905 is the id seeded for company 2.
        // After the withdrawal the same company gets id 2, so the deleted row is not brought back.
        EXPECT_EQ(liberacoes(), "1 1;905 2");
        EXPECT_EQ(d.Q_OrdemLinhaOP->State(), data::dsBrowse);
        EXPECT_FALSE(d.Q_OrdemLinhaOP->UpdatesPending());
        EXPECT_EQ(clica(d, 1), ""); // no distribution: nothing asked
        EXPECT_EQ(liberacoes(), "905 2");
        EXPECT_EQ(clica(d, 1), "");
        EXPECT_EQ(liberacoes(), "2 1;905 2");
        EXPECT_EQ(empresas(d), "1 Alfa 101 1;2 Beta 102 1");
        // A tick still pending when the focus leaves the grid is posted.
        ASSERT_TRUE(d.Q_OrdemLinhaOP->Locate("EMPRESA", 1));
        // The tick is set through the field instead of a click, which leaves the row in edit. The
        // grid's exit handler is then called directly and has to do the post. Company 1 has no
        // distribution, so no question comes up.
        d.Q_OrdemLinhaOP->Edit();
        d.Q_OrdemLinhaOP->FieldByName("LIBERADO").setValue(0);
        d.cxGrdProducao->OnExit(d.cxGrdProducao);
        EXPECT_EQ(d.Q_OrdemLinhaOP->State(), data::dsBrowse);
        EXPECT_EQ(liberacoes(), "905 2");
    });
    EXPECT_EQ(errors, "");
}

TEST_F(ProducaoEmpresas, WithdrawingACompanyWithDistributionDeletesBothOnlyWhenTheUserAgrees) {
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim ? "Yes" : "No");
        // The seed is renewed for each answer, so both start from release 905 and three
        // distributed items whatever the round before left.
        liberaBeta();
        abreProducao([&](TF_OrdemVendaExportacaoDetalhe& d) {
            // The answer has to be scripted before the click, because the box opens while the
            // click is still being handled.
            script.box(ui::BoxKind::Confirmation, pergunta, sim ? ui::IDYES : ui::IDNO,
                       ".:: Confirmação ::.");
            EXPECT_EQ(clica(d, 2), "");
            // After No the tick is back at 1 and the row is in browse, so a refusal leaves no edit
            // pending. After Yes the release and order 11's two items are gone and order 21's item
            // stays.
            EXPECT_EQ(d.Q_OrdemLinhaOP->FieldByName("LIBERADO").AsInteger(), sim ? 0 : 1);
            EXPECT_EQ(d.Q_OrdemLinhaOP->State(), data::dsBrowse);
            EXPECT_EQ(liberacoes(), sim ? "" : "905 2");
            EXPECT_EQ(distribuicao(), sim ? "21/1" : "11/1;11/2;21/1");
        });
    }
    EXPECT_EQ(errors, "");
}

// Every statement of a release or a withdrawal fails in turn: nothing is half stored, the row keeps the
// user's tick in edit, and posting it again stores it.
TEST_F(ProducaoEmpresas, AFailedWriteStoresNothingAndKeepsTheTickForTheRetry) {
    struct Case {
        const char* name;
        int empresa;
        const char* statement; // a text of the statement that fails
        bool asks;             // the question comes before it
        const char* message;
    };
    const char* insere = "Problemas ao inserir a Linha!";
    const char* elimina = "Problemas ao eliminar a Empresa!";
    // Within each company the cases must stand in the order in which the write sends its
    // statements, because the first loop below compares them position by position. A new statement
    // in a write needs its case at the matching place.
    const std::vector<Case> cases = {
        {"ReleaseKey", 1, "SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL", false, insere},
        {"ReleaseInsert", 1, "INSERT /*PROG #7313*/", false, insere},
        {"WithdrawalFindsRelease", 2, "SELECT /*PRG #7313*/ 1 FROM NOVRA_VEN.ORDEM_VENDA_LINHA", false,
         elimina},
        {"WithdrawalFindsDistribution", 2, "SELECT /*PRG #7313*/ 1 FROM NOVRA_VEN.ITEM_DISTRIBUICAO", false,
         elimina},
        {"WithdrawalDeletesDistribution", 2, "DELETE /*PRG #7313*/ FROM NOVRA_VEN.ITEM_DISTRIBUICAO", true,
         elimina},
        {"WithdrawalDeletesRelease", 2, "DELETE /*PRG #7313*/ FROM NOVRA_VEN.ORDEM_VENDA_LINHA", true,
         elimina},
        {"WithdrawalCommit", 2, "COMMIT", true, elimina},
    };
    abreProducao([&](TF_OrdemVendaExportacaoDetalhe& d) {
        // The cases name every statement each write sends (the window's re-read of its purchase list when
        // the question box closes is not the write's; the connection's commits are not observed).
        for (const int empresa : {1, 2}) {
            std::vector<std::string> enviados;
            int observados = 0;
            // Every observed statement is counted, but the purchase list's re-read is not kept for
            // the comparison. Counting it still matters: otherwise it would be taken for a commit
            // in the subtraction below.
            connection->setStatementObserver([&](const std::string& texto, const db::Params&) {
                ++observados;
                if (texto.rfind("SELECT V.ANO_ORDEM_COMPRA", 0) != 0) enviados.push_back(texto);
            });
            const int antes = connection->statementsReceived();
            if (empresa == 2) script.box(ui::BoxKind::Confirmation, pergunta, ui::IDYES);
            EXPECT_EQ(clica(d, empresa), "");
            // The observer holds references to this round's local variables, so it is removed
            // before they go out of scope and before the reseeding sends statements of its own.
            connection->setStatementObserver(nullptr);
            // What the connection received but the observer did not see is taken as commits. For
            // company 2 that leaves 4 kept statements and 1 commit, matching its 5 cases; for
            // company 1 it is 2 and 0, matching its 2.
            const int commits = connection->statementsReceived() - antes - observados;
            std::vector<std::string> nomeados;
            for (const Case& c : cases)
                if (c.empresa == empresa) nomeados.push_back(c.statement);
            // This must be a fatal check: with equal totals the kept statements cannot outnumber
            // the names, so the index into the names below stays in range.
            ASSERT_EQ(enviados.size() + static_cast<std::size_t>(commits), nomeados.size())
                << "company " << empresa;
            for (std::size_t i = 0; i < enviados.size(); ++i)
                EXPECT_NE(enviados[i].find(nomeados[i]), std::string::npos) << enviados[i];
            EXPECT_EQ(commits, empresa == 2 ? 1 : 0);
            liberaBeta();
            releProducao(d);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string guardadas = liberacoes();
            const std::string distribuidas = distribuicao();
            // The failure has to be set before the click and strikes one statement only, since the
            // post further down sends the same text and is expected to succeed.
            connection->failStatementContaining(c.statement);
            // The two lookups of a withdrawal run before the question, so when one of them fails
            // no box appears and none may be scripted.
            if (c.asks) script.box(ui::BoxKind::Confirmation, pergunta, ui::IDYES);
            const std::string erro = clica(d, c.empresa);
            // The database's message (or the key routine's) followed by the window's own.
            EXPECT_TRUE(erro.ends_with(c.message) && erro.size() > std::string(c.message).size()) << erro;
            EXPECT_EQ(liberacoes(), guardadas);
            EXPECT_EQ(distribuicao(), distribuidas);
            // The row stays in edit with the value the user chose, 1 for the release and 0 for the
            // withdrawal, so a plain post is enough to try again.
            EXPECT_EQ(d.Q_OrdemLinhaOP->State(), data::dsEdit);
            EXPECT_EQ(d.Q_OrdemLinhaOP->FieldByName("LIBERADO").AsInteger(), c.empresa == 1 ? 1 : 0);

            // The retry runs the whole withdrawal from its start, so the question comes up for
            // company 2 in every case, even where the first attempt failed before asking.
            if (c.empresa == 2) script.box(ui::BoxKind::Confirmation, pergunta, ui::IDYES);
            d.Q_OrdemLinhaOP->Post();
            // Only the company codes are compared, not the release ids, because the id drawn for
            // company 1 changes from case to case.
            EXPECT_EQ(linhas("SELECT CODIGO_EMPRESA FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE "
                             "ID_ORDEM_VENDA = 11 AND CODIGO_EMPRESA <> 3 ORDER BY 1"),
                      c.empresa == 1 ? "1;2" : "");
            EXPECT_EQ(distribuicao(), c.empresa == 1 ? distribuidas : "21/1");
            exec("DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE CODIGO_EMPRESA = 1");
            // Company 2's release and items are restored and the grid re-read, so the next case
            // starts with the stored rows and ticks of the first.
            liberaBeta();
            releProducao(d);
        }
    });
    // Checked once the window has closed, so a scripted box that never appeared in any case is
    // reported here.
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

// The tabs follow the export type only under "Com Contrato"; the purchase tab also shows when purchase
// orders are only informed, and then they cannot be changed.
TEST_F(ProducaoEmpresas, TheExportTypeChoosesTheProductionAndPurchaseTabs) {
    // In the expected text a trailing "-" means hidden: "producao- compra altera" is a hidden
    // production tab with a visible purchase tab and change button.
    struct Case {
        const char* name;
        const char* categoria;
        const char* tipo;
        int informa;
        const char* expected; // production tab, purchase tab, change button
    };
    for (const Case& c : std::vector<Case>{
             {"Direct", "C", "ED", 0, "producao compra- altera"},
             {"IndirectStock", "C", "IE", 0, "producao- compra- altera"},
             {"IndirectPurchase", "C", "IC", 0, "producao- compra altera"},
             {"ForExport", "C", "FE", 0, "producao- compra- altera"},
             {"DirectInformed", "C", "ED", 1, "producao compra altera-"},
             {"WithoutContract", "S", "IC", 1, "producao- compra altera-"},
         }) {
        SCOPED_TRACE(c.name);
        // Written for every case, also with 0, so that a value from the case before does not carry
        // over, and before the window is opened.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = " +
             std::to_string(c.informa) + " WHERE CODIGO_EMPRESA = 1");
        abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            // The three controls start in a known state that reads "producao- compra altera-".
            // "Direct" must turn all three round, while "WithoutContract" expects exactly this
            // state, so with category "S" type "IC" leaves the tabs as they were.
            d.TabLinhaProducao->setTabVisible(false);
            d.tabOrdemCompra->setTabVisible(true);
            d.b_AlteraOrdemCompra->setVisible(false);
            d.rgCategoria->setEditValue(c.categoria);
            d.rdgTipo->setEditValue(c.tipo);
            // The handler is called directly once category and type both have their values, so the
            // result read below belongs to the complete pair.
            d.rdgTipoClick(d.rdgTipo);
            auto marca = [](const char* nome, bool visivel) {
                return std::string(nome) + (visivel ? "" : "-");
            };
            EXPECT_EQ(marca("producao", d.TabLinhaProducao->tabVisible()) + " " +
                          marca("compra", d.tabOrdemCompra->tabVisible()) + " " +
                          marca("altera", d.b_AlteraOrdemCompra->visible()),
                      c.expected);
        });
    }
    EXPECT_EQ(errors, "");
}

} // namespace
