// orvalis-host as a program: the exports it lists and calls, where `load` finds a library, the demo's
// scripts from any folder, and the command lines it refuses.
#include "host/PlugIn.h"
#include "tests/host/HostRunFixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

namespace {

using hosttest::HostRun;
using hosttest::kBuild;
using hosttest::kSource;
using hosttest::replaced;

class HostProgram : public hosttest::HostRunFixture {
protected:
    HostProgram() : HostRunFixture("orvalis-host-program-") {}
};

TEST_F(HostProgram, ListsWhatEachExportTakesAndThePageEachPrintNeeds) {
    const HostRun result = runProgram("--exports libOrvalis.so");
    EXPECT_EQ(result.status, 0) << result.err;
    for (const char* line :
         {"  bind ", "  call LibExit ", "  call Ex_F_ParametroExportacao 0 modal|modeless ",
          "  print ex_impressao_certificado_sanitario_drovan OUTBASE RDprint1 50x160 ",
          "  print ex_impressao_guia_transito_morvit OUTBASE RDprint2 66x136 "})
        EXPECT_NE(result.out.find(std::string("\n") + line), std::string::npos) << line << "\n" << result.out;
    EXPECT_EQ(result.out.find("Ex_F_RDavroSif"), std::string::npos) << "an export of the other library";
}

// The host calls only what it knows; every function a library exports is one of them, so that none is
// out of a script's reach, nor called with arguments the host made up.
TEST_F(HostProgram, KnowsEveryFunctionTheLibrariesExport) {
    for (const char* library : {"libOrvalis.so", "libOrvalis_2.so", "libOrvalisTeste.so"}) {
        SCOPED_TRACE(library);
        const std::string path = kBuild + "/lib/" + library;
        std::set<std::string> exported;
        FILE* nm = ::popen(("nm -D --defined-only " + path).c_str(), "r");
        ASSERT_NE(nm, nullptr);
        char line[1024];
        while (std::fgets(line, sizeof line, nm) != nullptr) {
            char type = 0;
            char name[900] = {};
            // The C entry points; the C++ symbols the toolchain leaves visible (inline functions,
            // templates) are no exports.
            if (std::sscanf(line, "%*s %c %899s", &type, name) == 2 && (type == 'T' || type == 'W') &&
                name[0] != '_')
                exported.insert(name);
        }
        ASSERT_EQ(::pclose(nm), 0);
        host::PlugIn plugIn(path);
        std::set<std::string> known;
        for (const host::ExportInfo& info : plugIn.exports())
            known.insert(std::string(info.name));
        plugIn.unload();
        EXPECT_EQ(exported, known);
    }
}

struct ProgramCase {
    const char* name;
    std::string arguments; // $DB the demo database, $OUT the test's folder, $SRC the project
    int status;
    std::string err; // the whole standard error
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.name;
}

class Programs : public HostProgram, public ::testing::WithParamInterface<ProgramCase> {
protected:
    std::string expand(const std::string& text) const {
        return replaced(replaced(replaced(replaced(text, "$DB", database), "$OUT", folder), "$SRC", kSource),
                        "$LIB", kBuild + "/lib");
    }
};

TEST_P(Programs, EndWithTheirStatusAndMessage) {
    std::ofstream(folder + "/load.host") << "load libOrvalisTeste.so\nbind\nunload\n";
    const HostRun result = runProgram(expand(GetParam().arguments));
    EXPECT_EQ(result.status, GetParam().status) << result.out;
    EXPECT_EQ(result.err, expand(GetParam().err));
}

INSTANTIATE_TEST_SUITE_P(
    Host, Programs,
    ::testing::Values(ProgramCase{"AScriptThatIsAFolder", "$DB $OUT", 2,
                                  "orvalis-host: the script $OUT is a folder, not a file\n"},
                      ProgramCase{"AMissingScript", "$DB $OUT/nada.host", 2,
                                  "orvalis-host: the script $OUT/nada.host cannot be read\n"},
                      ProgramCase{"ALoadFoundInTheLibrariesFolder", "$DB load.host", 0, ""},
                      ProgramCase{"TheDemoScriptFromAnotherFolder", "$DB $SRC/host/demo.host", 0, ""},
                      ProgramCase{"TheDemoWindowsFromAnotherFolder", "$DB $SRC/host/demo-windows.host", 0,
                                  ""},
                      ProgramCase{"ExportsOfALibraryNowhere", "--exports libNada.so", 2,
                                  "orvalis-host: the library libNada.so is neither in . nor in $LIB\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostProgram, ATranscriptThatCannotBeWrittenFailsTheRun) {
    std::ofstream(folder + "/load.host") << "load libOrvalisTeste.so\nbind\nunload\n";
    const std::string command = "env -u ORVALIS_DB_PASSWORD " + kBuild + "/bin/orvalis-host " + database +
                                " " + folder + "/load.host >/dev/full 2>" + folder + "/err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(hosttest::readFile(folder + "/err.txt"),
              "orvalis-host: the standard output cannot be written\n");
}

// The demo's order session, then its invoice, container, production, order print and shipping
// documents sessions, each on what the one before stored: every step of each runs as written (a refused step
// ends a run with status 1).
TEST_F(HostProgram, TheOrderInvoiceContainerProductionPrintAndDocumentsDemoSessionsRunInTurn) {
    for (const char* sql : {"demo-order.sql", "demo-producao.sql"}) {
        const std::string prepara =
            kBuild + "/bin/orvalis-db sql " + database + " < " + kSource + "/host/" + sql + " > /dev/null";
        ASSERT_EQ(std::system(prepara.c_str()), 0) << sql;
    }
    // The production session reads labels at the demo station, whose reader is linked under out/.
    std::filesystem::create_directories(folder + "/out");
    ::setenv("ClientName", "DEMO-ESTACAO", 1);
    for (const char* script :
         {"demo-order.host", "demo-invoice.host", "demo-container.host", "demo-producao.host"}) {
        const HostRun result = runProgram(database + " " + kSource + "/host/" + script);
        EXPECT_EQ(result.status, 0) << script << "\n"
                                    << result.err
                                    << result.out.substr(result.out.size() > 2000 ? result.out.size() - 2000
                                                                                  : 0);
    }
    ::unsetenv("ClientName");
    // The order print writes its contract and sheets where no printer takes them.
    ::setenv("ORVALIS_PRINT_DIR", (folder + "/out").c_str(), 1);
    const HostRun impressao = runProgram(database + " " + kSource + "/host/demo-impressao.host");
    ::unsetenv("ORVALIS_PRINT_DIR");
    EXPECT_EQ(impressao.status, 0) << impressao.err << impressao.out;
    // The shipping documents session: both models of order 801 produced for its invoices into the
    // private folder, the first e-mailed through a mail server of the mail tests on 127.0.0.1 and
    // logged as sent.
    const std::string mail = folder + "/mail";
    std::filesystem::create_directories(mail);
    const std::string servidor = "/usr/bin/python3 " + kSource + "/tests/mail/smtp_server.py " + mail +
                                 " plain 0 > /dev/null 2>&1 & echo $! > " + folder + "/smtp.pid";
    ASSERT_EQ(std::system(servidor.c_str()), 0);
    for (int i = 0; i < 100 && !std::filesystem::exists(mail + "/port"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string porta = hosttest::readFile(mail + "/port");
    ASSERT_FALSE(porta.empty());
    const std::string ajusta = kBuild + "/bin/orvalis-db sql " + database +
                               " -e \"UPDATE NOVRA_FIS.EMPRESA SET PORTA = " + porta + "\" > /dev/null";
    ASSERT_EQ(std::system(ajusta.c_str()), 0);
    ::setenv("XDG_RUNTIME_DIR", (folder + "/documentos").c_str(), 1);
    const HostRun result = runProgram(database + " " + kSource + "/host/demo-documentos.host");
    ::unsetenv("XDG_RUNTIME_DIR");
    std::system(("kill $(cat " + folder + "/smtp.pid)").c_str());
    EXPECT_EQ(result.status, 0) << result.err << result.out;
    const std::string arquivos = folder + "/documentos/orvalis/files/";
    EXPECT_TRUE(std::filesystem::exists(arquivos + "relatorio.pdf"));
    EXPECT_TRUE(std::filesystem::exists(arquivos + "carta-embarque.odt"));
    const std::string mensagem = hosttest::readFile(mail + "/1.eml");
    EXPECT_NE(mensagem.find("Subject: Packing list EX-2024/017"), std::string::npos);
    EXPECT_NE(mensagem.find("filename=\"relatorio.pdf\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(mail + "/2.eml"));
    EXPECT_EQ(query("SELECT ID_INVOICE, FORMA_ENVIO FROM NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE"),
              "ID_INVOICE\tFORMA_ENVIO\n901\tE\n");
    // Three boxes by count, one read and a pallet of four read through one of its boxes.
    EXPECT_EQ(query("SELECT COUNT(*) N FROM NOVRA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = 802"), "N\n8\n");
}

// The production script's first lines say what it needs and how to run it by hand: those commands, run
// as written from a folder laid out as the project root, move the boxes; its run without the station's
// name stops with the reading window's message.
TEST_F(HostProgram, TheProductionScriptRunsByHandAsItsFirstLinesSay) {
    std::filesystem::create_directory_symlink(kSource + "/host", folder + "/host");
    std::filesystem::create_directory_symlink(kBuild, folder + "/build");
    std::ifstream script(kSource + "/host/demo-producao.host");
    std::vector<std::string> commands;
    for (std::string line; std::getline(script, line) && line.starts_with("#");)
        if (line.starts_with("#   ")) commands.push_back(line.substr(4));
    ASSERT_EQ(commands.size(), 4u);
    for (const std::string& command : commands) {
        const int status = std::system(
            ("cd " + folder + " && env -u ClientName " + command + " > " + folder + "/run.txt 2>&1").c_str());
        EXPECT_EQ(status, 0) << command << "\n" << hosttest::readFile(folder + "/run.txt");
    }
    database = folder + "/my.db";
    EXPECT_EQ(query("SELECT COUNT(*) N FROM NOVRA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = 802"), "N\n8\n");

    ::unsetenv("ClientName");
    std::system(("cd " + folder + " && build/bin/orvalis-db create other.db --demo > /dev/null && " +
                 "build/bin/orvalis-db sql other.db < host/demo-producao.sql > /dev/null")
                    .c_str());
    const HostRun result = runProgram("other.db host/demo-producao.host");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("É necessário configurar a porta do Leitor"), std::string::npos) << result.out;
}

// A file of the name in the script's folder is taken before the built library.
TEST_F(HostProgram, TheScriptsFolderComesBeforeTheLibrariesFolder) {
    std::ofstream(folder + "/libOrvalisTeste.so") << "not a library";
    std::ofstream(folder + "/load.host") << "load libOrvalisTeste.so\n";
    const HostRun result = runProgram(database + " " + folder + "/load.host", "/");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.find("orvalis-host: line 1: the library " + folder +
                              "/libOrvalisTeste.so cannot be loaded"),
              0u)
        << result.err;
}

} // namespace
