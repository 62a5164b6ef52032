// Programs started through an argument vector, and the recorder that stands in for them.
#include "OsTestFolder.h"

#include "platform/os/Programs.h"
#include "platform/rtl/Error.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

// Sets a variable of the process's own environment, which started programs inherit, and restores it.
class RealEnv {
public:
    RealEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* was = std::getenv(name)) previous_ = was;
        ::setenv(name, value.c_str(), 1);
    }
    ~RealEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    RealEnv(const RealEnv&) = delete;
    RealEnv& operator=(const RealEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// The text of `path` once a started program has written it whole (it ends with "end\n").
std::string awaitText(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        const std::string text = ostest::readText(path);
        if (text.ends_with("end\n")) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ostest::readText(path);
}

TEST(Programs, RunWithTheirWordsAsGivenAndReportHowTheyEnded) {
    ostest::TestFolder folder;
    const std::string trap = folder.path + "/pwned";
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        std::optional<int> status;
    };
    const Case cases[] = {
        {"blanks and separators stay in one word", {"test", "a b;c", "=", "a b;c"}, 0},
        {"no shell expands anything", {"test", "$(touch " + trap + ")", "=", "x"}, 1},
        {"quotes are plain characters", {"test", "'\"x\"'", "=", "'\"x\"'"}, 0},
        {"exit status", {"false"}, 1},
        {"a path as the program", {"/usr/bin/test", "-n", ""}, 1},
        {"a missing program", {"orvalis-no-such-program"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(os::runProgramAndWait(c.argv), c.status) << c.name;
    EXPECT_FALSE(std::filesystem::exists(trap));
    EXPECT_THROW(os::runProgramAndWait({}), rtl::Error);
    EXPECT_THROW(os::openWithAssociatedProgram(""), rtl::Error);
}

TEST(Programs, ARecorderTakesTheStartsInsteadOfRunningThem) {
    ostest::TestFolder folder;
    const std::string made = folder.path + "/made";
    os::ProgramRecorder outer(3);
    {
        os::ProgramRecorder inner;
        EXPECT_EQ(os::runProgramAndWait({"touch", made}), 0);
        EXPECT_TRUE(os::openWithAssociatedProgram("/home/u/.cache/orvalis/files/contrato;rm -rf.doc"));
        EXPECT_TRUE(os::openWithAssociatedProgram("-nota.pdf")); // never read as an option
        inner.setExitStatus(std::nullopt);
        EXPECT_FALSE(os::openWithAssociatedProgram("/x.pdf"));
        EXPECT_EQ(os::runProgramAndWait({"writer", "doc"}), std::nullopt);
        ASSERT_EQ(inner.calls().size(), 5u);
        const std::vector<std::vector<std::string>> argv = {
            {"touch", made},
            {"xdg-open", "/home/u/.cache/orvalis/files/contrato;rm -rf.doc"},
            {"xdg-open", "./-nota.pdf"},
            {"xdg-open", "/x.pdf"},
            {"writer", "doc"}};
        for (std::size_t i = 0; i < argv.size(); ++i) {
            EXPECT_EQ(inner.calls()[i].argv, argv[i]) << i;
            EXPECT_EQ(inner.calls()[i].waited, i == 0 || i == 4) << i;
        }
    }
    EXPECT_EQ(os::runProgramAndWait({"true"}), 3); // the outer recorder answers again
    EXPECT_EQ(outer.calls().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(made));
}

// No started program inherits a secret of the environment, whether waited for, started or opening a
// file through the desktop's opener; other variables reach it.
TEST(Programs, StartedProgramsInheritNoSecretVariable) {
    ostest::TestFolder folder;
    const std::string opener = folder.path + "/xdg-open";
    ostest::writeText(opener, "#!/bin/sh\nenv > \"$1\"\necho end >> \"$1\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    RealEnv path("PATH", folder.path + ":" + std::getenv("PATH"));
    RealEnv database("ORVALIS_DB_PASSWORD", "segredo-do-banco");
    RealEnv role("ORVALIS_ROLE_PASSWORD", "segredo-do-papel");
    RealEnv other("ORVALIS_TEST_VISIBLE", "visivel");
    EXPECT_EQ(os::secretVariables(),
              (std::vector<std::string>{"ORVALIS_DB_PASSWORD", "ORVALIS_ROLE_PASSWORD"}));

    const std::string dump = "env > \"$0\"; echo end >> \"$0\"";
    ASSERT_EQ(os::runProgramAndWait({"sh", "-c", dump, folder.path + "/waited"}), 0);
    ASSERT_TRUE(os::startProgram({"sh", "-c", dump, folder.path + "/started"}));
    ASSERT_TRUE(os::openWithAssociatedProgram(folder.path + "/opened"));
    for (const char* name : {"waited", "started", "opened"}) {
        SCOPED_TRACE(name);
        const std::string environment = awaitText(folder.path + "/" + name);
        EXPECT_NE(environment.find("ORVALIS_TEST_VISIBLE=visivel\n"), std::string::npos) << environment;
        EXPECT_NE(environment.find("PATH=" + folder.path + ":"), std::string::npos) << environment;
        EXPECT_EQ(environment.find("segredo"), std::string::npos) << environment;
        EXPECT_EQ(environment.find("_PASSWORD"), std::string::npos) << environment;
    }
}

} // namespace
