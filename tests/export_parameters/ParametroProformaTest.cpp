// The proforma rights and the signature of the export parameter record window on the demo database:
// the users a new right may go to, the ticks that keep "Manutenção" with the others, removing a user,
// the signature written and cleared at once, and all of it kept when the row itself is discarded.
#include "tests/export_parameters/JanelaParametroTeste.h"

#include "platform/ui/ScriptedDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using parametrotest::TCustomForm;

// Drives the parameter window through scripted clicks and then reads the tables back, so each
// expectation rests on stored rows and not only on what the window shows. Tests run a table of
// cases through one loop: the database is prepared, the window is opened with the actions as a
// callback, and the stored result is compared once the window has closed. Answers to searches,
// questions and file dialogs are queued before the click that needs them. Cases of one test share
// the database, so each loop either resets its rows or relies on the order of its cases.
class ParametroProforma : public ::testing::Test, protected parametrotest::JanelaParametro {
protected:
    // The company's rights rows: "USUARIO:MFRX" each, ordered by user.
    std::string direitos(int empresa = 1) {
        // The four flags are selected in the order the tests number the grid columns, so the first
        // digit is Manutenção and the last Retificar. Sorting by user makes the text comparable as
        // a whole.
        const db::Result r = connection->execute("SELECT USUARIO, MANUTENCAO, FECHAR, REABRIR, RETIFICAR "
                                                 "FROM NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA "
                                                 "WHERE CODIGO_EMPRESA = " +
                                                 std::to_string(empresa) + " ORDER BY USUARIO");
        std::string texto;
        for (const auto& linha : r.rows) {
            // A blank goes only between users, so no rows give an empty text. VENDAS with 1, 1, 0,
            // 0 after NOVRA appends " VENDAS:1100"; a null flag shows as "~" and can't pass for a
            // 0.
            texto += (texto.empty() ? "" : " ") + linha[0].asText() + ":";
            for (std::size_t i = 1; i < linha.size(); ++i)
                texto += linha[i].isNull() ? "~" : linha[i].asText();
        }
        return texto;
    }
    std::string assinatura(int empresa = 1) {
        return consulta(
            "SELECT ASSINATURA_PROFORMA FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = " +
            std::to_string(empresa));
    }
    // A new row for company 2, typed into the company edit, with the proforma ticked (a new row has
    // the proforma group disabled).
    void digitaEmpresa2(TCustomForm& f) {
        // The click moves the focus first, since the text is typed into the form and not into a
        // named control.
        clica(f, *janela->DBEdit1);
        f.typeText("2");
        clica(f, *janela->ckbUtilizaProforma);
    }
    // Counts what the grid holds, which the tests compare apart from the stored rows.
    int linhasDaGrade() { return janela->cxGrid2DBTableView1->dataController().recordCount(); }
};

TEST_F(ParametroProforma, AddingAUserOffersActiveEmployeesWithoutARightAndGivesMaintenanceOnly) {
    struct Case {
        const char* name;
        bool novo; // a new row for company 2, never saved
        const char* preparo;
        std::string resumo;
        std::optional<std::string> escolha;
        int empresa;
        std::string depois; // the company's rights rows afterwards
        std::string erro;   // what reached the application's error handler
    };
    // The case that drops the sequence must stay last, because nothing creates it again for a
    // later case. Company 1 already has NOVRA and VENDAS, which leaves CONSULTA to offer; company
    // 2 has no rights yet, so all three are offered.
    const std::vector<Case> cases = {
        {"OnlyTheOneWithoutARight", false, nullptr, "Usuário;Nome; [Usuário] Contendo: CONSULTA", "CONSULTA",
         1, "CONSULTA:1000 NOVRA:1111 VENDAS:1100", ""},
        {"CancelAddsNothing", false, nullptr, "Usuário;Nome; [Usuário] Contendo: CONSULTA", std::nullopt, 1,
         "NOVRA:1111 VENDAS:1100", ""},
        {"ANewRowIsSavedFirst", true, nullptr, "Usuário;Nome; [Usuário] Contendo: CONSULTA NOVRA VENDAS",
         "NOVRA", 2, "NOVRA:1000", ""},
        {"NoSequenceNoRow", false, "DROP SEQUENCE NOVRA_VEN.SQ_PARAMETRO_EXP_PROFORMA",
         "Usuário;Nome; [Usuário] Contendo: CONSULTA", "CONSULTA", 1, "NOVRA:1111 VENDAS:1100",
         "Sequence NOVRA_VEN.SQ_PARAMETRO_EXP_PROFORMA não existe!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes back what an earlier case added, so company 1 starts with NOVRA and VENDAS alone
        // and company 2 with nothing.
        exec("DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA WHERE USUARIO = 'CONSULTA' OR "
             "CODIGO_EMPRESA = 2");
        exec("DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 2");
        reabre();
        if (c.preparo != nullptr) exec(c.preparo);
        // The texts are compared exactly, so a message left from an earlier case would fail this
        // one.
        errors.clear();
        abre(
            [&](TCustomForm& f) {
                if (c.novo) digitaEmpresa2(f);
                // Counted after the new row is typed and before the click, so the difference is
                // due to the button alone.
                const int antes = linhasDaGrade();
                std::string visto;
                // Queued before the click, which fills the summary while it runs. No choice stands
                // for a cancelled search.
                pesquisa(visto, c.escolha, 0);
                clica(f, *janela->b_addUsuario);
                EXPECT_EQ(visto, c.resumo);
                // One more row only when a user was chosen and no error came; the cancelled search
                // and the missing sequence both leave the count as it was.
                EXPECT_EQ(linhasDaGrade(), antes + (c.escolha && c.erro.empty() ? 1 : 0));
                EXPECT_EQ(errors, c.erro);
            },
            c.novo);
        EXPECT_EQ(direitos(c.empresa), c.depois);
        // A new row stays saved although the window was then left without saving.
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 2"),
                  c.novo ? "1" : "0");
    }
}

TEST_F(ParametroProforma, ATickIsStoredAtOnceAndKeepsMaintenanceWithTheOtherRights) {
    struct Case {
        const char* name;
        std::string vendas; // VENDAS's rights first
        int coluna;         // 1 Manutenção, 2 Fechar, 3 Reabrir, 4 Retificar
        std::string depois;
    };
    // Retificar stands apart in one direction: unticking Manutenção turns 1111 into 0001, yet
    // ticking Retificar on 0000 gives 1001.
    const std::vector<Case> cases = {
        {"UntickingMaintenanceClearsCloseAndReopenOnly",
         "MANUTENCAO = 1, FECHAR = 1, REABRIR = 1, RETIFICAR = 1", 1, "VENDAS:0001"},
        {"TickingMaintenanceAlone", "MANUTENCAO = 0, FECHAR = 0, REABRIR = 0, RETIFICAR = 1", 1,
         "VENDAS:1001"},
        {"TickingCloseTicksMaintenance", "MANUTENCAO = 0, FECHAR = 0, REABRIR = 0, RETIFICAR = 0", 2,
         "VENDAS:1100"},
        {"TickingReopenTicksMaintenance", "MANUTENCAO = 0, FECHAR = 0, REABRIR = 0, RETIFICAR = 0", 3,
         "VENDAS:1010"},
        {"TickingRectifyTicksMaintenance", "MANUTENCAO = 0, FECHAR = 0, REABRIR = 0, RETIFICAR = 0", 4,
         "VENDAS:1001"},
        {"UntickingCloseKeepsMaintenance", "MANUTENCAO = 1, FECHAR = 1, REABRIR = 0, RETIFICAR = 0", 2,
         "VENDAS:1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four flags are set before the window opens, so no case depends on the one before.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA SET " + c.vendas + " WHERE USUARIO = 'VENDAS'");
        abre([&](TCustomForm& f) {
            clica(f, *janela->cxGrid2);
            // Rows count from 0, so 1 is the second user.
            janela->cxGrid2DBTableView1->core().clickCell(1, c.coluna, ui::NoShift); // VENDAS, after NOVRA
            EXPECT_EQ(errors, "");
        });
        // No save button was clicked, so a changed flag here shows that the tick itself was
        // stored.
        std::string vendas = direitos();
        // VENDAS sorts last, so the tail is its row alone. If the row were missing, find would
        // return npos and substr would throw.
        vendas = vendas.substr(vendas.find("VENDAS"));
        EXPECT_EQ(vendas, c.depois);
        // "NOVRA:1111 " is 11 characters long; the other user's rights must not move with the
        // tick.
        EXPECT_EQ(direitos().substr(0, 11), "NOVRA:1111 ");
    }
}

TEST_F(ParametroProforma, RemovingAUserAsksAndLeavesTheRowToItsOwnSave) {
    struct Case {
        const char* name;
        bool vazia;                  // no rights rows at all
        std::optional<int> resposta; // nothing: no question
        std::string depois;
    };
    // The order matters: "No" needs both users still stored, and "Yes" then removes NOVRA, the
    // first row, leaving VENDAS.
    const std::vector<Case> cases = {
        {"NoKeepsIt", false, ui::mrNo, "NOVRA:1111 VENDAS:1100"},
        {"YesRemovesTheCurrentUser", false, ui::mrYes, "VENDAS:1100"},
        {"AnEmptyGridAsksNothing", true, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.vazia) exec("DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA");
        abre([&](TCustomForm& f) {
            if (c.resposta) script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", *c.resposta);
            clica(f, *janela->b_excUsuario);
            // Holds only if the queued question was really asked.
            EXPECT_TRUE(script.done());
            // The empty case is tested first, so the missing answer is never dereferenced.
            EXPECT_EQ(linhasDaGrade(), c.vazia ? 0 : (*c.resposta == ui::mrYes ? 1 : 2));
            // The row's own save afterwards writes the row, not the removed right.
            clica(f, *janela->DBEdit14);
            // Selecting all makes the typed text replace the old mask. The case name differs each
            // time, so finding it stored proves that this case's save went through.
            janela->DBEdit14->selectAll();
            f.typeText(c.name);
            f.clickControl(*janela->B_Grava);
            EXPECT_EQ(errors, "");
        });
        EXPECT_EQ(direitos(), c.depois);
        EXPECT_EQ(
            consulta(
                "SELECT MASCARA_NUMERO_INVOICE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 1"),
            c.name);
    }
}

TEST_F(ParametroProforma, TheSignatureIsWrittenAndClearedAtOnceWhateverTheRowsSave) {
    const std::string arquivo = testing::TempDir() + "assinatura-proforma.png";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the dialog hands it over. It holds 15 bytes, the size the image control reports below.
    std::ofstream(arquivo, std::ios::binary) << "\x89PNG-assinatura";
    // Searching backwards from position 0 can match only at the start, so this checks the filter's
    // beginning and leaves the rest open.
    EXPECT_EQ(janela->OpenImageAssinatura->filter().rfind("All (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|", 0),
              0u);
    enum class Acao { Adiciona, CancelaArquivo, Remove, MantemResposta };
    struct Case {
        const char* name;
        Acao acao;
        bool novo;            // on a new row for company 2
        std::string guardada; // the stored column afterwards ("~": null)
        std::string imagem;   // the image control while the window shows
    };
    // Each case starts from what the previous one stored.
    const std::vector<Case> cases = {
        {"ACancelledDialogChangesNothing", Acao::CancelaArquivo, false, "~", "no picture"},
        {"AddingStoresTheFile", Acao::Adiciona, false, "\x89PNG-assinatura", "picture 15 bytes"},
        {"NoKeepsIt", Acao::MantemResposta, false, "\x89PNG-assinatura", "picture 15 bytes"},
        {"RemovingClearsIt", Acao::Remove, false, "~", "no picture"},
        {"ANewRowIsSavedFirstAndKeepsIt", Acao::Adiciona, true, "\x89PNG-assinatura", "picture 15 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abre(
            [&](TCustomForm& f) {
                if (c.novo) digitaEmpresa2(f);
                switch (c.acao) {
                // Queues the file, then falls through to share the click with the cancelled
                // dialog.
                case Acao::Adiciona:
                    script.openFile(arquivo);
                    [[fallthrough]];
                case Acao::CancelaArquivo:
                    // The test keeps the fall-through from queueing a cancel on top of the chosen
                    // file.
                    if (c.acao == Acao::CancelaArquivo) script.cancelOpenFile();
                    clica(f, *janela->btnAdicionaAssinatura);
                    break;
                case Acao::Remove:
                case Acao::MantemResposta:
                    script.box(ui::BoxKind::Confirmation, "Deseja remover a Assinatura Proforma ?",
                               c.acao == Acao::Remove ? ui::mrYes : ui::mrNo);
                    clica(f, *janela->btnExcluiAssinatura);
                    break;
                }
                EXPECT_TRUE(script.done());
                EXPECT_EQ(janela->imgAssinatura->picture().describe(), c.imagem);
                EXPECT_EQ(errors, "");
            },
            c.novo);
        // Read after the window was left without a save, so the value was stored by the buttons
        // themselves.
        EXPECT_EQ(assinatura(c.novo ? 2 : 1), c.guardada);
    }
    // The row's own save never touches the signature.
    abre([&](TCustomForm& f) { f.clickControl(*janela->B_Grava); });
    // Relies on the last case having stored company 2's signature; a later case that clears it
    // would break this check.
    EXPECT_EQ(assinatura(2), "\x89PNG-assinatura");
}

} // namespace
