// The multi-selection search window on a table of ports: what each statement shows, the values
// returned, the word search under the situation filter, the selection buttons, one row confirming at
// once, errors inside Open, the situation box and the cursor, and the rows' colours.
#include "reports/dispatcher/C_PesquisaGlobal5Report.h"

#include "platform/rtl/TextEdit.h"
#include "platform/ui/Screen.h"
#include "tests/frame/FrameDatabase.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using dispatcher::TF_PesquisaGlobal5Report;
using ui::TCustomForm;

// Without the selection flag; the active flag found in the text.
const std::string kPortos =
    "SELECT CODIGO_PORTO \"Código\", DESCRICAO \"Descrição\", PAIS \"País\", ATIVO FROM NOVRA_VEN.PORTO";
// The flag column SEL comes first and holds 0, so rows start unmarked. It becomes the grid's check
// column and is not counted when a result column is chosen by number.
const std::string kMultipla = "SELECT 0 SEL, CODIGO_PORTO \"Código\", DESCRICAO \"Descrição\", ATIVO FROM "
                              "NOVRA_VEN.PORTO";
// Without an active flag the window has nothing to filter by, so all five ports are listed and the
// situation panel stays hidden.
const std::string kSemSituacao =
    "SELECT CODIGO_PORTO \"Código\", DESCRICAO \"Descrição\" FROM NOVRA_VEN.PORTO";

// Drives the real window against a small table. A test first queues with script.window what is to
// be done inside the window, then calls abre, which returns once the window has closed; queued
// after that call, the steps would come too late. verifyDone then checks that nothing queued was
// left over.
class MultiSelectionSearch : public frametest::FrameFixture {
protected:
    // Ports 1, 2 and 4 are active, 3 and 5 are not, so the default filter lists "1,2,4". The names
    // are picked for the searches: one holds a quote, written doubled in SQL, and one starts with
    // a small letter.
    MultiSelectionSearch() {
        exec("CREATE TABLE NOVRA_VEN.PORTO (CODIGO_PORTO NUMBER(6) NOT NULL, DESCRICAO VARCHAR2(60), "
             "PAIS VARCHAR2(2), ATIVO NUMBER(1))");
        for (const char* valores :
             {"1, 'Santos', 'BR', 1", "2, 'Paranaguá', 'BR', 1", "3, 'Porto D''Ouro', 'PT', 0",
              "4, 'Montevidéu', 'UY', 1", "5, 'porto alegre', 'BR', 0"})
            exec(std::string("INSERT INTO NOVRA_VEN.PORTO VALUES (") + valores + ")");
        // The form is created once per test and used again by each Open, which is why the tests
        // check that its parameters are reset after each call.
        app.createForm(dispatcher::F_PesquisaGlobal5Report);
    }
    ~MultiSelectionSearch() override { frame::FreeGlobal(dispatcher::F_PesquisaGlobal5Report); }

    // Valid between the constructor and the destructor, since the global form is created and freed
    // there.
    TF_PesquisaGlobal5Report& janela() { return *dispatcher::F_PesquisaGlobal5Report; }
    ui::TcxGridDBTableView& vista() { return *janela().cxGrid1DBTableView1; }

    // Opens the search and gives the answer as text: "~" when no list came back and "[]" for a
    // list without entries, two results a caller must tell apart. It does not touch
    // nomeCampoAtivo, so a test that needs that sets it beforehand. The returned list is owned
    // here and freed on return.
    std::string abre(const std::string& sql, bool multipla = false, int resultado = 1) {
        janela().parametrosPesquisa.Sql = sql;
        janela().parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        janela().parametrosPesquisa.ResultField = resultado;
        const std::unique_ptr<data::TStringList> lista = janela().Open();
        if (!lista) return "~";
        std::string texto;
        for (const std::string& linha : lista->lines())
            texto += (texto.empty() ? "" : ",") + linha;
        return "[" + texto + "]";
    }
    // The grid's cells of one column over every row, ',' between them; the cursor does not move.
    std::string celulas(int coluna) {
        std::string texto;
        for (int row = 0; row < vista().core().rowCount(); ++row)
            texto += (row ? "," : "") + vista().core().cellText(row, coluna);
        return texto;
    }
    // The "Código" column, the grid's second with or without the check column.
    std::string codigos() { return celulas(1); }
    std::string marcas() {
        // The check cells read "[x]" and "[ ]"; each is replaced by one digit, so "[x],[ ]"
        // becomes "1,0". The replacement no longer holds the pattern, so the inner loop ends.
        std::string texto = celulas(0);
        for (const auto& [de, para] : {std::pair{"[x]", "1"}, std::pair{"[ ]", "0"}})
            for (std::size_t at; (at = texto.find(de)) != std::string::npos;)
                texto.replace(at, 3, para);
        return texto;
    }
    // Types the search text (replacing what is there) and presses F3.
    void procura(TCustomForm& f, const std::string& texto) {
        // Focus and selection come first, so that the typed text replaces the old text and is not
        // added to it.
        janela().Word_Search->setFocus();
        janela().Word_Search->selectAll();
        // Typing an empty string would leave the old text in place; a backspace deletes the
        // selection instead.
        f.typeText(texto.empty() ? "\b" : texto);
        f.sendKey(ui::VK_F3);
    }
    // Checks that Open has put its parameters back to their defaults, so one caller's settings
    // can't reach the next.
    void esperaParametrosLimpos() {
        const dispatcher::TParametrosPesquisa& p = janela().parametrosPesquisa;
        EXPECT_EQ(p.Sql, "");
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
        EXPECT_EQ(p.nomeCampoAtivo, "");
        // Packs three defaults, 1, 2 and 3, into the number 123; a result column left at 2 would
        // give 223. Counted from 1, the 2 and the 3 match the "Descrição" and "Contendo" the
        // window opens with.
        EXPECT_EQ(p.ResultField.asInteger() * 100 + p.DefaultField.asInteger() * 10 +
                      p.DefaultOperator.asInteger(),
                  123);
    }
};

// Checks what the window works out from the statement's text and columns before the user does
// anything. The flag columns SEL and the active one must not be offered as search fields.
TEST_F(MultiSelectionSearch, EachStatementShowsItsColumnsFilterAndSelectionBar) {
    struct Case {
        const char* name;
        std::string sql;
        bool multipla;
        std::string ativo; // set by the caller
        bool filtro;
        std::vector<std::string> campos;
        std::string cabecalho;  // the grid's first line
        std::string campoAtivo; // grdAtivo's field
        std::string codigos;    // rows the show-time search lists
        bool larguraAutomatica;
    };
    // In the last case the statement has no column called ATIVO, so the filter works because the
    // caller names EM_USO. The case with five selected columns is the one where the widths are
    // fitted to the contents and not shared out.
    const std::vector<Case> cases = {
        {"ActiveFlagFoundInTheText",
         kPortos,
         false,
         "",
         true,
         {"Código", "Descrição", "País"},
         "   [Código] | Descrição | País",
         "ATIVO",
         "1,2,4",
         true},
        {"MultiSelectionWithThreeNamesSharesTheWidth",
         kMultipla,
         true,
         "",
         true,
         {"Código", "Descrição"},
         "    | [Código] | Descrição",
         "ATIVO",
         "1,2,4",
         true},
        {"FourNamesFitTheColumns",
         "SELECT 0 SEL, CODIGO_PORTO \"Código\", DESCRICAO \"Descrição\", PAIS \"País\", ATIVO FROM "
         "NOVRA_VEN.PORTO WHERE PAIS = 'BR'",
         true,
         "",
         true,
         {"Código", "Descrição", "País"},
         "    | [Código] | Descrição | País",
         "ATIVO",
         "1,2",
         false},
        {"NoActiveFlag",
         kSemSituacao,
         false,
         "",
         false,
         {"Código", "Descrição"},
         "   [Código] | Descrição",
         "",
         "1,2,3,4,5",
         true},
        {"TheCallersActiveColumnWins",
         "SELECT CODIGO_PORTO \"Código\", DESCRICAO \"Descrição\", ATIVO EM_USO FROM NOVRA_VEN.PORTO",
         false,
         "EM_USO",
         true,
         {"Código", "Descrição"},
         "   [Código] | Descrição",
         "EM_USO",
         "1,2,4",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before abre, which leaves this parameter alone. Open resets it, so it must be given
        // again for each case.
        janela().parametrosPesquisa.nomeCampoAtivo = c.ativo;
        // The checks run while Open is still waiting. The lambda captures by reference, which is
        // sound because the window closes within the same pass of the loop.
        script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) {
            EXPECT_EQ(janela().pnlAtivo->visible(), c.filtro);
            EXPECT_TRUE(janela().chkAtivos->checked());
            EXPECT_FALSE(janela().chkInativos->checked());
            EXPECT_EQ(janela().pnlMultiplasSelecao->visible(), c.multipla);
            EXPECT_EQ(janela().grdColunSelecionado->visible(), c.multipla);
            EXPECT_EQ(janela().ComboBox1->items(), c.campos);
            EXPECT_EQ(janela().ComboBox1->text(), "Descrição");
            EXPECT_EQ(janela().ComboBox2->text(), "Contendo");
            EXPECT_EQ(f.focusedControl(), janela().Word_Search);
            const std::string grade = vista().describe();
            EXPECT_EQ(grade.substr(0, grade.find('\n')), c.cabecalho);
            EXPECT_EQ(janela().grdAtivo->fieldName(), c.campoAtivo);
            EXPECT_FALSE(janela().grdAtivo->visible());
            EXPECT_EQ(codigos(), c.codigos);
            EXPECT_EQ(vista().optionsView().columnAutoWidth, c.larguraAutomatica);
            // With automatic width the shown columns together fill the grid exactly. In the fitted
            // case index 2 is "Descrição", behind the check column and "Código".
            const std::vector<int> larguras = vista().shownWidths();
            int total = 0;
            for (int largura : larguras)
                total += largura;
            if (c.larguraAutomatica)
                EXPECT_EQ(total, janela().cxGrid1->width());
            else // fitted to "porto alegre", 12 characters, fetched before the show-time search
                EXPECT_EQ(larguras[2], 12 * ui::GridColumn::charWidth + ui::GridColumn::margin);
            f.sendKey(ui::VK_ESCAPE);
        });
        EXPECT_EQ(abre(c.sql, c.multipla), "~");
        esperaParametrosLimpos();
        // A closed query after Open means that the hidden form holds no result between two uses.
        EXPECT_FALSE(janela().Query.Active());
    }
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

// Covers the ways to confirm and the list each one gives. Without multiple selection the current
// row is returned; with it, the marked rows.
TEST_F(MultiSelectionSearch, OkReturnsTheCurrentRowOrTheMarkedRowsAsTexts) {
    using Acao = std::function<void(TF_PesquisaGlobal5Report&, TCustomForm&)>;
    struct Case {
        const char* name;
        bool multipla;
        int resultado;
        Acao acao;
        std::string esperado; // "~": none
    };
    // Rows and columns in clickCell count from 0 within the filtered list 1, 2, 4, so row 2 is
    // port 4. The result column counts from 1 and skips SEL, so 2 means "Descrição" in both
    // statements.
    const std::vector<Case> cases = {
        {"EnterTakesTheCurrentRow", false, 2,
         [](TF_PesquisaGlobal5Report& j, TCustomForm& f) {
             j.cxGrid1->clickCell(2, 1);
             f.sendKey(ui::VK_RETURN);
         },
         "[Montevidéu]"},
        {"DoubleClickConfirms", false, 1,
         [](TF_PesquisaGlobal5Report& j, TCustomForm&) {
             j.cxGrid1->clickCell(1, 1);
             j.cxGrid1->doubleClick();
         },
         "[2]"},
        {"MarkedRowsInQueryOrder", true, 2,
         [](TF_PesquisaGlobal5Report& j, TCustomForm& f) {
             // The rows are marked from the bottom up, while the expected list has Santos first:
             // the result follows the query's order, not the order of the clicks.
             j.cxGrid1->clickCell(2, 0);
             j.cxGrid1->clickCell(0, 0);
             f.clickControl(*j.B_OK);
         },
         "[Santos,Montevidéu]"},
        {"ADoubleClickMarksItsRowToo", true, 1,
         [](TF_PesquisaGlobal5Report& j, TCustomForm&) {
             // Row 0 is marked by its check cell and row 2 by the double-click alone, so a result
             // of both shows that confirming this way adds a row and does not replace the marks.
             j.cxGrid1->clickCell(0, 0);
             j.cxGrid1->clickCell(2, 1);
             j.cxGrid1->doubleClick();
         },
         "[1,4]"},
        {"ASecondClickOrSpaceUnmarks", true, 1,
         [](TF_PesquisaGlobal5Report& j, TCustomForm& f) {
             // Row 0 is marked and unmarked by two clicks, row 1 by a click and the space bar,
             // which leaves row 2.
             j.cxGrid1->clickCell(0, 0);
             j.cxGrid1->clickCell(0, 0);
             j.cxGrid1->clickCell(1, 0);
             f.typeText(" ");
             j.cxGrid1->clickCell(2, 0);
             f.clickControl(*j.B_OK);
         },
         "[4]"},
        {"NothingMarkedGivesAnEmptyList", true, 1,
         [](TF_PesquisaGlobal5Report& j, TCustomForm& f) { f.clickControl(*j.B_OK); }, "[]"},
        {"CancelGivesNone", true, 1,
         [](TF_PesquisaGlobal5Report& j, TCustomForm& f) {
             j.cxGrid1->clickCell(0, 0);
             // Escape is sent twice here, after a click on a check cell; elsewhere in these tests
             // one closes the window when no check cell was clicked.
             f.sendKey(ui::VK_ESCAPE);
             f.sendKey(ui::VK_ESCAPE);
         },
         "~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) { c.acao(janela(), f); });
        EXPECT_EQ(abre(c.multipla ? kMultipla : kPortos, c.multipla, c.resultado), c.esperado);
        esperaParametrosLimpos();
        EXPECT_FALSE(janela().Query.Active());
    }
    script.verifyDone();
    EXPECT_EQ(errors, "");
    // The three active ports are still there: confirming with marked rows writes nothing to the
    // table.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA_VEN.PORTO WHERE ATIVO = 1"), "3");
}

// Each case sets the letter-case button, field, operator and situation boxes, then searches. One
// row found closes the window by itself, so the steps and the expected result differ between one
// row and several.
TEST_F(MultiSelectionSearch, TheWordSearchBindsTheTextUnderEachCaseOperatorAndSituation) {
    struct Case {
        const char* name;
        // A pointer to the form's member, since the table of cases names a button and not a
        // particular form object.
        ui::TRadioButton* TF_PesquisaGlobal5Report::*caixa;
        const char* campo;
        int operador; // 0-based in the operator list
        std::string texto;
        bool ativos;
        bool inativos;
        std::string encontrados; // "Código" of the rows found; a single one is returned at once
    };
    using J = TF_PesquisaGlobal5Report;
    // The blanks around "an" are trimmed, or it would not match "Santos". "Alegre" finds nothing
    // because the text is compared as typed and the port is "porto alegre". Finding port 3 by
    // "D'O" shows that a quote in the text does no harm to the statement.
    const std::vector<Case> cases = {
        {"ContendoUpperTrimsActiveOnly", &J::RadioMaiuscula, "Descrição", 2, "  an ", true, false, "1,2"},
        {"BothSituationsListEveryRow", &J::RadioMaiuscula, "Descrição", 2, "porto", true, true, "3,5"},
        {"InactiveOnly", &J::RadioMaiuscula, "País", 3, "br", false, true, "5"},
        {"AQuoteFindsItself", &J::RadioIdentico, "Descrição", 2, "D'O", true, true, "3"},
        {"IniciadoMinusculas", &J::RadioMinuscula, "Descrição", 0, "pOrTo", true, true, "3,5"},
        {"FinalizadoIdenticoKeepsTheCase", &J::RadioIdentico, "Descrição", 1, "Alegre", true, true, ""},
        {"GreaterOnANumberColumn", &J::RadioIdentico, "Código", 6, "3", true, false, "4"},
        {"DifferentOnText", &J::RadioIdentico, "País", 8, "BR", true, true, "3,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No row found does not count as one row: the window stays open then and has to be closed
        // by Escape.
        const bool umaLinha = !c.encontrados.empty() && c.encontrados.find(',') == std::string::npos;
        script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) {
            // The text is emptied first because the boxes below run searches; an old text that
            // left a single row could close the window before the case's own text is typed.
            janela().Word_Search->setText("");
            (janela().*c.caixa)->setChecked(true);
            janela().ComboBox1->setText(c.campo);
            janela().ComboBox2->selectItem(c.operador);
            // Each box set runs the search; the one checked goes first so that one always is.
            janela().chkInativos->setChecked(c.inativos || !c.ativos);
            janela().chkAtivos->setChecked(c.ativos);
            janela().chkInativos->setChecked(c.inativos);
            procura(f, c.texto);
            // The window has already confirmed here, so no Escape may follow.
            if (umaLinha) return;
            EXPECT_EQ(codigos(), c.encontrados);
            f.sendKey(ui::VK_ESCAPE);
        });
        EXPECT_EQ(abre(kPortos), umaLinha ? "[" + c.encontrados + "]" : "~");
        // The text must not appear in the statement, since it is passed as a parameter. The query
        // is closed by now, but its SQL still holds the last search.
        EXPECT_EQ(janela().Query.SQL().Text().find(rtl::Trim(c.texto)), std::string::npos);
    }
    script.verifyDone();
    EXPECT_EQ(errors, "");
    // The last case had both situations chosen, so no ATIVO line was added, and "Identico" leaves
    // the column without Upper.
    EXPECT_EQ(janela().Query.SQL().Text(),
              "SELECT T.*  FROM (\n" + kPortos +
                  "\n) T \n/* Clausula WHERE */\nWHERE \"País\" <> :PESQUISA\n/* Clausula ORDER BY */\n");
}

// The order marker is just an SQL comment, so the " AND ATIVO" line after it still continues the
// WHERE clause. It would stop doing so if a real ORDER BY were put before it.
TEST_F(MultiSelectionSearch, TheSituationLineFollowsTheOrderMarker) {
    script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) {
        EXPECT_EQ(janela().Query.SQL().Text(),
                  "SELECT T.*  FROM (\n" + kMultipla +
                      "\n) T \n/* Clausula WHERE */\nWHERE Upper(\"Descrição\") LIKE :PESQUISA\n"
                      "/* Clausula ORDER BY */\n AND ATIVO = 1 \n");
        // An empty search text becomes "%" on both sides of nothing, which matches any description
        // that is not null.
        EXPECT_EQ(janela().Query.ParamByName("PESQUISA").Value().asString(), "%%");
        // Choosing both situations drops the last line altogether. The inactive box is ticked
        // before the active one is cleared, so one stays chosen throughout.
        f.clickControl(*janela().chkInativos);
        EXPECT_EQ(janela().Query.SQL()[janela().Query.SQL().Count() - 1], "/* Clausula ORDER BY */");
        f.clickControl(*janela().chkAtivos);
        EXPECT_EQ(janela().Query.SQL()[janela().Query.SQL().Count() - 1], " AND ATIVO = 0 ");
        EXPECT_EQ(codigos(), "3,5");
        f.sendKey(ui::VK_ESCAPE);
    });
    EXPECT_EQ(abre(kMultipla, true), "~");
    script.verifyDone();
}

// The marks are cached changes to the query's rows. The buttons go over all rows, yet must leave
// the user on the row where they were.
TEST_F(MultiSelectionSearch, SelectionButtonsMarkEveryRowInTheCacheAndKeepTheCurrentRow) {
    script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) {
        // Puts the current row at the end, so a button that stopped on the first row would be
        // noticed.
        janela().cxGrid1->clickCell(2, 1);
        f.clickControl(*janela().B_SelecionarTodos);
        EXPECT_EQ(marcas(), "1,1,1");
        EXPECT_EQ(vista().focusedRecordIndex(), 2);
        EXPECT_TRUE(janela().Query.UpdatesPending());
        // A click on a marked cell clears it and also makes row 0 current, which is the row
        // expected after the inversion.
        janela().cxGrid1->clickCell(0, 0);
        EXPECT_EQ(marcas(), "0,1,1");
        f.clickControl(*janela().B_InverterSelecao);
        EXPECT_EQ(marcas(), "1,0,0");
        EXPECT_EQ(vista().focusedRecordIndex(), 0);
        f.clickControl(*janela().B_DesmarcarTodos);
        EXPECT_EQ(marcas(), "0,0,0");
        // From no marks the inversion gives "1,1,1", and the click takes the middle one away.
        f.clickControl(*janela().B_InverterSelecao);
        janela().cxGrid1->clickCell(1, 0);
        EXPECT_EQ(marcas(), "1,0,1");
        janela().ComboBox2->selectItem(3);
        // A search without a result leaves the window open, so the button can be tried on an empty
        // list.
        procura(f, "nada");
        f.clickControl(*janela().B_SelecionarTodos); // no row: nothing to mark
        EXPECT_EQ(marcas(), "");
        janela().ComboBox2->selectItem(2);
        procura(f, "");
        EXPECT_EQ(marcas(), "0,0,0"); // a search reads the rows again: the marks were never stored
        // Marks made after a new search count as usual: all three are set, row 1 is cleared, and
        // OK returns the other two.
        f.clickControl(*janela().B_InverterSelecao);
        janela().cxGrid1->clickCell(1, 0);
        f.clickControl(*janela().B_OK);
    });
    EXPECT_EQ(abre(kMultipla, true, 2), "[Santos,Montevidéu]");
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

// No steps are queued, so the window has to close by itself. In the multiple case the single row
// is returned although it is not marked. In the last case the statement finds ports 1 and 3, but 3
// is inactive, so the filter brings it down to one.
TEST_F(MultiSelectionSearch, OneRowFoundAsTheWindowShowsConfirmsAtOnce) {
    struct Case {
        const char* name;
        std::string sql;
        bool multipla;
        std::string esperado;
    };
    const std::vector<Case> cases = {
        {"Single", kPortos + " WHERE CODIGO_PORTO = 4", false, "[4]"},
        {"MultiSelectionUnmarked", kMultipla + " WHERE CODIGO_PORTO = 4", true, "[4]"},
        {"TheSituationFilterCounts", kPortos + " WHERE PAIS = 'PT' OR CODIGO_PORTO = 1", false, "[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(abre(c.sql, c.multipla), c.esperado);
        esperaParametrosLimpos();
        // The log shows that the window did open and ended with result 1, the OK result.
        EXPECT_EQ(script.log().back(), "window TF_PesquisaGlobal5Report F_PesquisaGlobal5Report -> 1");
    }
    script.verifyDone();
}

// Whatever goes wrong inside Open, the caller gets no list and the parameters are reset as after a
// normal call.
TEST_F(MultiSelectionSearch, AnErrorInsideOpenResetsTheParametersAndReturnsNoneUnshown) {
    struct Case {
        const char* name;
        std::string sql;
        bool multipla;
        int resultado;
    };
    const std::string onzeColunas =
        "SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K FROM DUAL";
    // The failures come at different stages: running the statement, fitting eleven columns into
    // the grid, looking for the active flag, and reading the result. INATIVO_DESDE contains the
    // letters ATIVO without being that column. The last case finds one row, so it confirms at once
    // and then fails on column 9.
    const std::vector<Case> cases = {
        {"StatementFails", "SELECT NADA FROM NOVRA_VEN.INEXISTENTE", true, 1},
        {"MoreColumnsThanTheGrid", onzeColunas, false, 1},
        {"MoreColumnsThanTheGridWithTheCheckColumn", "SELECT 0 SEL, X.* FROM (" + onzeColunas + ") X", true,
         1},
        {"OnlyAColumnNamedLikeAtivo",
         "SELECT CODIGO_PORTO \"Código\", DESCRICAO \"Descrição\", ATIVO INATIVO_DESDE FROM NOVRA_VEN.PORTO",
         true, 1},
        {"ResultColumnMissing", kPortos + " WHERE CODIGO_PORTO = 4", false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(abre(c.sql, c.multipla, c.resultado), "~");
        esperaParametrosLimpos();
    }
    script.verifyDone();
    EXPECT_EQ(errors, "");
    // Neither an error report nor a message box appears, so a caller can learn of the failure just
    // from the missing list.
    EXPECT_TRUE(script.boxes().empty());
}

TEST_F(MultiSelectionSearch, NoSituationChosenAsksForOneAndTheCursorComesBackAfterAFailedSearch) {
    std::string cursores;
    // Listens to cursor changes on the global screen object. The destructor removes the handler,
    // which refers to a local string and must not outlive this test.
    struct Ouve {
        explicit Ouve(std::string& log) {
            ui::Screen().OnCursorChange = [&log](ui::TCursor cursor) {
                log += cursor == ui::TCursor::crSQLWait ? "SQLWait;" : "Default;";
            };
        }
        ~Ouve() { ui::Screen().OnCursorChange = nullptr; }
    } ouve(cursores);
    script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) {
        // Showing the window has already run a search and changed the cursor; those entries are
        // dropped.
        cursores.clear();
        // Clearing the one ticked box leaves no situation chosen. The message queued below the
        // window's steps is answered during this click, and the old rows stay.
        f.clickControl(*janela().chkAtivos);
        EXPECT_EQ(codigos(), "1,2,4"); // no search ran
        EXPECT_EQ(cursores, "");
        // No column has this name, so the next search fails after the wait cursor is set. The log
        // must still end in "Default;", and the window stays usable.
        janela().ComboBox1->setText("Descrição\" OR \"País");
        f.clickControl(*janela().chkInativos);
        EXPECT_NE(errors.find("Field 'Descrição\" OR \"País' not found"), std::string::npos) << errors;
        EXPECT_EQ(cursores, "SQLWait;Default;");
        EXPECT_EQ(ui::Screen().cursor(), ui::TCursor::crDefault);
        f.sendKey(ui::VK_ESCAPE);
    });
    script.box(ui::BoxKind::Information, "Informe uma das situações \"Ativo\" ou \"Inativo\" !", ui::mrOk);
    EXPECT_EQ(abre(kPortos), "~");
    script.verifyDone();
}

// The selected row's colours win over the others. Red depends on the active flag, so it can appear
// just where the statement has one.
TEST_F(MultiSelectionSearch, InactiveRowsAreRedAndTheSelectedRowWhiteOnDarkBlue) {
    const ui::TcxCellStyle selecionada{ui::rgb(10, 36, 106), ui::clWhite};
    const ui::TcxCellStyle preta{ui::clWindow, ui::clBlack};
    const ui::TcxCellStyle vermelha{ui::clWindow, ui::clRed};
    script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) {
        // Inactive ports have to be listed before their colour can be checked; the default filter
        // hides them.
        f.clickControl(*janela().chkInativos);
        EXPECT_EQ(codigos(), "1,2,3,4,5");
        janela().cxGrid1->clickCell(1, 2);
        const std::vector<ui::TcxCellStyle> esperadas = {preta, selecionada, vermelha, preta, vermelha};
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(vista().cellStyle(row, 2), esperadas[static_cast<std::size_t>(row)]) << row;
        f.sendKey(ui::VK_ESCAPE);
    });
    EXPECT_EQ(abre(kPortos), "~");
    // The second window has no active flag. Its row 2 is again port 3, red in the first window,
    // and here it is black.
    script.window("TF_PesquisaGlobal5Report", [&](TCustomForm& f) {
        EXPECT_EQ(vista().cellStyle(0, 1), selecionada);
        EXPECT_EQ(vista().cellStyle(2, 1), preta); // no filter shown: inactive rows are black too
        f.sendKey(ui::VK_ESCAPE);
    });
    EXPECT_EQ(abre(kSemSituacao), "~");
    script.verifyDone();
}

} // namespace
