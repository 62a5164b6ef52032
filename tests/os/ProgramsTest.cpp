// Programs started through an argument vector, and the recorder that stands in for them.
#include "OsTestFolder.h"

#include "platform/os/Programs.h"
#include "platform/rtl/Error.h"

#include <filesystem>

namespace {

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

} // namespace
