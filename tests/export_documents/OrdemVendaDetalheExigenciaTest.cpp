// The requirement texts' list and record windows on the demo database: keys from the sequence, the
// change by double click and its read-only form, the delete and the rights, the save failed at each of
// its statements, and the opening that releases the window.
#include "export/documents/U_OrdemVendaDetalheExigencia.h"
#include "tests/common/RefDbWindows.h"

#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/ComponentRef.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaDetalheExigencia;
using exportorders::TF_OrdemVendaDetalheExigenciaDetalhe;
using ui::TCustomForm;

// Each test opens the list through abre and then drives it by queued script entries, so a test
// must call abre before it uses detalhe, tabela or digita. The database is read back with
// armazenado, independently of what the open windows hold.
class Exigencias : public ::testing::Test, protected refdbtest::RefDbWindows {
protected:
    // The observer and any failure still armed go first, so that statements sent while the list
    // closes are neither recorded nor failed. This matters when a test ends early: the observer
    // set in passos refers to a local vector there, which is gone if the action throws.
    ~Exigencias() override {
        connection->setStatementObserver(nullptr);
        connection->clearStatementFailure();
        if (lista) ui::freeComponent(lista.get());
    }

    // Opens the list with the user's rights NO_INSERT, NO_UPDATE, NO_DELETE as given.
    TF_OrdemVendaDetalheExigencia& abre(const std::string& direitos = "0, 0, 0") {
        // The three values are pasted in as a select list, in the order of the columns: "0, 1, 0"
        // denies only the update. The row is written before the form is created, so the windows
        // open under these rights.
        connection->execute("UPDATE NOVRA.DIREITO_USUARIO SET (NO_INSERT, NO_UPDATE, NO_DELETE) = (SELECT " +
                            direitos + " FROM DUAL) WHERE USUARIO = 'NOVRA'");
        lista = ui::createForm<TF_OrdemVendaDetalheExigencia>(app);
        lista->show();
        return *lista;
    }
    // Reads the global record window, which exists only while a list is open; after the list is
    // released the pointer is null and this must not be called.
    TF_OrdemVendaDetalheExigenciaDetalhe& detalhe() {
        return *exportorders::F_OrdemVendaDetalheExigenciaDetalhe;
    }
    data::TQuery& tabela() { return *lista->MainTable; }
    // The stored texts, "key:first word" each, by key.
    std::string armazenado() {
        // Goes straight to the connection, so it shows what the database holds and not the
        // dataset's own copy. A null text gives "~"; a text without a space is kept whole, because
        // find returns npos and substr then takes everything.
        std::string texto;
        for (const auto& linha : connection
                                     ->execute("SELECT ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO FROM "
                                               "NOVRA_VEN.ORDEM_VENDA_EXIGENCIA ORDER BY 1")
                                     .rows)
            texto += (texto.empty() ? "" : ";") + linha[0].asText() + ":" +
                     (linha[1].isNull() ? "~" : linha[1].asText().substr(0, linha[1].asText().find(' ')));
        return texto;
    }
    // The whole memo is selected first, so the typed text replaces the old one; otherwise typing
    // "Digitado" again in a retry would add to what is already there.
    void digita(TCustomForm& f, const std::string& texto) {
        detalhe().DBMemo1->setFocus();
        detalhe().DBMemo1->selectAll();
        f.typeText(texto);
    }
    // The first two words of each statement `acao` sends; a commit of the connection shows as "COMMIT".
    std::vector<std::string> passos(const std::function<void()>& acao) {
        // Two sources are compared: the observer collects the statement texts, while the
        // connection's counter also includes a commit, which the observer does not report.
        std::vector<std::string> recebidos;
        connection->setStatementObserver(
            [&recebidos](const std::string& texto, const db::Params&) { recebidos.push_back(texto); });
        const int antes = connection->statementsReceived();
        acao();
        connection->setStatementObserver(nullptr);
        std::vector<std::string> curtos;
        // The cut is at the first blank or newline after the first space: "INSERT INTO X ..."
        // becomes "INSERT INTO". For a text with no space, npos + 1 wraps to 0 and the search
        // simply starts at the beginning.
        for (const auto& texto : recebidos)
            curtos.push_back(texto.substr(0, texto.find_first_of(" \n", texto.find(' ') + 1)));
        // A surplus in the counter adds a single "COMMIT" at the end, whatever its size, so the
        // result says that a commit was sent but not how many or where among the statements.
        if (connection->statementsReceived() - antes > static_cast<int>(recebidos.size()))
            curtos.push_back("COMMIT");
        return curtos;
    }

    // The reference empties itself when the form is destroyed, which is why the destructor and the
    // tests can test it before freeing the list.
    ui::ComponentRef<TF_OrdemVendaDetalheExigencia> lista;
};

// The key is taken when the insert starts, not when it is saved: the record window already shows
// it before anything is stored. Three inserts therefore take 1001, 1002 and 1003, and cancelling
// the second leaves a gap.
TEST_F(Exigencias, ListsEveryTextAndANewTextTakesTheNextSequenceValueEvenWhenCancelled) {
    abre();
    EXPECT_EQ(lista->caption(), "Exigências Ordem Venda");
    for (ui::TSpeedButton* oculto : {lista->B_Localiza, lista->B_Filtro, lista->B_Print})
        EXPECT_FALSE(oculto->visible()) << oculto->name();
    const ui::TcxGridOptionsData dados = lista->grdExigencia->optionsData();
    EXPECT_FALSE(dados.editing || dados.inserting || dados.deleting);
    EXPECT_TRUE(lista->grdExigencia->optionsView().columnAutoWidth);
    EXPECT_FALSE(lista->grdExigencia->optionsView().groupByBox);
    EXPECT_EQ(lista->grdExigencia->column(0)->caption(), "Código");
    EXPECT_EQ(lista->grdExigencia->column(1)->caption(), "Observação");
    EXPECT_EQ(lista->grdExigencia->dataController().recordCount(), 3);
    EXPECT_EQ(detalhe().caption(), "Detalhes Exigência Ordem de Venda");
    EXPECT_EQ(detalhe().owner(), lista.get());

    // The handler is queued before the click because the record window runs inside clickControl;
    // by the time the click returns, the window has been answered and closed.
    script.window("TF_OrdemVendaDetalheExigenciaDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(detalhe().DBText1->caption(), "1001");
        digita(f, "Rotulagem em espanhol.");
        f.clickControl(*detalhe().B_Grava);
    });
    lista->clickControl(*lista->B_Novo);
    script.window("TF_OrdemVendaDetalheExigenciaDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(detalhe().DBText1->caption(), "1002");
        // Nothing was typed here, yet leaving still asks, since a row being inserted counts as
        // changed.
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
        f.clickControl(*detalhe().B_Sair);
    });
    lista->clickControl(*lista->B_Novo);
    script.window("TF_OrdemVendaDetalheExigenciaDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(detalhe().DBText1->caption(), "1003") << "the cancelled insert used 1002";
        digita(f, "Paletes fumigados.");
        f.clickControl(*detalhe().B_Grava);
    });
    lista->clickControl(*lista->B_Novo);
    script.verifyDone();
    EXPECT_EQ(errors, "");
    EXPECT_EQ(armazenado(), "1:Certificado;2:Data;3:Inspeção;1001:Rotulagem;1003:Paletes");
    EXPECT_EQ(lista->grdExigencia->dataController().recordCount(), 5);
    EXPECT_FALSE(tabela().UpdatesPending());
}

TEST_F(Exigencias, ADoubleClickOpensTheRowForChangeAndReadOnlyWithoutTheUpdateRight) {
    struct Case {
        const char* name;
        const char* direitos;
        bool grava; // the save button can be pressed
        std::string depois;
    };
    // Both cases share one database, so the order matters: the read-only case writes nothing and
    // leaves text 2 as the second case expects to find it.
    const Case cases[] = {
        {"NoUpdateRight", "0, 1, 0", false, "1:Certificado;2:Data;3:Inspeção"},
        {"UpdateRight", "0, 0, 0", true, "1:Certificado;2:Alterado;3:Inspeção"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of the previous case must go before abre replaces the reference, or that window
        // would stay open with its old rights and nothing here would free it.
        if (lista) ui::freeComponent(lista.get());
        abre(c.direitos);
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA_EXIGENCIA", 2));
        script.window("TF_OrdemVendaDetalheExigenciaDetalhe", [&](TCustomForm& f) {
            // The row is put in edit even without the update right; the read-only form shows only
            // in the disabled buttons, and leaving must take it out of edit again.
            EXPECT_EQ(tabela().State(), data::dsEdit);
            EXPECT_EQ(detalhe().DBText1->caption(), "2");
            EXPECT_EQ(detalhe().B_Grava->enabled(), c.grava);
            EXPECT_EQ(detalhe().B_Novo->enabled(), c.grava);
            if (c.grava) {
                digita(f, "Alterado");
                f.clickControl(*detalhe().B_Grava);
            } else {
                f.clickControl(*detalhe().B_Sair); // leaves without asking
            }
        });
        lista->cxGrid1->doubleClick();
        script.verifyDone();
        EXPECT_EQ(errors, "");
        EXPECT_EQ(armazenado(), c.depois);
        // Checks the dataset's copy, where armazenado checked the database. Eight characters cover
        // "Alterado" exactly and the start of the untouched text, "Data de ".
        EXPECT_EQ(tabela().FieldByName("OBSERVACAO").AsString().substr(0, 8),
                  c.grava ? "Alterado" : "Data de ");
        EXPECT_FALSE(forms::EmEdicao(tabela()));
    }
}

TEST_F(Exigencias, TheDeleteAsksFirstAndIsDisabledWithoutTheDeleteRight) {
    abre("0, 0, 1");
    EXPECT_FALSE(lista->B_Exclui->enabled());
    EXPECT_FALSE(lista->Exclui1->enabled());
    EXPECT_TRUE(lista->B_Altera->enabled());
    // The rights are changed by reopening: this window goes first and the next abre writes full
    // rights before creating a new one.
    ui::freeComponent(lista.get());

    abre();
    ASSERT_TRUE(lista->B_Exclui->enabled());
    ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA_EXIGENCIA", 3));
    // The refusal comes first and must leave the cursor on text 3, because the second click
    // deletes the current row without locating it again.
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
    lista->clickControl(*lista->B_Exclui);
    EXPECT_EQ(armazenado(), "1:Certificado;2:Data;3:Inspeção");
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    lista->clickControl(*lista->B_Exclui);
    script.verifyDone();
    EXPECT_EQ(errors, "");
    EXPECT_EQ(armazenado(), "1:Certificado;2:Data");
    EXPECT_EQ(lista->grdExigencia->dataController().recordCount(), 2);
}

// A save is expected to send one write and one commit. Round 1 fails the write; round 2 lets the
// write through and fails the commit, so the write has to be undone as well.
TEST_F(Exigencias, EachStatementOfTheSaveFailsInTurnAndTheRetryStoresTheTypedText) {
    struct Case {
        const char* name;
        bool novo; // a new text, else a change of text 1
        std::vector<std::string> passos;
        std::string depois;
    };
    const Case cases[] = {
        {"change",
         false,
         {"UPDATE NOVRA_VEN.ORDEM_VENDA_EXIGENCIA", "COMMIT"},
         "1:Digitado;2:Data;3:Inspeção"},
        {"new text", true, {"INSERT INTO", "COMMIT"}, "1:Digitado;2:Data;3:Inspeção;1001:Digitado"},
    };
    // The list is opened once for both cases, so the second starts from what the first stored:
    // text 1 already reads "Digitado" when the new text is added.
    abre();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string antes = armazenado();
        script.window("TF_OrdemVendaDetalheExigenciaDetalhe", [&](TCustomForm& f) {
            // passo is both the number of the statement to fail and, less one, the index of its
            // expected text. For a change, passo 2 must end in "COMMIT", and nothing may be sent
            // after the failing statement.
            for (std::size_t passo = 1; passo <= c.passos.size(); ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                errors.clear();
                digita(f, "Digitado");
                connection->failStatement(static_cast<int>(passo));
                const auto enviados = passos([&] { f.clickControl(*detalhe().B_Grava); });
                ASSERT_GE(enviados.size(), passo);
                EXPECT_EQ(enviados.back(), c.passos[passo - 1]) << "the failing statement is the last one";
                EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                EXPECT_EQ(armazenado(), antes);
                // A transaction left open here would still hold the failed write, and the next
                // round would start inside it.
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(f.visible());
                EXPECT_TRUE(forms::EmEdicao(tabela()));
                EXPECT_EQ(tabela().FieldByName("OBSERVACAO").AsString(), "Digitado");
            }
            errors.clear();
            // No call clears the injected failure before this click, so the retry also relies on
            // each failure having been used up by its own round. For the new text, the two
            // failures and the retry keep the same key, 1001.
            EXPECT_EQ(passos([&] { f.clickControl(*detalhe().B_Grava); }), c.passos) << "the retry";
        });
        if (c.novo) {
            lista->clickControl(*lista->B_Novo);
        } else {
            tabela().Locate("ID_ORDEM_VENDA_EXIGENCIA", 1);
            lista->clickControl(*lista->B_Altera);
        }
        script.verifyDone();
        EXPECT_EQ(errors, "");
        EXPECT_EQ(armazenado(), c.depois);
        EXPECT_FALSE(tabela().UpdatesPending());
    }
}

// The opening function creates the list itself, so the fixture's own reference stays empty and
// local references, filled inside the run, watch the two windows.
TEST_F(Exigencias, TheOpeningShowsTheListOwnedByTheCallerAndReleasesItAlsoOnError) {
    struct Case {
        const char* name;
        bool falha; // the run raises
    };
    ui::TForm* dono = ui::createForm<ui::TForm>(app);
    for (const Case& c : {Case{"Closed", false}, Case{"Raises", true}}) {
        SCOPED_TRACE(c.name);
        ui::ComponentRef<TF_OrdemVendaDetalheExigencia> aberta;
        ui::ComponentRef<TF_OrdemVendaDetalheExigenciaDetalhe> registro;
        script.window("TF_OrdemVendaDetalheExigencia", [&](TCustomForm& f) {
            aberta = dynamic_cast<TF_OrdemVendaDetalheExigencia*>(&f);
            registro = exportorders::F_OrdemVendaDetalheExigenciaDetalhe;
            EXPECT_EQ(f.owner(), dono);
            EXPECT_EQ(aberta->grdExigencia->dataController().recordCount(), 3);
            // Thrown inside the modal run, the error has to pass out through the opening function
            // to the caller, with the windows released on the way.
            if (c.falha) throw rtl::Error("run failed");
            f.clickControl(*aberta->B_Sair);
        });
        if (c.falha)
            EXPECT_THROW(exportorders::AbreOrdemVendaDetalheExigencia(*dono), rtl::Error);
        else
            exportorders::AbreOrdemVendaDetalheExigencia(*dono);
        script.verifyDone();
        EXPECT_FALSE(aberta) << "the list is released";
        EXPECT_FALSE(registro) << "with its record window";
        EXPECT_EQ(exportorders::F_OrdemVendaDetalheExigenciaDetalhe, nullptr);
    }
    // The owner is freed only after the checks, so the emptied references show that the opening
    // released the list, not the destruction of its owner.
    ui::freeComponent(dono);
    EXPECT_EQ(errors, "");
}

} // namespace
