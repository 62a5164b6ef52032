// orvalis-host driving the libraries by scripts on a demo database: binding, the window runner's clock
// check, modal and modeless runs, LibExit, the error window, and bad input that stops everything before
// anything is written.
#include "tests/host/HostRunFixture.h"

namespace {

using hosttest::HostRun;
using hosttest::kBuild;
using hosttest::readFile;
using hosttest::replaced;

// googletest builds a new fixture object for every test, so a test starts with a freshly made demo
// database. The folder's name ends in the process id, for example orvalis-host-4242, and tests run
// one after another in one process use the same path again; that works because the destructor
// removes the folder before the next constructor fills it.
class HostScripts : public hosttest::HostRunFixture {
protected:
    HostScripts() : HostRunFixture("orvalis-host-") {}
    // An empty `on` picks the demo database. The script passes through runHost's replacement of
    // "$LIB" and "$OUT", so cases can be written without knowing the build folder or the process
    // id.
    HostRun run(const std::string& script, const std::string& on = {}) { return runHost(script, on); }
};

// `name` becomes the end of the googletest test name, so it may hold only letters, digits and
// underscores and must be unique within its suite. `status` is the host's exit status; cases that
// expect a complete run leave it out and get 0.
struct ScriptCase {
    const char* name;
    std::string script;
    std::string out; // the whole transcript ($OUT the test's folder)
    int status = 0;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ScriptCase. Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class Transcripts : public HostScripts, public ::testing::WithParamInterface<ScriptCase> {};

// The whole standard output is compared, so an extra line, a lost line or a changed order fails
// the case. The checks are EXPECTs, so that a wrong transcript still gets its exit status and
// standard error reported.
TEST_P(Transcripts, MatchWhole) {
    const HostRun result = run(GetParam().script);
    // The cases are built before a fixture exists, when the folder is not known yet; "$OUT" is
    // therefore filled in here. "$OUT/nada/leitor" becomes the path below this test's own folder,
    // as the host prints it.
    EXPECT_EQ(result.out, replaced(GetParam().out, "$OUT", folder));
    EXPECT_EQ(result.status, GetParam().status) << result.err;
}

const std::string kLoad = "load $LIB/libOrvalisTeste.so\n";
// The transcript shows the library's file name without its folder, so the expected text does not
// depend on where the build lies.
const std::string kLoaded = "load libOrvalisTeste.so\n";
// The call opens a message box, and the next script line has to answer it: a box that meets
// another line fails the run with status 1.
const std::string kState = "call Ex_Teste_Estado 0 0\nanswer OK\n";
// Builds what the transcript holds for kState. The answer line is not echoed by itself; it shows
// as "-> OK" at the end of the box's line. Only the box's text differs between cases.
std::string state(const std::string& text) {
    return "call Ex_Teste_Estado 0 0\nbox [Information] \"Estado\": " + text + " (OK*) -> OK\n";
}
// Expected at the end even where the script has no "unload" line, and also after a failure in the
// middle of a run: the host unloads what is still loaded.
const std::string kUnload = "unload libOrvalisTeste.so\n";
const std::string kWarning =
    "box [Warning] \"Warning\": Data/hora do servidor é muito diferente do computador local. "
    "(OK*) -> OK\n";

// A plain "bind" hands over 4 rows. PASSWORD adds a fifth, -LANGUAGE leaves 3, and "none" gives 0;
// taking away PASSWORD when it was not given changes nothing. A LANGUAGE that is no number still
// counts as a row, but the language stays 1. The clock limit is inclusive in both directions: 125
// and -125 open the modal window, 126 and -126 bring the warning instead, while a modeless call
// opens even at 500. Status 1 marks a script that was started and failed, such as one ending with
// a window open.
INSTANTIATE_TEST_SUITE_P(
    Host, Transcripts,
    ::testing::Values(
        ScriptCase{
            "BindTakesTheLanguageAndDeletesTheRows", kLoad + "bind LANGUAGE=2 PASSWORD=Segredo123\n" + kState,
            kLoaded + "bind libOrvalisTeste.so: 5 hand-over rows\n" +
                state("idioma 2; parâmetros: SERVER NAME, USER NAME, DEFAULT COMPANY, LANGUAGE, PASSWORD; "
                      "linhas de sessão: 0") +
                kUnload},
        ScriptCase{
            "ASecondBindReplacesTheParameters",
            kLoad + "bind LANGUAGE=3\nbind -LANGUAGE -PASSWORD\n" + kState,
            kLoaded +
                "bind libOrvalisTeste.so: 4 hand-over rows\nbind libOrvalisTeste.so: 3 hand-over rows\n" +
                state("idioma 1; parâmetros: SERVER NAME, USER NAME, DEFAULT COMPANY; linhas de sessão: 0") +
                kUnload},
        ScriptCase{"BindWithoutRows", kLoad + "bind none\n" + kState,
                   kLoaded + "bind libOrvalisTeste.so: 0 hand-over rows\n" +
                       state("idioma 1; parâmetros: ; linhas de sessão: 0") + kUnload},
        ScriptCase{
            "LanguageNotANumber", kLoad + "bind LANGUAGE=ingles\n" + kState,
            kLoaded + "bind libOrvalisTeste.so: 4 hand-over rows\n" +
                state("idioma 1; parâmetros: SERVER NAME, USER NAME, DEFAULT COMPANY, LANGUAGE; linhas de "
                      "sessão: 0") +
                kUnload},
        ScriptCase{
            "ClocksAnEighthApartOpenTheWindow",
            kLoad + "bind\ncall Ex_Teste_Relogio 0 125\ncall Ex_F_Teste 0 modal\npress B_Sair\n"
                    "call Ex_Teste_Relogio 0 -125\ncall Ex_F_Teste 0 modal\nkey Esc\n",
            kLoaded +
                "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_Teste_Relogio 0 125\n"
                "call Ex_F_Teste 0 modal\nwindow TF_Teste F_Teste opens\nwindow TF_Teste F_Teste "
                "closes: mrCancel\ncall Ex_Teste_Relogio 0 -125\ncall Ex_F_Teste 0 modal\nwindow TF_Teste "
                "F_Teste opens\nwindow TF_Teste F_Teste closes: mrCancel\n" +
                kUnload},
        ScriptCase{"ClocksFurtherApartWarnAndTheWindowIsNotShown",
                   kLoad + "bind\ncall Ex_Teste_Relogio 0 126\ncall Ex_F_Teste 0 modal\nanswer OK\n"
                           "call Ex_Teste_Relogio 0 -126\ncall Ex_F_Teste 0 true\nanswer OK\n",
                   kLoaded +
                       "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_Teste_Relogio 0 126\n"
                       "call Ex_F_Teste 0 modal\n" +
                       kWarning + "call Ex_Teste_Relogio 0 -126\ncall Ex_F_Teste 0 true\n" + kWarning +
                       kUnload},
        ScriptCase{"ModelessWindowsStayAndLibExitLeavesThemAlone",
                   kLoad +
                       "bind\ncall Ex_Teste_Relogio 0 500\ncall Ex_F_Teste 0 modeless\ncall Ex_F_Teste 0 0\n"
                       "call LibExit\ntype Edit1 \"ainda aberta\"\npress B_Sair\ntype Edit1 \"a primeira\"\n"
                       "press B_Erro\nanswer OK\nclose\n",
                   kLoaded +
                       "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_Teste_Relogio 0 500\n"
                       "call Ex_F_Teste 0 modeless\nwindow TF_Teste F_Teste stays open\ncall Ex_F_Teste 0 0\n"
                       "window TF_Teste F_Teste_1 stays open\ncall LibExit\nbox [Error] \"Orvalis\": "
                       "ORA-00001: unique "
                       "constraint (NOVRA_FIS.PK_EMPRESA) violated. (OK*) -> OK\n" +
                       kUnload},
        ScriptCase{
            "TheErrorWindowShowsTheDatabasesText",
            kLoad + "bind\ncall Ex_F_Teste 0 modeless\npress B_Erro\nkey Enter\nclose\n",
            kLoaded +
                "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_F_Teste 0 modeless\nwindow TF_Teste "
                "F_Teste stays open\nwindow TF_Erro F_Erro opens\nerror window: Já existe uma empresa com "
                "este "
                "código.\nwindow TF_Erro F_Erro closes: mrCancel\n" +
                kUnload},
        ScriptCase{"BothLibrariesBindAndGo",
                   "load $LIB/libOrvalis.so\nbind\nunload\nload $LIB/libOrvalis_2.so\nbind LANGUAGE=3\n",
                   "load libOrvalis.so\nbind libOrvalis.so: 4 hand-over rows\nunload libOrvalis.so\nload "
                   "libOrvalis_2.so\nbind libOrvalis_2.so: 4 hand-over rows\nunload libOrvalis_2.so\n"},
        ScriptCase{"AnUnansweredBoxFails", kLoad + "bind\ncall Ex_Teste_Estado 0 0\ndescribe\n",
                   kLoaded +
                       "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_Teste_Estado 0 0\nfailure: "
                       "unexpected message box: [Information] \"Estado\": idioma 1; parâmetros: SERVER NAME, "
                       "USER NAME, DEFAULT COMPANY, LANGUAGE; linhas de sessão: 0 (OK*); the script goes on "
                       "with line 4: describe\n" +
                       kUnload,
                   1},
        ScriptCase{"AReaderThatCannotBeLinkedFailsItsLine", "reader $OUT/nada/leitor\n" + kLoad + "bind\n",
                   "failure: line 1: reader $OUT/nada/leitor: the reader's device cannot be linked at "
                   "$OUT/nada/leitor: No such file or directory\n",
                   1},
        ScriptCase{"AModalRunClosesWithItsResultsName", kLoad + "bind\ncall Ex_F_Teste 0 modal\npress B_Ok\n",
                   kLoaded +
                       "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_F_Teste 0 modal\nwindow TF_Teste "
                       "F_Teste opens\nwindow TF_Teste F_Teste closes: mrOk\n" +
                       kUnload},
        ScriptCase{
            "AModelessWindowLeftOpenFails", kLoad + "bind\ncall Ex_F_Teste 0 modeless\n",
            kLoaded +
                "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_F_Teste 0 modeless\nwindow TF_Teste "
                "F_Teste stays open\nfailure: the script ends while the window TF_Teste F_Teste is open\n" +
                kUnload,
            1},
        ScriptCase{"AWindowLeftOpenFails", kLoad + "bind\ncall Ex_F_Teste 0 modal\ntype Edit1 \"x\"\n",
                   kLoaded +
                       "bind libOrvalisTeste.so: 4 hand-over rows\ncall Ex_F_Teste 0 modal\nwindow TF_Teste "
                       "F_Teste opens\nfailure: the script ends while the window TF_Teste F_Teste is open\n" +
                       kUnload,
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// Only two lines of the description are looked for, so other controls of the window can change
// without breaking this test.
TEST_F(HostScripts, TheWindowsDescriptionShowsTypedTextAndMasksNothingElse) {
    // The window is opened modeless and the script ends with "close", because a window still open
    // at the end would turn the status into 1. The typed text holds a non-ASCII letter, so its
    // bytes must come back unchanged.
    const HostRun result =
        run(kLoad + "bind\ncall Ex_F_Teste 0 modeless\ntype Edit1 \"olá\"\ndescribe\nclose\n");
    EXPECT_NE(result.out.find("TF_Teste F_Teste \"Teste\"\n"), std::string::npos) << result.out;
    // The line break directly after "[focused]" makes sure nothing more is written for the
    // control.
    EXPECT_NE(result.out.find("  TEdit Edit1 \"olá\" [focused]\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.status, 0);
}

// `name` follows the same rules as in ScriptCase. `message` is compared whole, so it must include
// the "orvalis-host: " prefix and the final line break.
struct BadCase {
    const char* name;
    std::string script;
    std::string message; // the whole standard error
    // Empty means the demo database, through the default of `run`; only a case about the database
    // itself needs to set it.
    std::string database = {};
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadInput : public HostScripts, public ::testing::WithParamInterface<BadCase> {};

// The database is in the rollback journal mode, which opening it for a run would change: a refused run
// leaves every byte as it was.
TEST_P(BadInput, StopsWithStatusTwoBeforeAnythingRunsOrIsWritten) {
    // Has to come before the bytes are read below, since switching the journal mode rewrites the
    // database file.
    useRollbackJournal();
    const std::string before = readFile(database);
    const HostRun result = run(GetParam().script, GetParam().database);
    // Status 2 means the input was refused before the run, in contrast to the 1 of a run that
    // began and then failed.
    EXPECT_EQ(result.status, 2);
    // Even the script's good first lines leave no echo: the script is checked to its end before
    // its first line is carried out.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, replaced(replaced(GetParam().message, "$OUT", folder), "$LIB", kBuild + "/lib"));
    // This also catches a mere opening by the host: converting the journal back would turn the
    // byte at offset 18 from 1 to 2. In the MissingDatabase case the file compared is the demo
    // database, which the host was not given.
    EXPECT_EQ(readFile(database), before);
}

// Each script would write the hand-over rows and open a window before its bad line.
const std::string kWould = kLoad + "bind PASSWORD=Segredo123\ncall Ex_F_Teste 0 modeless\n";

INSTANTIATE_TEST_SUITE_P(
    Host, BadInput,
    ::testing::Values(
        BadCase{"UnknownLine", kWould + "frob B_Sair\n",
                "orvalis-host: line 4: the host does not understand \"frob\"\n"},
        BadCase{"WrongWordCount", kWould + "type Edit1\n",
                "orvalis-host: line 4: write it as \"type NAME TEXT\"\n"},
        BadCase{"UnclosedQuote", kWould + "type Edit1 \"abc\n",
                "orvalis-host: line 4: a quoted text is not closed\n"},
        BadCase{"MissingLibrary", kWould + "load $LIB/libNada.so\n",
                "orvalis-host: line 4: the library " + kBuild + "/lib/libNada.so does not exist\n"},
        BadCase{"MissingExport", kWould + "call Ex_F_Nada 0 1\n",
                "orvalis-host: line 4: call Ex_F_Nada 0 1: the library libOrvalisTeste.so has no export "
                "Ex_F_Nada\n"},
        BadCase{"NoLibraryLoaded", "bind\n", "orvalis-host: line 1: bind: no library is loaded\n"},
        BadCase{"BadBindWordKeepsThePasswordOut", kLoad + "bind PASSWORD=Segredo123 Segredo456\n",
                "orvalis-host: line 2: bind: a bind value is written NAME=value, -NAME or none\n"},
        BadCase{"UnknownButton", kWould + "answer Talvez\n",
                "orvalis-host: line 4: answer Talvez: no message box has a button \"Talvez\"\n"},
        BadCase{"UnknownKey", kWould + "key Hiper\n",
                "orvalis-host: line 4: key Hiper: not a key the host knows\n"},
        BadCase{
            "NotAFlag", kWould + "call Ex_F_Teste 0 talvez\n",
            "orvalis-host: line 4: call Ex_F_Teste 0 talvez: Ex_F_Teste is reached as \"call Ex_F_Teste 0 "
            "modal|modeless\"\n"},
        BadCase{
            "AnAddressForTheUnusedArgument", kWould + "call Ex_F_Teste 4096 modal\n",
            "orvalis-host: line 4: call Ex_F_Teste 4096 modal: Ex_F_Teste is reached as \"call Ex_F_Teste 0 "
            "modal|modeless\"\n"},
        BadCase{"TooFewArguments", kWould + "call Ex_Teste_Relogio 0\n",
                "orvalis-host: line 4: call Ex_Teste_Relogio 0: Ex_Teste_Relogio is reached as \"call "
                "Ex_Teste_Relogio 0 N\"\n"},
        BadCase{"ArgumentsForLibExit", kWould + "call LibExit 1\n",
                "orvalis-host: line 4: call LibExit 1: LibExit is reached as \"call LibExit\"\n"},
        BadCase{"ASymbolOfADependency", kWould + "call abort\n",
                "orvalis-host: line 4: call abort: the library libOrvalisTeste.so has no export abort\n"},
        BadCase{"ExitOfTheCLibrary", kWould + "call exit 7\n",
                "orvalis-host: line 4: call exit 7: the library libOrvalisTeste.so has no export exit\n"},
        BadCase{
            "APrintExportTakesTheWindow", kWould + "call ex_ImpressaoGuiaTransitoFelsar 0\n",
            "orvalis-host: line 4: call ex_ImpressaoGuiaTransitoFelsar 0: ex_ImpressaoGuiaTransitoFelsar is "
            "reached as \"print ex_ImpressaoGuiaTransitoFelsar OUTBASE RDprint1 44x136\"\n"},
        BadCase{"TheConnectionGoesThroughBind", kWould + "call DBSync 0 0\n",
                "orvalis-host: line 4: call DBSync 0 0: DBSync is reached as \"bind\"\n"},
        BadCase{
            "TheApplicationIsTheHostsOwn", kWould + "call LibApplication\n",
            "orvalis-host: line 4: call LibApplication: LibApplication is reached as \"(the host's own)\"\n"},
        BadCase{
            "AWindowExportIsNotPrinted", kWould + "certificate 501\nprint Ex_F_Teste $OUT/x\n",
            "orvalis-host: line 5: print Ex_F_Teste $OUT/x: Ex_F_Teste is no print export; it is reached as "
            "\"call Ex_F_Teste 0 modal|modeless\"\n"},
        BadCase{
            "ALooseLayoutOnTheCertificateWindow",
            kWould + "certificate 501\nprint ex_impressao_certificado_sanitario_avulso_quandel $OUT/x\n",
            "orvalis-host: line 5: print ex_impressao_certificado_sanitario_avulso_quandel $OUT/x: "
            "ex_impressao_certificado_sanitario_avulso_quandel prints the loose-entry window (certificate "
            "avulsa), not the one built last\n"},
        BadCase{"ALibraryInNeitherFolder", kWould + "load libNada.so\n",
                "orvalis-host: line 4: load libNada.so: the library libNada.so is neither in $OUT nor in " +
                    kBuild + "/lib\n"},
        BadCase{"MissingDatabase", kWould,
                "orvalis-host: the database /nonexistent/orvalis.db does not exist\n",
                "/nonexistent/orvalis.db"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike MissingDatabase, the file exists here but does not begin with SQLite's header, which
// calls for a different message.
TEST_F(HostScripts, AFileThatIsNoDatabaseIsRefused) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the host starts.
    std::ofstream(folder + "/texto.db") << "not a database";
    // The lines of kWould are valid by themselves, so the refusal can only come from the file.
    const HostRun result = run(kWould, folder + "/texto.db");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "orvalis-host: the file " + folder + "/texto.db is not a database\n");
    EXPECT_EQ(readFile(folder + "/texto.db"), "not a database");
}

// Another program's database, in the rollback journal mode: refused as it is, its journal mode
// unchanged.
TEST_F(HostScripts, ADatabaseWithoutTheReferenceSchemaIsRefusedUntouched) {
    // Lies in the test's folder, so the fixture removes it with the rest.
    const std::string other = folder + "/outro.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // SQLite writes the file's header and pages only with the first change, so the table is what
    // makes this a real database file; its schema has nothing of the reference database.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (x); INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the bytes are read and the host runs, so that the host meets a file no other
    // connection holds.
    sqlite3_close(db);
    const std::string before = readFile(other);
    const HostRun result = run(kWould, other);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "orvalis-host: the database " + other +
                              " is no reference database (orvalis-db create makes one)\n");
    // The bytes must match, not just the table's row, because a changed journal mode would show
    // only in the header.
    EXPECT_EQ(readFile(other), before);
}

} // namespace
