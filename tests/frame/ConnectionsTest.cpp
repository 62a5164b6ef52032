// The connections the modules open themselves: the role password as a deployment setting, the connect
// statements with their company, and the purchase connection's module with its twins of the routines.
#include "frame/ConnectStatements.h"
#include "frame/Global_Library.h"
#include "frame/RolePassword.h"
#include "frame/RotinasBancoXE.h"
#include "platform/os/Environment.h"
#include "tests/frame/FrameDatabase.h"

#include <fstream>
#include <sys/stat.h>

namespace {

using frametest::FrameFixture;
using frametest::serverState;

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// A settings file in the temporary folder, named by ORVALIS_SETTINGS while the guard lives.
class SettingsFile {
public:
    SettingsFile(const std::string& text, mode_t mode)
        : path_((std::filesystem::temp_directory_path() / ("orvalis-settings-" + std::to_string(::getpid())))
                    .string()),
          settings_("ORVALIS_SETTINGS", path_), variable_("ORVALIS_ROLE_PASSWORD", std::nullopt) {
        std::ofstream(path_) << text;
        ::chmod(path_.c_str(), mode);
    }
    ~SettingsFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    os::EnvOverride settings_;
    os::EnvOverride variable_;
};

TEST(RolePassword, ComesFromTheVariableOrFromAFileOnlyItsOwnerCanRead) {
    {
        os::EnvOverride variable("ORVALIS_ROLE_PASSWORD", "SEGREDO1");
        EXPECT_EQ(frame::RolePassword(), "SEGREDO1");
    }
    {
        SettingsFile file("# deployment\nROLE PASSWORD = SEGREDO2\n[outra]\nROLE PASSWORD=NAO\n", 0600);
        EXPECT_EQ(frame::RolePassword(), "SEGREDO2");
    }
    struct Refused {
        const char* name;
        std::string text;
        mode_t mode;
        std::string message; // a part of the error
    };
    for (const Refused& c : std::vector<Refused>{
             {"ReadableByGroup", "ROLE PASSWORD=SEGREDO3\n", 0640, "chmod 600"},
             {"ReadableByAll", "ROLE PASSWORD=SEGREDO3\n", 0644, "can be read or changed by other users"},
             {"NoEntry", "OUTRA=SEGREDO3\n", 0600, "has no \"ROLE PASSWORD=...\" line"},
             {"Malformed", "SEGREDO3\n", 0600, "line 1: not a [section] or a NAME=value line"}}) {
        SCOPED_TRACE(c.name);
        SettingsFile file(c.text, c.mode);
        const std::string error = errorOf([] { frame::RolePassword(); });
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find("SEGREDO3"), std::string::npos) << error;
    }
    os::EnvOverride none("ORVALIS_ROLE_PASSWORD", std::nullopt);
    os::EnvOverride missing("ORVALIS_SETTINGS", "/nonexistent/settings.ini");
    EXPECT_NE(errorOf([] { frame::RolePassword(); }).find("The role password is not set"), std::string::npos);
}

class Connections : public FrameFixture {
protected:
    os::EnvOverride password{"ORVALIS_ROLE_PASSWORD", serverState().acceptedSecret};
    Connections() { serverState().roles.clear(); }
    ~Connections() override { frame::LiberaGlobalLibrary(); }
    double companyOf(const db::Connection& connection) {
        return serverState().companies[&connection].asReal();
    }
};

TEST_F(Connections, ThePurchaseConnectionSetsTheRoleTheSessionAndTheDefaultCompany) {
    struct Case {
        const char* company;
        double expected;
    };
    for (const Case& c : std::vector<Case>{{"12", 12}, {"", 0}, {"doze", 0}}) {
        SCOPED_TRACE(c.company);
        frame::TGlobal_Library& module =
            frame::CriaGlobalLibrary(app, file.path(), "vendas", "senha", c.company);
        EXPECT_EQ(frame::Global_Library, &module);
        EXPECT_EQ(companyOf(module.DBXConnection().connection()), c.expected);
        EXPECT_EQ(frame::UsuarioBancoXE(), "VENDAS");
        frame::LiberaGlobalLibrary();
        EXPECT_EQ(frame::Global_Library, nullptr);
    }
    EXPECT_EQ(serverState().roles, std::vector<std::string>(3, "NOVRA_USER/" + serverState().acceptedSecret));
}

TEST_F(Connections, AnExistingModuleIsUsedUnchanged) {
    frame::TGlobal_Library& first = frame::CriaGlobalLibrary(app, file.path(), "NOVRA", "senha", "12");
    db::Connection* connection = &first.DBXConnection().connection();
    frame::TGlobal_Library& second = frame::CriaGlobalLibrary(app, "/outro.db", "OUTRO", "outra", "5");
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(&second.DBXConnection().connection(), connection);
    EXPECT_EQ(second.DBXConnection().Params().Values("DEFAULT COMPANY"), "12");
    EXPECT_EQ(serverState().roles.size(), 1u);
}

TEST_F(Connections, AWrongRolePasswordFailsWithoutShowingIt) {
    os::EnvOverride wrong("ORVALIS_ROLE_PASSWORD", "SENHAERRADADOPAPEL");
    const std::string error =
        errorOf([&] { frame::CriaGlobalLibrary(app, file.path(), "NOVRA", "senha", "1"); });
    EXPECT_NE(error.find("ORA-01979"), std::string::npos) << error;
    EXPECT_EQ(error.find("SENHAERRADADOPAPEL"), std::string::npos) << error;
    EXPECT_EQ(frame::Global_Library, nullptr);
    EXPECT_THROW(frame::UsuarioBancoXE(), rtl::Error);
}

// The password reaches the server whole as a quoted name, whatever it holds; one that cannot be quoted
// is refused before anything is sent.
TEST_F(Connections, TheRolePasswordIsSentQuotedAndOneThatCannotBeIsRefused) {
    const std::string aceita = serverState().acceptedSecret;
    serverState().acceptedSecret = "papel secreto-2; x";
    {
        os::EnvOverride senha("ORVALIS_ROLE_PASSWORD", serverState().acceptedSecret);
        frame::CriaGlobalLibrary(app, file.path(), "NOVRA", "senha", "1");
        frame::LiberaGlobalLibrary();
    }
    serverState().acceptedSecret = aceita;
    EXPECT_EQ(serverState().roles, std::vector<std::string>{"NOVRA_USER/papel secreto-2; x"});
    serverState().roles.clear();
    for (const char* senha : {"com\"aspas", "com\nquebra"}) {
        os::EnvOverride errada("ORVALIS_ROLE_PASSWORD", senha);
        const std::string error =
            errorOf([&] { frame::CriaGlobalLibrary(app, file.path(), "NOVRA", "senha", "1"); });
        EXPECT_EQ(error, "The role password cannot hold a double quote or a control character.");
        EXPECT_EQ(frame::Global_Library, nullptr);
    }
    EXPECT_TRUE(serverState().roles.empty());
}

TEST_F(Connections, Database1RunsTheConnectStatementsOnlyOnAConnectionOfItsOwn) {
    data::TDatabase& database = frame::DataModule_Library->Database1();
    EXPECT_TRUE(serverState().roles.empty()); // the host's attached connection ran nothing
    for (const auto& [company, expected] :
         std::vector<std::pair<std::string, double>>{{"5", 5}, {"", 1}, {"x", 1}}) {
        database.Params().Clear();
        database.Params().setValues("DEFAULT COMPANY", company);
        database.Open(file.path());
        EXPECT_EQ(companyOf(database.connection()), expected);
    }
    EXPECT_EQ(serverState().roles.size(), 3u);
}

TEST_F(Connections, PurchaseTwinsGiveTheirResultsAsTheirConnectionTypesThem) {
    exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (4, 'Compras')");
    exec("INSERT INTO NOVRA.CONFIG_NOVRA (ID_CONFIG, PERCENTUAL_TOLERANCIA) VALUES (1, 2.5)");
    frame::CriaGlobalLibrary(app, file.path(), "NOVRA", "senha", "4");
    const rtl::Variant code =
        frame::BuscaCampoXE("NOVRA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", 4);
    EXPECT_TRUE(code.isText());
    EXPECT_EQ(code.rawText(), "4");
    EXPECT_TRUE(frame::BuscaCampoXE("NOVRA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", 9).isNull());
    EXPECT_EQ(frame::EmpresaAtualXE().asInteger(), 4);
    EXPECT_DOUBLE_EQ(frame::ValorConfiguracaoXE("PERCENTUAL_TOLERANCIA").asDouble(), 2.5);
    EXPECT_EQ(frame::ProximoSequencialXE("NOVRA_VEN.SQ_ENTIDADE"), 1001);
    auto row =
        frame::BuscaRegistroXE("NOVRA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[0].DataType(), data::ftSmallint);
    EXPECT_EQ((*row)[1].AsString(), "Compras");
    frame::InsereClausulaInXE(20, 7);
    EXPECT_EQ(rows("select count(*) from novra.clausula_in"), "0"); // the purchase connection's own list
}

} // namespace
