// The orvalis-db command line: creating a database, running statements from -e or standard input.
#include "refdb/Tool.h"
#include "tests/refdb/DemoDatabase.h"

#include <gtest/gtest.h>

#include "refdb/RefDb.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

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
    if (c.errHas.empty()) {
        EXPECT_EQ(result.err, "");
    } else {
        EXPECT_NE(result.err.find(c.errHas), std::string::npos) << result.err;
        EXPECT_EQ(result.err.rfind("orvalis-db: ", 0), 0u)
            << "every message carries the prefix: " << result.err;
    }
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
        ToolCase{"TheEnginesOwnMessage",
                 {"sql", "/", "-e", "select 1 from dual"},
                 "",
                 1,
                 "",
                 "unable to open database file"},
        ToolCase{"TablesOfASchemaWithout", {"tables", "PATH", "NOVRA_NADA"}, "", 0, "TABLE_NAME\tTYPE\n", ""},
        ToolCase{"ColumnsOfAQualifiedTable",
                 {"columns", "PATH", "novra_fis.filial"},
                 "",
                 0,
                 "COLUMN_NAME\tDATA_TYPE\tNULLABLE\nCODIGO_EMPRESA\tNUMBER(4)\tN\nCODIGO_EMPRESA_"
                 "FILIAL\tNUMBER(4)\tN\n",
                 ""},
        ToolCase{"ColumnsOfANameOneSchemaHas",
                 {"columns", "PATH", "Filial"},
                 "",
                 0,
                 "COLUMN_NAME\tDATA_TYPE\tNULLABLE\nCODIGO_EMPRESA\tNUMBER(4)\tN\nCODIGO_EMPRESA_"
                 "FILIAL\tNUMBER(4)\tN\n",
                 ""},
        ToolCase{"ColumnsOfATemporaryTable",
                 {"columns", "PATH", "NOVRA.CLAUSULA_IN"},
                 "",
                 0,
                 "COLUMN_NAME\tDATA_TYPE\tNULLABLE\nCHAVE\tNUMBER(10)"
                 "\tN\nNUMERO\tNUMBER\tY\nDATA\tDATE\tY\nCARACTER\tVARCHAR2(4000)\tY\n",
                 ""},
        ToolCase{"ColumnsOfNoTable",
                 {"columns", "PATH", "NOVRA.NADA"},
                 "",
                 1,
                 "",
                 "orvalis-db: the database has no table or view NOVRA.NADA\n"},
        ToolCase{"ColumnsWithoutTable", {"columns", "PATH"}, "", 2, "", "columns takes a path and one table"},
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

// A schema's tables and views, each once, in name order; the connection's temporary tables among
// them.
TEST_F(OrvalisDb, ListsTheTablesOfASchemaOrOfEvery) {
    const auto fis = run({"tables", "PATH", "novra_fis"}, file->path());
    EXPECT_EQ(fis.status, 0) << fis.err;
    EXPECT_EQ(fis.out.rfind("TABLE_NAME\tTYPE\n", 0), 0u) << fis.out;
    EXPECT_NE(fis.out.find("\nNOVRA_FIS.EMPRESA\tTABLE\nNOVRA_FIS.FILIAL\tTABLE\n"), std::string::npos)
        << fis.out;
    std::istringstream lines(fis.out.substr(fis.out.find('\n') + 1));
    std::string line, last;
    for (; std::getline(lines, line); last = line) {
        EXPECT_EQ(line.rfind("NOVRA_FIS.", 0), 0u) << line;
        EXPECT_LT(last, line);
    }
    const auto every = run({"tables", "PATH"}, file->path());
    EXPECT_NE(every.out.find("\nNOVRA.NOVRA_SESSION\tTEMPORARY\n"), std::string::npos) << every.out;
    EXPECT_NE(every.out.find("\nNOVRA_VEN.ITEM_EMBARQUE\tTABLE\n"), std::string::npos) << every.out;
}

TEST(OrvalisDbHelp, PrintsTheUsageAndSucceeds) {
    for (const char* option : {"--help", "-h"}) {
        const auto result = run({option}, "");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.rfind("usage:\n", 0), 0u) << result.out;
        for (const char* command : {"create PATH", "sql PATH", "tables PATH [SCHEMA]", "columns PATH TABLE"})
            EXPECT_NE(result.out.find(command), std::string::npos) << command;
        EXPECT_EQ(result.err, "");
    }
}

// A create that dies between the schema and the demo data (as a killed process does: nothing of it
// runs after) leaves no database at the path, so a second create makes the whole one.
TEST(OrvalisDbCreate, InterruptedMidwayLeavesNoDatabaseAndASecondCreateSucceeds) {
    TempDatabaseFile file;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::ostringstream err;
        refdb::registerRoutines(*db::Server::shared());
        refdb::createDatabase(file.path(), true, err, [] { ::_exit(9); });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the create was not interrupted";
    EXPECT_FALSE(std::filesystem::exists(file.path()));

    const auto made = run({"create", "PATH", "--demo"}, file.path());
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(run({"sql", "PATH", "-e", "select count(*) n from novra_fis.empresa"}, file.path()).out,
              "N\n2\n");
    // Only the interrupted create's own temporary file is left beside it; the complete one left none.
    const std::filesystem::path target(file.path());
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        if (entry.path().filename().string().starts_with("." + target.filename().string() + ".tmp-"))
            left.push_back(entry.path());
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const auto& path) {
                                const std::string name = path.string();
                                return !name.ends_with("-wal") && !name.ends_with("-shm");
                            }),
              1);
    for (const auto& path : left)
        std::filesystem::remove(path);
}
