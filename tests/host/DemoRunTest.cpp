// The demo as ./run demo runs it (host/run-demo.sh in a folder of its own): a short paragraph a session
// with what it stored and wrote, the whole transcripts under out/demo/ without Qt's notices, a failed
// session told with its transcript's end and status; and the test list, whose names stay short.
#include "tests/host/HostRunFixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hosttest::kBuild;
using hosttest::kSource;
using hosttest::readFile;

class DemoRun : public hosttest::HostRunFixture {
protected:
    DemoRun() : HostRunFixture("orvalis-demo-run-") {}

    // Runs the demo with `build` as the build folder, in the test's folder; its output to `out`.
    int runDemo(const std::string& build, std::string& out) {
        const std::string command = "cd " + folder + " && env -u ClientName " + kSource +
                                    "/host/run-demo.sh " + build + " > " + folder + "/demo.txt 2>&1";
        const int status = std::system(command.c_str());
        out = readFile(folder + "/demo.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

std::vector<std::string> demoLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST_F(DemoRun, EachSessionWritesAShortParagraphAndKeepsItsTranscript) {
    std::string out;
    ASSERT_EQ(runDemo(kBuild, out), 0) << out;
    int sessions = 0;
    int transcripts = 0;
    std::size_t paragraph = 0;
    for (const std::string& line : demoLines(out)) {
        EXPECT_LE(line.size(), 110u) << line;
        EXPECT_FALSE(line.starts_with(" ")) << "a window's description: " << line;
        if (line.starts_with("== ")) {
            ++sessions;
            paragraph = 0;
        }
        EXPECT_LE(++paragraph, 12u) << line;
        if (!line.starts_with("Transcript: ")) continue;
        ++transcripts;
        const std::string transcript = folder + "/" + line.substr(line.find("out/"));
        EXPECT_TRUE(std::filesystem::file_size(transcript) > 0) << transcript;
    }
    EXPECT_GT(sessions, 0);
    EXPECT_EQ(transcripts, sessions) << out;
    // What the sessions did reaches the paragraphs from the database and the folder.
    for (const char* said :
         {"Stored: order 801 CT-2024/118: proforma PF-70, client 5001, consignee 5002\n",
          "Wrote: out/guia-drovan.{pdf,prn,txt}, out/guia-felsar.{pdf,prn,txt}\n",
          "Stored: pallet 5001 with order 802\n", "Mailed: \"Packing list EX-2024/017\" to",
          // The desk's tour: a picture and a report of each window, as many as there are windows.
          "Wrote: out/desk/ (", "Transcript: out/demo/production.log\n"})
        EXPECT_NE(out.find(said), std::string::npos) << said << "\n" << out;
    // The transcripts keep the window descriptions; the desk's holds no notice of Qt's.
    EXPECT_NE(readFile(folder + "/out/demo/windows.log").find("TF_ParametroExportacaoDetalhe"),
              std::string::npos);
    const std::string desk = readFile(folder + "/out/demo/desk.log");
    EXPECT_NE(desk.find("wrote "), std::string::npos) << desk;
    EXPECT_EQ(desk.find("propagateSizeHints"), std::string::npos) << desk;
    EXPECT_EQ(desk.find("XDG_RUNTIME_DIR"), std::string::npos) << desk;
}

// A session whose program fails ends the demo with the program's status and its transcript's last
// lines; no later session runs.
TEST_F(DemoRun, AFailedSessionEndsTheDemoWithItsStatusAndTranscript) {
    const std::string fake = folder + "/build";
    std::filesystem::create_directories(fake + "/bin");
    std::filesystem::create_symlink(kBuild + "/bin/orvalis-db", fake + "/bin/orvalis-db");
    std::ofstream(fake + "/bin/orvalis-host") << "#!/bin/sh\necho 'failure: line 2: bind: refused'\nexit 1\n";
    std::filesystem::permissions(fake + "/bin/orvalis-host", std::filesystem::perms::owner_all);
    std::string out;
    EXPECT_EQ(runDemo(fake, out), 1) << out;
    EXPECT_NE(out.find("== Both plug-ins (host/demo.host)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED (exit status 1); the end of its transcript out/demo/plugins.log:\n"
                       "  failure: line 2: bind: refused\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("== The export parameters"), std::string::npos) << out;
}

// ctest pads each line of its report to the longest test name: a name carrying a case's value
// printed whole would make every line hundreds of characters long.
TEST_F(DemoRun, TheTestListNamesEachTestShortly) {
    ASSERT_EQ(std::system(("cd " + kBuild + " && ctest -N > " + folder + "/tests.txt").c_str()), 0);
    const std::string listed = readFile(folder + "/tests.txt");
    EXPECT_NE(listed.find("\nTotal Tests: "), std::string::npos) << listed;
    for (const std::string& line : demoLines(listed))
        EXPECT_LE(line.size(), 160u) << line;
}

} // namespace
