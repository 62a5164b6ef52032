// orvalis-host in an open window as a person works in it: tabs pressed, controls a person cannot reach
// and names the window lacks refused on their own line, the documented keys, the focus, the grids' rows
// as the description numbers them and clicks count them, and the file dialog's answers.
#include "tests/host/HostRunFixture.h"

namespace {

using hosttest::HostRun;

class WindowStepsHost : public hosttest::HostRunFixture {
protected:
    WindowStepsHost() : HostRunFixture("orvalis-window-steps-") {}
    // The test window open modeless, the steps, then closed.
    HostRun inWindow(const std::string& steps) {
        return runHost("load $LIB/libOrvalisTeste.so\nbind\ncall Ex_F_Teste 0 modeless\n" + steps +
                       "close\n");
    }
};

const std::string kOpened = "load libOrvalisTeste.so\nbind libOrvalisTeste.so: 4 hand-over rows\n"
                            "call Ex_F_Teste 0 modeless\nwindow TF_Teste F_Teste stays open\n";

// The sheet becomes the active one and the page control's change event runs (it writes the tab's
// caption into EdtItem); the sheet left is described as an inactive tab, apart from a hidden control.
TEST_F(WindowStepsHost, PressingATabSelectsItAndRunsTheTabsEvent) {
    const HostRun result = inWindow("press TabItens\ndescribe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("  TEdit EdtOculto \"\" [hidden]\n"
                              "  TPageControl Paginas active=TabItens\n"
                              "    TTabSheet TabGeral \"Geral\" [inactive tab]\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("    TTabSheet TabItens \"Itens\"\n      TEdit EdtItem \"aba Itens\"\n"),
              std::string::npos)
        << result.out;
}

struct UnreachableCase {
    const char* name;
    std::string step;
    std::string failure; // the failure line after "failure: "
};

void PrintTo(const UnreachableCase& c, std::ostream* os) {
    *os << c.name;
}

class Unreachable : public WindowStepsHost, public ::testing::WithParamInterface<UnreachableCase> {};

// The step fails on its own line with the reason; nothing it would have done happens, and the run
// stops there (the window's close never runs).
TEST_P(Unreachable, FailsOnItsLineWithTheReason) {
    const HostRun result = inWindow(GetParam().step + "\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, kOpened + "failure: " + GetParam().failure + "\nunload libOrvalisTeste.so\n");
}

INSTANTIATE_TEST_SUITE_P(
    Host, Unreachable,
    ::testing::Values(
        UnreachableCase{"DisabledButton", "press B_Bloqueado",
                        "line 4: press B_Bloqueado: TButton B_Bloqueado is disabled"},
        UnreachableCase{"HiddenEdit", "type EdtOculto \"x\"", "line 4: type: TEdit EdtOculto is hidden"},
        UnreachableCase{"ControlOnAnInactiveTab", "type EdtItem \"x\"",
                        "line 4: type: TEdit EdtItem is on the inactive tab TTabSheet TabItens"},
        UnreachableCase{"PressOnAnInactiveTabsControl", "press EdtItem",
                        "line 4: press EdtItem: TEdit EdtItem is on the inactive tab TTabSheet TabItens"},
        UnreachableCase{"FocusInAHiddenEdit", "focus EdtOculto",
                        "line 4: focus EdtOculto: TEdit EdtOculto is hidden"},
        UnreachableCase{"FocusInWhatTakesNone", "focus B_Sair",
                        "line 4: focus B_Sair: TSpeedButton B_Sair takes no focus"},
        UnreachableCase{"AMistypedName", "press B_Okk",
                        "line 4: press B_Okk: TF_Teste F_Teste has no component B_Okk; did you mean B_Ok?"},
        UnreachableCase{"ANameNearTwo", "type B_Er x",
                        "line 4: type: TF_Teste F_Teste has no component B_Er; did you mean B_Erro or B_Ok?"},
        UnreachableCase{"ANameNearNone", "press Xyzzy123",
                        "line 4: press Xyzzy123: TF_Teste F_Teste has no component Xyzzy123"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeysCase {
    const char* name;
    std::string keys; // steps after typing "abcd" into Edit1
    std::string text; // Edit1's text then
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

class Keys : public WindowStepsHost, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(Keys, EditTheTypedText) {
    const HostRun result = inWindow("type Edit1 abcd\n" + GetParam().keys + "describe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("  TEdit Edit1 \"" + GetParam().text + "\" [focused]\n"), std::string::npos)
        << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Host, Keys,
    ::testing::Values(KeysCase{"BackspaceAtTheEnd", "key BkSp\nkey BkSp\n", "ab"},
                      KeysCase{"DelAtHome", "key Home\nkey Del\n", "bcd"},
                      KeysCase{"EndAfterHome", "key Home\nkey End\ntype Edit1 e\n", "abcde"},
                      KeysCase{"CtrlASelectsForReplacing", "key Ctrl+A\ntype Edit1 novo\n", "novo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowStepsHost, TheDescriptionNumbersTheGridsFirstRowsAndCountsTheRest) {
    const HostRun result = inWindow("describe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("    TTabSheet TabGeral \"Geral\"\n"
                              "      TDBGrid Grade row 1 of 8 column \"N\"\n"
                              "              [N] | TEXTO\n"
                              "        0: >  1 | linha 1\n"
                              "        1:    2 | linha 2\n"
                              "        2:    3 | linha 3\n"
                              "        3:    4 | linha 4\n"
                              "        4:    5 | linha 5\n"
                              "        (3 more rows)\n"
                              "    TTabSheet TabItens \"Itens\" [inactive tab]\n"),
              std::string::npos)
        << result.out;
}

struct GridCase {
    const char* name;
    std::string steps;   // after the grids' tab is pressed, before a describe
    std::string listing; // the grid's rows as the description writes them
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class GridRows : public WindowStepsHost, public ::testing::WithParamInterface<GridCase> {};

// The description lists a grid's rows as a click counts them: group rows with their state, data rows,
// and the detail rows of an expanded master. A click on a group row opens or closes it, as do expand
// and collapse on a group or a master row; a click on a data row makes it the current one.
TEST_P(GridRows, AreListedAsClicksCountThem) {
    const HostRun result = inWindow("press TabGrades\n" + GetParam().steps + "describe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find(GetParam().listing), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Host, GridRows,
    ::testing::Values(
        GridCase{"GroupsStartCollapsed", "",
                 "      TcxGrid cxDocumentos DTVDocumentos row 1 of 3 column \"ID\" grouped by \"PASTA\"\n"
                 "              [ID] | NOME\n"
                 "        0:    + PASTA : CONTRATOS\n"
                 "        1:    + PASTA : NOTAS\n"
                 "      TcxGrid"},
        GridCase{"AClickOnAGroupRowOpensIt", "click cxDocumentos 1\n",
                 "      TcxGrid cxDocumentos DTVDocumentos row 1 of 3 column \"ID\" grouped by \"PASTA\" "
                 "[focused]\n"
                 "              [ID] | NOME\n"
                 "        0:    + PASTA : CONTRATOS\n"
                 "        1:    - PASTA : NOTAS\n"
                 "        2: >    1 | nota.pdf\n"
                 "      TcxGrid"},
        GridCase{"AClickOnARowUnderAGroupMakesItCurrent", "click cxDocumentos 0\nclick cxDocumentos 2 1\n",
                 "      TcxGrid cxDocumentos DTVDocumentos row 3 of 3 column \"NOME\" grouped by \"PASTA\" "
                 "[focused]\n"
                 "              ID | [NOME]\n"
                 "        0:    - PASTA : CONTRATOS\n"
                 "        1:      2 | contrato.pdf\n"
                 "        2: >    3 | aditivo.pdf\n"
                 "        3:    + PASTA : NOTAS\n"
                 "      TcxGrid"},
        GridCase{"ASecondClickClosesTheGroup", "click cxDocumentos 0\nclick cxDocumentos 0\n",
                 "        0:    + PASTA : CONTRATOS\n"
                 "        1:    + PASTA : NOTAS\n"},
        GridCase{"ExpandAndCollapseAGroup",
                 "expand cxDocumentos 1\nexpand cxDocumentos 0\ncollapse cxDocumentos 3\n",
                 "        0:    - PASTA : CONTRATOS\n"
                 "        1:      2 | contrato.pdf\n"
                 "        2:      3 | aditivo.pdf\n"
                 "        3:    + PASTA : NOTAS\n"},
        GridCase{"AnExpandedMasterShowsItsDetailRows", "expand cxInvoices 0\nclick cxInvoices 2\n",
                 "      TcxGrid cxInvoices DTVContainers row 2 of 3 column \"NUMERO\" [focused]\n"
                 "              [NUMERO]\n"
                 "        0:    INV-10\n"
                 "        1:      MSKU1\n"
                 "        2: >    MSKU2\n"
                 "        3:    INV-20\n"},
        GridCase{"ACollapsedMasterHidesThem",
                 "expand cxInvoices 0\nexpand cxInvoices 3\ncollapse cxInvoices 0\n",
                 "        0: >  INV-10\n"
                 "        1:    INV-20\n"
                 "        2:      MSKU3\n"
                 "  TButton B_Arquivo"}),
    [](const auto& info) { return std::string(info.param.name); });

// A clicked row becomes the grid's current one; a click on what is no grid, past the grid's rows or
// past the columns it shows (a hidden one is not counted) fails on its line, and a row that is no
// number is bad input (nothing runs).
TEST_F(WindowStepsHost, ClickingAGridRowMakesItTheCurrentOne) {
    HostRun result = inWindow("click Grade 3\ndescribe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("      TDBGrid Grade row 4 of 8 column \"N\" [focused]\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("        3: >  4 | linha 4\n"), std::string::npos) << result.out;
    result = inWindow("click Grade x\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("\"x\" is no row or column number"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, Unreachable,
    ::testing::Values(
        UnreachableCase{"NoGrid", "click Edit1 1", "line 4: click Edit1 1: TEdit Edit1 is no grid"},
        UnreachableCase{"PastTheRows", "click Grade 8",
                        "line 4: click Grade 8: TDBGrid Grade has no row 8; its rows are 0 to 7"},
        UnreachableCase{
            "PastTheColumns", "click Grade 0 2",
            "line 4: click Grade 0 2: row 0 of TDBGrid Grade has no column 2; its columns are 0 to 1"},
        UnreachableCase{
            "OnAnInactiveTab", "click cxDocumentos 0",
            "line 4: click cxDocumentos 0: TcxGrid cxDocumentos is on the inactive tab TTabSheet TabGrades"},
        UnreachableCase{
            "PastTheViewRows", "press TabGrades\nclick cxDocumentos 2",
            "line 5: click cxDocumentos 2: TcxGrid cxDocumentos has no row 2; its rows are 0 to 1"},
        UnreachableCase{"PastADetailRowsColumns",
                        "press TabGrades\nexpand cxInvoices 1\nclick cxInvoices 2 1",
                        "line 6: click cxInvoices 2 1: row 2 of TcxGrid cxInvoices has no column 1; its "
                        "columns are 0 to 0"},
        UnreachableCase{
            "AGroupRowsColumn", "press TabGrades\nclick cxDocumentos 0 1",
            "line 5: click cxDocumentos 0 1: row 0 of TcxGrid cxDocumentos is a group row, which has no "
            "columns"},
        UnreachableCase{
            "ExpandingARowWithoutDetails", "press TabGrades\nexpand cxInvoices 0\nexpand cxInvoices 1",
            "line 6: expand cxInvoices 1: row 1 of TcxGrid cxInvoices is neither a group row nor a master "
            "row"},
        UnreachableCase{"ExpandingAPlainGrid", "expand Grade 0",
                        "line 4: expand Grade 0: TDBGrid Grade has no group or master rows"}),
    [](const auto& info) { return std::string(info.param.name); });

// Focus puts the focus in the control as a click into it does, typing nothing: the keys then go to it.
TEST_F(WindowStepsHost, FocusPutsTheFocusInTheControl) {
    const HostRun result = inWindow("type Edit1 abc\nclick Grade 1\nfocus Edit1\nkey BkSp\ndescribe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("  TEdit Edit1 \"\" [focused]\n"), std::string::npos) << result.out;
}

struct DialogCase {
    const char* name;
    std::string steps; // after the window opens, before its close
    std::string out;   // what the host writes after the window opened ($OUT the test's folder)
    int status = 0;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class FileDialogs : public WindowStepsHost, public ::testing::WithParamInterface<DialogCase> {};

// A file dialog takes the next step: choose names a file (a relative path from the current folder);
// answer Cancel cancels it; anything else fails.
TEST_P(FileDialogs, AreAnsweredByTheNextStep) {
    const HostRun result = inWindow(GetParam().steps);
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    EXPECT_EQ(result.out,
              kOpened + hosttest::replaced(GetParam().out, "$OUT", folder) + "unload libOrvalisTeste.so\n");
}

INSTANTIATE_TEST_SUITE_P(
    Host, FileDialogs,
    ::testing::Values(
        DialogCase{"AFileChosen", "press B_Arquivo\nchoose $OUT/anexo.txt\n",
                   "file dialog \"Abrir arquivo\" -> $OUT/anexo.txt\n"},
        DialogCase{"ARelativePathThenACancel",
                   "press B_Arquivo\nchoose anexo.txt\npress B_Arquivo\nanswer Cancel\n",
                   "file dialog \"Abrir arquivo\" -> anexo.txt\nfile dialog \"Abrir arquivo\" -> Cancel\n"},
        DialogCase{
            "NoAnswer", "press B_Arquivo\nanswer OK\n",
            "failure: unexpected file dialog \"Abrir arquivo\" (answered by choose PATH or answer Cancel); "
            "the script goes on with line 5: answer OK\n",
            1},
        DialogCase{"NoDialog", "choose $OUT/anexo.txt\n",
                   "failure: line 4: choose $OUT/anexo.txt: no file dialog is showing\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The window gets the chosen file's full name, that of a file that is not there too (as a person may
// type one; the window answers it), and nothing when the dialog is cancelled.
TEST_F(WindowStepsHost, TheWindowGetsTheChosenFileInFull) {
    const struct {
        std::string steps;
        std::string edit1;
    } cases[] = {
        {"press B_Arquivo\nchoose anexo.txt\n", folder + "/anexo.txt"},
        {"press B_Arquivo\nchoose ./nada/../outro.txt\n", folder + "/outro.txt"},
        {"press B_Arquivo\nanswer Cancel\n", "(nenhum)"},
    };
    for (const auto& c : cases) {
        const HostRun result = inWindow(c.steps + "describe\n");
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        EXPECT_NE(result.out.find("  TEdit Edit1 \"" + c.edit1 + "\"\n"), std::string::npos) << result.out;
    }
}

} // namespace
