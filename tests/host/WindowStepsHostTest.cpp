// orvalis-host in an open window as a person works in it: tabs pressed, controls a person cannot reach
// refused on their own line, the documented keys, and the window's description with its grid rows.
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
    std::string failure; // the failure line after "failure: line 4: "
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
    EXPECT_EQ(result.out,
              kOpened + "failure: line 4: " + GetParam().failure + "\nunload libOrvalisTeste.so\n");
}

INSTANTIATE_TEST_SUITE_P(
    Host, Unreachable,
    ::testing::Values(
        UnreachableCase{"DisabledButton", "press B_Bloqueado",
                        "press B_Bloqueado: TButton B_Bloqueado is disabled"},
        UnreachableCase{"HiddenEdit", "type EdtOculto \"x\"", "type: TEdit EdtOculto is hidden"},
        UnreachableCase{"ControlOnAnInactiveTab", "type EdtItem \"x\"",
                        "type: TEdit EdtItem is on the inactive tab TTabSheet TabItens"},
        UnreachableCase{"PressOnAnInactiveTabsControl", "press EdtItem",
                        "press EdtItem: TEdit EdtItem is on the inactive tab TTabSheet TabItens"}),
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

TEST_F(WindowStepsHost, TheDescriptionShowsTheGridsFirstRowsAndCountsTheRest) {
    const HostRun result = inWindow("describe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("    TTabSheet TabGeral \"Geral\"\n"
                              "      TDBGrid Grade row 1 of 8 column \"N\"\n"
                              "           [N] | TEXTO\n"
                              "        >  1 | linha 1\n"
                              "           2 | linha 2\n"
                              "           3 | linha 3\n"
                              "           4 | linha 4\n"
                              "           5 | linha 5\n"
                              "        (3 more rows)\n"
                              "    TTabSheet TabItens \"Itens\" [inactive tab]\n"),
              std::string::npos)
        << result.out;
}

// A clicked row becomes the grid's current one; a click on what is no grid fails on its line, and a row
// that is no number is bad input (nothing runs).
TEST_F(WindowStepsHost, ClickingAGridRowMakesItTheCurrentOne) {
    HostRun result = inWindow("click Grade 3\ndescribe\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("      TDBGrid Grade row 4 of 8 column \"N\" [focused]\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("        >  4 | linha 4\n"), std::string::npos) << result.out;
    result = inWindow("click Edit1 1\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("failure: line 4: click Edit1 1: TEdit Edit1 is no grid\n"), std::string::npos)
        << result.out;
    result = inWindow("click Grade x\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("\"x\" is no row or column number"), std::string::npos) << result.err;
}

} // namespace
