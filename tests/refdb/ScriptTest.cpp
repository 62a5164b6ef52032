// Splitting statement scripts at lines holding only "/", and the scripts built into the library.
#include "refdb/Script.h"
#include "refdb/Scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    std::string script;
    std::vector<std::string> statements;
};

class SplitStatements : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStatements, Splits) {
    EXPECT_EQ(refdb::splitStatements(GetParam().script), GetParam().statements);
}

INSTANTIATE_TEST_SUITE_P(
    Script, SplitStatements,
    testing::Values(SplitCase{"OnePerSlashLine",
                              "select 1 from dual\n/\nselect 2\n  from dual\n/\n",
                              {"select 1 from dual", "select 2\n  from dual"}},
                    SplitCase{"SlashWithBlanksAndCrLf",
                              "delete x\r\n  /  \r\nbegin a; end;\r\n/\r\n",
                              {"delete x", "begin a; end;"}},
                    SplitCase{
                        "SlashInsideALineIsText", "select 4 / 2 from dual\n/", {"select 4 / 2 from dual"}},
                    SplitCase{"LastStatementWithoutSlash",
                              "select 1 from dual\n/\nselect 2 from dual",
                              {"select 1 from dual", "select 2 from dual"}},
                    SplitCase{"LeadingCommentsAndBlankLinesDropped",
                              "-- purpose\n\n  -- more\nselect 1\n-- kept inside\n from dual\n\n/",
                              {"select 1\n-- kept inside\n from dual"}},
                    SplitCase{"EmptyStatementsSkipped", "/\n\n/\n-- only a comment\n/\n", {}},
                    SplitCase{"EmptyScript", "", {}},
                    SplitCase{"BlockKeepsItsSemicolons",
                              "BEGIN\n  NOVRA.SET_NLS_PARAMETERS;\nEND;\n/",
                              {"BEGIN\n  NOVRA.SET_NLS_PARAMETERS;\nEND;"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The scripts of a source folder, in file-name order: what the library must hold.
std::vector<std::string> scriptFilesOf(const char* folder) {
    const char* source = std::getenv("ORVALIS_SOURCE");
    const std::filesystem::path dir =
        std::filesystem::path(source != nullptr ? source : ".") / "refdb" / folder;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".sql") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Script, BuildsTheScriptsIntoTheLibraryInFileOrder) {
    std::vector<std::string> names;
    for (const auto& script : refdb::schemaScripts()) {
        names.emplace_back(script.name);
        EXPECT_FALSE(refdb::splitStatements(script.text).empty()) << script.name;
    }
    const std::vector<std::string> schema = scriptFilesOf("schema");
    ASSERT_GT(schema.size(), 10u);
    EXPECT_EQ(names, schema);
    EXPECT_EQ(names.front(), "novra.sql");
    std::vector<std::string> demo;
    for (const auto& script : refdb::demoScripts())
        demo.emplace_back(script.name);
    EXPECT_EQ(demo, scriptFilesOf("demo"));
    ASSERT_FALSE(demo.empty());
    EXPECT_EQ(demo.front(), "demo.sql"); // the base rows the other scripts build on come first
    EXPECT_NE(refdb::demoScripts().front().text.find("Frigorífico Tarvena Ltda"), std::string_view::npos);
}

} // namespace
