// The record window's save and the list's delete failed by the database at each of their statements in
// turn: nothing is half stored, the typed values stay in the window, and a retry stores them.
#include "tests/forms/JanelasEntidade.h"
#include "tests/forms/ListasFixture.h"

#include "platform/data/Database.h"

#include <functional>

namespace {

using liststest::TF_Entidades;
using ui::TCustomForm;

// Makes a chosen statement fail on the connection the forms use, and records what was sent. The
// tests arm a failure with failStatement, run the action through passos(), then compare
// armazenado() with its value from before.
class SaveFailure : public liststest::ListasFixture {
protected:
    TF_Entidades* lista = ui::createForm<TF_Entidades>(app);
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
    std::vector<std::string> recebidos; // statement texts the program sent, in order

    // The list is shown before the observer is set, so the queries that fill it are not recorded.
    SaveFailure() {
        lista->show();
        conexao.setStatementObserver(
            [this](const std::string& texto, const db::Params&) { recebidos.push_back(texto); });
    }
    // The observer captures `this`, so it must be off the connection before the fixture is gone. A
    // failure still armed is cleared too, or it could hit a statement sent while the window is
    // freed or later.
    ~SaveFailure() override {
        conexao.setStatementObserver(nullptr);
        conexao.clearStatementFailure();
        ui::freeComponent(lista);
    }

    liststest::TF_EntidadeDetalhe& detalhe() { return *lista->detalhe; }
    data::TQuery& tabela() { return *lista->MainTable; }
    // What is stored: the entities and the save's own log rows.
    std::string armazenado() {
        return rows("SELECT NOME, ATIVA FROM NOVRA_VEN.ENTIDADE ORDER BY ID_ENTIDADE") + " / " +
               rows("SELECT DOCUMENTO FROM NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE ESPECIE = 'LG'");
    }
    // Selecting the whole text first makes the typing replace it, so the same value can be entered
    // again in each round without doubling it.
    void digita(TCustomForm& f, ui::TDBEdit& edit, const std::string& texto) {
        edit.setFocus();
        edit.selectAll();
        f.typeText(texto);
    }
    // The statements that `acao` sends, each shortened to its first two words; a commit of the
    // connection shows as "COMMIT".
    std::vector<std::string> passos(const std::function<void()>& acao) {
        // Clearing the list and noting the counter here limits the result to what `acao` sends.
        recebidos.clear();
        const int antes = conexao.statementsReceived();
        acao();
        std::vector<std::string> curtos;
        for (const auto& texto : recebidos) {
            // Finds the second space: "INSERT INTO NOVRA_FIS..." becomes "INSERT INTO". Without a
            // second space find gives npos and substr keeps the whole text.
            const auto segunda = texto.find(' ', texto.find(' ') + 1);
            curtos.push_back(texto.substr(0, segunda));
        }
        // The connection counts a commit, but the observer gets no text for it. Saving a change
        // sends three texts while the counter rises by four, and that surplus is what shows the
        // commit.
        if (conexao.statementsReceived() - antes > static_cast<int>(recebidos.size()))
            curtos.push_back("COMMIT");
        return curtos;
    }
};

// The record window's save writes the row, then (before its commit) a log row of its own.
TEST_F(SaveFailure, EachStatementOfTheRecordSaveFailsInTurnAndTheRetryStoresTheTypedValues) {
    // Runs on the same connection inside the save's transaction, so the log row must vanish along
    // with the entity's row whenever a later step fails.
    detalhe().OnCommit = [](bool) {
        frame::DataModule_Library->Database1().connection().execute(
            "INSERT INTO NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (ID_INCONSISTENCIA, CODIGO_EMPRESA, "
            "ESPECIE, "
            "DOCUMENTO) VALUES ((SELECT MAX(ID_INCONSISTENCIA) + 1 FROM "
            "NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO), 1, 'LG', "
            "'gravado')");
    };
    struct Case {
        const char* name;
        bool novo; // a new row, else a change of row 2
        std::vector<std::string> passos;
        const char* depois; // stored after the retry
    };
    // The cases build on each other: the second starts with row 2 already changed and one log row
    // stored, so its expected text has both of these plus the new entity and a second "gravado".
    // "~" stands for NULL.
    const Case cases[] = {
        {"change",
         false,
         {"SELECT NOME,", "UPDATE NOVRA_VEN.ENTIDADE", "INSERT INTO", "COMMIT"}, // the row read again first
         "Açougue Central|1;Digitado|0;Casa D'Oeste|0;Mercado 100%|~;frigorífico norte|1 / gravado"},
        {"new row",
         true,
         {"INSERT INTO", "INSERT INTO", "COMMIT"},
         "Açougue Central|1;Digitado|0;Casa D'Oeste|0;Mercado 100%|~;frigorífico norte|1;Digitado|0 / "
         "gravado;gravado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string antes = armazenado();
        // Registered here, but run when the click on B_Novo or B_Altera below opens the window.
        script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
            // All rounds take place in the one open window: round 1 fails the first statement, the
            // last round fails the commit, and each save starts from what the previous failure
            // left behind.
            for (std::size_t passo = 1; passo <= c.passos.size(); ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                errors.clear();
                digita(f, *detalhe().edtNome, "Digitado");
                digita(f, *detalhe().edtAtiva, "0");
                // Counted from the next statement on, starting at 1, so it is armed after the
                // typing and right before the click.
                conexao.failStatement(static_cast<int>(passo));
                const auto enviados = passos([&] { f.clickControl(*detalhe().B_Grava); });
                // Stops before back() could be called on an empty list.
                ASSERT_GE(enviados.size(), passo);
                EXPECT_EQ(enviados.back(), c.passos[passo - 1])
                    << "the failing statement is the last one sent";
                EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                // Nothing may remain, even when the failure comes after the row was written or at
                // the commit itself.
                EXPECT_EQ(armazenado(), antes);
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(f.visible());
                // The dataset stays in edit or insert state with the typed values, which is what
                // lets the user simply save again.
                EXPECT_TRUE(forms::EmEdicao(tabela()));
                EXPECT_EQ(tabela().FieldByName("NOME").AsString(), "Digitado");
                EXPECT_EQ(tabela().FieldByName("ATIVA").AsString(), "0");
            }
            errors.clear();
            // Nothing is typed again and the failure is not disarmed: it has already fired once,
            // and the save must now send its full sequence using the values kept in the window.
            EXPECT_EQ(passos([&] { f.clickControl(*detalhe().B_Grava); }), c.passos) << "the retry";
        });
        if (c.novo) {
            lista->clickControl(*lista->B_Novo);
        } else {
            // B_Altera opens the current row, so the cursor has to be on row 2 first.
            tabela().Locate("ID_ENTIDADE", 2);
            lista->clickControl(*lista->B_Altera);
        }
        script.verifyDone();
        EXPECT_EQ(errors, "");
        EXPECT_EQ(armazenado(), c.depois);
        EXPECT_FALSE(tabela().UpdatesPending());
    }
}

TEST_F(SaveFailure, EachStatementOfTheListsDeleteFailsInTurnAndTheRowComesBack) {
    const std::vector<std::string> esperados = {"SELECT *", "DELETE FROM",
                                                "COMMIT"}; // the row read again first
    const std::string antes = armazenado();
    for (std::size_t passo = 1; passo <= esperados.size(); ++passo) {
        SCOPED_TRACE("failing statement " + std::to_string(passo));
        // Located anew in each round, so that the delete aims at row 3 wherever the last failure
        // left the cursor.
        tabela().Locate("ID_ENTIDADE", 3);
        conexao.failStatement(static_cast<int>(passo));
        // The delete lets the error through to its caller, unlike the save, which reports it in
        // the error window. Catching it inside the action lets passos() finish and return what was
        // sent.
        const auto enviados = passos(
            [&] { EXPECT_THROW(detalhe().ExcluiRegistro(tabela(), false, ui::mrYes), rtl::DatabaseError); });
        ASSERT_GE(enviados.size(), passo);
        EXPECT_EQ(enviados.back(), esperados[passo - 1]);
        EXPECT_EQ(armazenado(), antes);
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        EXPECT_FALSE(tabela().UpdatesPending());
        // Row 3 must be back in the list's own dataset as well, not just still present in the
        // database.
        EXPECT_EQ(coluna(tabela()), "1,2,3,4,5");
    }
    tabela().Locate("ID_ENTIDADE", 3);
    // The same call, now without a failure, sends the full sequence; the count read from the table
    // confirms that the row is gone there too.
    EXPECT_EQ(passos([&] { detalhe().ExcluiRegistro(tabela(), false, ui::mrYes); }), esperados);
    EXPECT_EQ(coluna(tabela()), "1,2,4,5");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 3"), "0");
}

} // namespace
