// The search windows: the wrapped statement, ROWID hidden yet returned, the word search with its text
// bound under each case choice and operator, one row confirming at once, the sort and the search
// together, the caller's parameters, what carries over between searches, and the purchase twin.
#include "forms/base/U_PesquisaGlobal5.h"
#include "forms/base/U_PesquisaGlobalXE.h"

#include "frame/Global_Library.h"
#include "platform/os/Environment.h"
#include "platform/rtl/TextEdit.h"
#include "tests/forms/ListasFixture.h"

namespace {

using forms::pgSingle;
using forms::pgWordSearch;
using ui::TCustomForm;

// The quoted aliases become the column names of the wrapped statement, so they are what the search
// and the sort refer to.
const std::string kEntidadesSearchWindowTest =
    "SELECT ID_ENTIDADE \"Código\", NOME \"Nome\" FROM NOVRA_VEN.ENTIDADE";

// Creates the window in its global variable, as the program does, and frees it through the same
// variable. The numbers passed to Open count from 1: the column to return, the column to search
// and the operator. The string after the mode names the column to sort by.
class SearchWindow : public liststest::ListasFixture {
protected:
    SearchWindow() { app.createForm(forms::F_PesquisaGlobal5); }
    ~SearchWindow() override { frame::FreeGlobal(forms::F_PesquisaGlobal5); }

    forms::TF_PesquisaGlobal5& janela() { return *forms::F_PesquisaGlobal5; }
    std::string codigos() { return coluna(janela().Query, "Código"); }
    // Types the search text (replacing what is there) and presses F3.
    void procura(TCustomForm& f, const std::string& texto) {
        // Casts to the base class shared by both search windows, so the purchase twin can use this
        // helper too.
        auto& pesquisa = dynamic_cast<forms::TPesquisaGlobal&>(f);
        pesquisa.Word_Search->setFocus();
        pesquisa.Word_Search->selectAll();
        // Typing an empty string would leave the selected text in place; a backspace deletes it.
        f.typeText(texto.empty() ? "\b" : texto);
        f.sendKey(ui::VK_F3);
    }
};

TEST_F(SearchWindow, ARowidColumnIsHiddenAndOfferedNowhereButCanBeReturned) {
    const std::string rowid = rows("SELECT ROWID FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 3");
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        // The two comments mark the places where a search and a sort later insert their clauses;
        // with neither, they stand alone.
        EXPECT_EQ(janela().Query.SQL().Text(),
                  "SELECT * FROM (\nSELECT ROWID, ID_ENTIDADE \"Código\", NOME \"Nome\" "
                  "FROM NOVRA_VEN.ENTIDADE\n)\n/* Clausula WHERE */\n"
                  "/* Clausula ORDER BY */\n");
        EXPECT_EQ(janela().ComboBox1->items(), (std::vector<std::string>{"Código", "Nome"}));
        EXPECT_EQ(janela().ComboBox1->text(), "Código");
        EXPECT_EQ(janela().ComboBox2->text(), "Contendo");
        EXPECT_EQ(f.focusedControl(), janela().Word_Search);
        const std::string grade = janela().DBGrid1->describe();
        EXPECT_EQ(grade.substr(0, grade.find('\n')), "   [Código] | Nome");
        // Rows count from 0 here, so this is the third row, ID 3, whose ROWID was read above.
        janela().DBGrid1->clickCell(2, 1);
        f.sendKey(ui::VK_RETURN); // Enter in the grid confirms
    });
    const rtl::Variant result =
        janela().Open("SELECT ROWID, ID_ENTIDADE \"Código\", NOME \"Nome\" FROM NOVRA_VEN.ENTIDADE", 1, 2, 3,
                      pgWordSearch, "");
    // Column 1 is the hidden ROWID: it is missing from the grid and the field list, yet Open
    // returns its value.
    EXPECT_EQ(result.asString(), rowid);
    EXPECT_FALSE(janela().Query.Active());
    script.verifyDone();
}

TEST_F(SearchWindow, TheWordSearchBindsTheTextUnderEachCaseChoiceAndOperator) {
    struct Case {
        const char* name;
        // A pointer to the radio button's member, so that each case can name the case choice it
        // sets.
        ui::TRadioButton* forms::TPesquisaGlobal::*caixa;
        const char* campo;
        int operador; // 0-based in the operator list
        std::string texto;
        std::string encontrados; // "Código" of the rows found; a single one is returned at once
    };
    using P = forms::TPesquisaGlobal;
    // With upper case the trimmed "frigorífico" finds rows 2 and 5; with the case kept, "frig"
    // finds just 5, because row 2 starts with a capital. "100%" still finds "Mercado 100%", since
    // the extra wildcard may match nothing. For "less or equal", "Açougue Central" and "Casa
    // D'Oeste" itself come out, as the other names sort after it.
    const std::vector<Case> cases = {
        {"ContendoUpperTrimsAndAccents", &P::RadioMaiuscula, "Nome", 2, "  frigorífico ", "2,5"},
        {"IniciadoIdentico", &P::RadioIdentico, "Nome", 0, "frig", "5"},
        {"FinalizadoMinusculas", &P::RadioMinuscula, "Nome", 1, "SUL", "2"},
        {"AQuoteMatchesItself", &P::RadioMaiuscula, "Nome", 2, "d'o", "3"},
        {"APercentSignIsAWildcardInTheValue", &P::RadioMaiuscula, "Nome", 2, "100%", "4"},
        {"EmptyContendoListsEveryNonNullRow", &P::RadioMaiuscula, "Nome", 2, "", "1,2,3,4,5"},
        {"EmptyEqualsListsNone", &P::RadioMaiuscula, "Nome", 3, "", ""},
        {"DifferentOnANumberColumn", &P::RadioIdentico, "Código", 8, "3", "1,2,4,5"},
        {"LessOrEqualOnText", &P::RadioIdentico, "Nome", 5, "Casa D'Oeste", "1,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One expected id without a comma means that the window confirms by itself; an empty
        // result does not count as one row.
        const bool umaLinha = c.encontrados.find(',') == std::string::npos && !c.encontrados.empty();
        // Case choice, field and operator are all set explicitly, because the window keeps part of
        // its search state from one opening to the next.
        script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
            (janela().*c.caixa)->setChecked(true);
            janela().ComboBox1->setText(c.campo);
            janela().ComboBox2->selectItem(c.operador);
            procura(f, c.texto);
            // The search has already confirmed the row, so there is no list left to check or to
            // cancel.
            if (umaLinha) return;
            EXPECT_EQ(codigos(), c.encontrados);
            EXPECT_EQ(f.focusedControl(), janela().Word_Search);
            f.sendKey(ui::VK_ESCAPE);
        });
        const rtl::Variant result = janela().Open(kEntidadesSearchWindowTest, 1, 2, 3, pgWordSearch, "");
        EXPECT_EQ(result.isNull() ? "~" : result.asString(), umaLinha ? c.encontrados : "~");
        // The typed text must reach the database as a bound value and not as part of the
        // statement. Empty text is skipped because find would report it at position 0 in any
        // string.
        if (const std::string digitado = rtl::Trim(c.texto); !digitado.empty()) {
            EXPECT_EQ(janela().Query.SQL().Text().find(digitado), std::string::npos);
        }
    }
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(SearchWindow, TheSortAndTheSearchKeepEachOther) {
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        // The order comes from " Nome ", the last argument of Open, which is accepted despite its
        // spaces. Capitals sort before small letters, so "frigorífico norte" comes last.
        EXPECT_EQ(coluna(janela().Query, "Nome"),
                  "Açougue Central,Casa D'Oeste,Frigorífico Sul,Mercado 100%,frigorífico norte");
        // All five names contain an "o" in either case, so the rows stay and their order by name
        // shows that the search kept the sort.
        procura(f, "o");
        EXPECT_EQ(codigos(), "1,3,2,4,5");
        // Sorting by the code must not drop the search condition.
        janela().DBGrid1->clickTitle(0);
        EXPECT_EQ(codigos(), "1,2,3,4,5");
        // Just "Açougue Central" and "Frigorífico Sul" end in "L" when case is ignored, and they
        // stay in order of code.
        janela().ComboBox2->selectItem(1); // Finalizado
        procura(f, "L");
        EXPECT_EQ(codigos(), "1,2");
        EXPECT_EQ(janela().Query.SQL().Text(),
                  "SELECT * FROM (\n" + kEntidadesSearchWindowTest +
                      "\n)\n/* Clausula WHERE */\nWHERE Upper(\"Nome\") LIKE "
                      ":PESQUISA\n/* Clausula ORDER BY */\nORDER BY \"Código\"\n");
        // A double click confirms the current row, here the first one, and Open returns its second
        // column.
        janela().DBGrid1->doubleClick();
    });
    EXPECT_EQ(janela().Open(kEntidadesSearchWindowTest, 2, 2, 3, pgWordSearch, " Nome ").asString(),
              "Açougue Central");
    script.verifyDone();
}

// ATIVA = 1 leaves rows 1, 2 and 5, and an ID above 1 leaves 2 and 5. Sorting and searching open
// the query again, so the caller's values must be bound again as well; otherwise those steps would
// not keep this result.
TEST_F(SearchWindow, TheCallersParametersAreBoundAtEveryOpening) {
    const std::string sql =
        kEntidadesSearchWindowTest + " WHERE ATIVA = :PESQUISA1 AND ID_ENTIDADE > :Minimo";
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        EXPECT_EQ(codigos(), "2,5");
        janela().DBGrid1->clickTitle(1);
        EXPECT_EQ(codigos(), "2,5");
        procura(f, "norte");
    });
    const rtl::Variant result =
        janela().Open(sql, 1, 2, 3, pgWordSearch, "", {{"PESQUISA1", 1}, {"Minimo", 1}});
    EXPECT_EQ(result.asInteger(), 5);
    // The caller's statement already contains ":PESQUISA1", so the search takes another name for
    // its own parameter instead of the usual :PESQUISA.
    EXPECT_NE(janela().Query.SQL().Text().find("LIKE :XPESQUISA"), std::string::npos);
    script.verifyDone();
}

TEST_F(SearchWindow, CancelGivesNullAndTheSearchStateCarriesOver) {
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        EXPECT_FALSE(janela().B_Localiza->enabled());
        janela().RadioIdentico->setChecked(true);
        janela().Word_Search->setFocus();
        f.typeText("Casa");
        EXPECT_TRUE(janela().B_Localiza->enabled());
        // A row is selected before cancelling, to show that Cancel still returns null.
        janela().DBGrid1->clickCell(1, 0);
        f.clickControl(*janela().B_Cancela);
    });
    EXPECT_TRUE(janela().Open(kEntidadesSearchWindowTest, 1, 2, 3, pgWordSearch, "").isNull());
    // The text and the case choice are kept from the cancelled search, and the text is selected so
    // that typing replaces it. The operator is not kept: it follows the argument, where 1 means
    // "Iniciado".
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        EXPECT_EQ(janela().Word_Search->text(), "Casa");
        EXPECT_EQ(janela().Word_Search->selText(), "Casa");
        EXPECT_TRUE(janela().RadioIdentico->checked());
        EXPECT_TRUE(janela().B_Localiza->enabled());
        EXPECT_EQ(janela().ComboBox2->text(), "Iniciado");
        // "Casa" with the case kept starts one name, so the click confirms row 3 at once.
        f.clickControl(*janela().B_Localiza);
    });
    EXPECT_EQ(janela().Open(kEntidadesSearchWindowTest, 2, 2, 1, pgWordSearch, "").asString(),
              "Casa D'Oeste");
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        // In pgSingle mode the search bar is hidden, so the focus starts in the grid.
        EXPECT_FALSE(janela().Panel1->visible());
        EXPECT_FALSE(janela().B_Localiza->visible());
        EXPECT_EQ(f.focusedControl(), janela().DBGrid1);
        f.sendKey(ui::VK_F3); // no word search without the search bar
        EXPECT_EQ(codigos(), "");
        f.clickControl(*janela().B_OK); // confirming on no row
    });
    EXPECT_TRUE(janela().Open(kEntidadesSearchWindowTest + " WHERE 1 = 0", 1, 2, 3, pgSingle, "").isNull());
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

// Two rows for "FRIG" leave the focus in the text, ready to narrow the search; no row at all moves
// it to the grid. The "\n" in the typed text is the Enter key.
TEST_F(SearchWindow, EnterInTheSearchTextSearchesAndMovesToTheGridUnlessManyRowsCameBack) {
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        janela().Word_Search->setFocus();
        f.typeText("FRIG\n");
        EXPECT_EQ(codigos(), "2,5");
        EXPECT_EQ(f.focusedControl(), janela().Word_Search);
        janela().Word_Search->selectAll();
        f.typeText("nada disso\n");
        EXPECT_EQ(codigos(), "");
        EXPECT_EQ(f.focusedControl(), janela().DBGrid1);
        f.sendKey(ui::VK_ESCAPE);
    });
    EXPECT_TRUE(janela().Open(kEntidadesSearchWindowTest, 1, 2, 3, pgWordSearch, "").isNull());
    script.verifyDone();
}

TEST_F(SearchWindow, ErrorsReachTheCallerOnOpeningAndTheErrorWindowDuringASearch) {
    // A statement the database rejects and a return column 3 in a two-column query both throw out
    // of Open, and the query is left closed.
    EXPECT_THROW(janela().Open("SELECT NADA FROM NOVRA_VEN.INEXISTENTE", 1, 1, 3, pgWordSearch, ""),
                 rtl::DatabaseError);
    EXPECT_THROW(janela().Open(kEntidadesSearchWindowTest, 3, 1, 3, pgWordSearch, ""), rtl::Error);
    EXPECT_FALSE(janela().Query.Active());
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        janela().ComboBox1->setFocus();
        // The field name is looked up among the query's columns, so a text that contains quotes
        // and SQL is reported as an unknown field.
        janela().ComboBox1->setText("Nome\") OR (\"Código");
        procura(f, "x");
        EXPECT_NE(errors.find("Field 'Nome\") OR (\"Código' not found"), std::string::npos) << errors;
        // The window stays usable after the error: with a valid field and the equals operator, the
        // full name finds row 4 and confirms it.
        janela().ComboBox1->setText("Nome");
        janela().ComboBox2->selectItem(3);
        procura(f, "Mercado 100%");
    });
    EXPECT_EQ(janela().Open(kEntidadesSearchWindowTest, 1, 2, 3, pgWordSearch, "").asInteger(), 4);
    script.verifyDone();
}

TEST_F(SearchWindow, ThePurchaseTwinShowsItsRowsThroughAClientDataset) {
    // Set before the library is created, so that it is in place while the library starts up; the
    // override lasts until the end of the test.
    os::EnvOverride senha("ORVALIS_ROLE_PASSWORD", frametest::serverState().acceptedSecret);
    frame::CriaGlobalLibrary(app, file.path(), "NOVRA", "senha", "1");
    auto* xe = app.createForm(forms::F_PesquisaGlobalXE);
    script.window("TF_PesquisaGlobalXE", [&](TCustomForm& f) {
        EXPECT_EQ(coluna(*xe->ClientDataSet1, "Código"), "1,2,3,4,5");
        EXPECT_LT(xe->width(), janela().width());
        // One name contains "central" when case is ignored, so the twin confirms it at once like
        // the other window.
        procura(f, "central");
    });
    EXPECT_EQ(xe->Open(kEntidadesSearchWindowTest, 2, 2, 3, pgWordSearch, "").asString(), "Açougue Central");
    EXPECT_EQ(&xe->query.database(), &frame::DBXConnection());
    // The window goes before the library, because its query refers to the library's DBX
    // connection.
    frame::FreeGlobal(forms::F_PesquisaGlobalXE);
    frame::LiberaGlobalLibrary();
    script.verifyDone();
}

} // namespace
