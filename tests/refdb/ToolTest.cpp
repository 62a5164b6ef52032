// The orvalis-db command line: creating a database, running statements from -e or standard input.
#include "refdb/Tool.h"
#include "tests/refdb/DemoDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using refdb::testing::TempDatabaseFile;

struct Run {
    int status;
    std::string out;
    std::string err;
};

// "PATH" in an argument stands for the database file.
Run run(std::vector<std::string> args, const std::string& path, const std::string& input = {}) {
    for (auto& a : args)
        if (a == "PATH") a = path;
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = refdb::runTool(args, in, out, err);
    return {status, out.str(), err.str()};
}

struct ToolCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string errHas; // a part of the error output; empty: no error output
};

class OrvalisDb : public testing::TestWithParam<ToolCase> {
protected:
    static void SetUpTestSuite() {
        file = std::make_unique<TempDatabaseFile>();
        const auto made = run({"create", "PATH", "--demo"}, file->path());
        ASSERT_EQ(made.status, 0) << made.err;
    }
    static void TearDownTestSuite() { file.reset(); }
    static std::unique_ptr<TempDatabaseFile> file;
};

std::unique_ptr<TempDatabaseFile> OrvalisDb::file;

TEST_P(OrvalisDb, Runs) {
    const auto& c = GetParam();
    const auto result = run(c.args, file->path(), c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    if (c.errHas.empty())
        EXPECT_EQ(result.err, "");
    else
        EXPECT_NE(result.err.find(c.errHas), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Tool, OrvalisDb,
    testing::Values(
        ToolCase{
            "OneStatement",
            {"sql", "PATH", "-e", "select codigo_empresa, razao_social from novra_fis.empresa order by 1"},
            "",
            0,
            "CODIGO_EMPRESA\tRAZAO_SOCIAL\n1\tFrigorífico Tarvena Ltda\n2\tFrigorífico Tarvena Ltda - Filial "
            "Ribeirão\n",
            ""},
        ToolCase{
            "StatementsFromInputShareTheConnection",
            {"sql", "PATH"},
            "BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(2); END;\n/\nselect NOVRA.PKG_NOVRA.Get_Empresa EMPRESA from "
            "dual\n/\nselect 1 + 1 dois from dual\n",
            0,
            "EMPRESA\n2\nDOIS\n2\n",
            ""},
        ToolCase{"SeveralStatementOptionsInOrder",
                 {"sql", "PATH", "-e", "select 'a' x from dual", "-e", "select 'b' y from dual"},
                 "",
                 0,
                 "X\na\nY\nb\n",
                 ""},
        ToolCase{"BoundParameters",
                 {"sql", "PATH", "-p", "empresa=2", "-p", "nome=%Ribeirão%", "-p", "nada=", "-e",
                  "select codigo_empresa, nvl(:nada, 'nulo') n from novra_fis.empresa where codigo_empresa = "
                  ":EMPRESA "
                  "and razao_social like :nome"},
                 "",
                 0,
                 "CODIGO_EMPRESA\tN\n2\tnulo\n",
                 ""},
        ToolCase{"OtherStatementsPrintNothing",
                 {"sql", "PATH", "-e", "INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 2)"},
                 "",
                 0,
                 "",
                 ""},
        ToolCase{"DatabaseUserOption",
                 {"sql", "PATH", "--user", "CONSULTA", "-e", "select user u from dual"},
                 "",
                 0,
                 "U\nCONSULTA\n",
                 ""},
        ToolCase{"FailingStatementStopsTheInput",
                 {"sql", "PATH"},
                 "select 1 um from dual\n/\nselect * from novra.nao_existe\n/\nselect 2 dois from dual\n/\n",
                 1,
                 "UM\n1\n",
                 "NAO_EXISTE"},
        ToolCase{"MissingDatabase",
                 {"sql", "PATH-missing", "-e", "select 1 from dual"},
                 "",
                 1,
                 "",
                 "no database at"},
        ToolCase{"CreateOverExistingFile", {"create", "PATH"}, "", 1, "", "already exists"},
        ToolCase{"UnknownCommand", {"drop", "PATH"}, "", 2, "", "usage:"},
        ToolCase{"MissingPath", {"sql"}, "", 2, "", "usage:"},
        ToolCase{"OptionWithoutValue", {"sql", "PATH", "-e"}, "", 2, "", "-e needs a value"},
        ToolCase{
            "BadBinding", {"sql", "PATH", "-p", "=1", "-e", "select 1 from dual"}, "", 2, "", "NAME=VALUE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrvalisDbCreate, MakesAnEmptySchemaOrTheDemo) {
    TempDatabaseFile plain, demo;
    ASSERT_EQ(run({"create", "PATH"}, plain.path()).status, 0);
    ASSERT_EQ(run({"create", "PATH", "--demo"}, demo.path()).status, 0);
    const std::vector<std::string> count = {"sql", "PATH", "-e", "select count(*) n from novra_fis.empresa"};
    EXPECT_EQ(run(count, plain.path()).out, "N\n0\n");
    EXPECT_EQ(run(count, demo.path()).out, "N\n2\n");
}

} // namespace
