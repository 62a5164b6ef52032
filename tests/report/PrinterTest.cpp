// The devices: the printer's queue or, without one, a PDF in the output folder with a message saying
// where it went; PDF and PNG files by name; the screen through the registered preview.
#include "OutputFixture.h"
#include "ReportFixture.h"

#include "platform/os/Environment.h"
#include "platform/report/Devices.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"

#include <fstream>
#include <functional>

namespace {

using namespace report;
namespace fs = std::filesystem;

// Answers `queue` for any request (empty: there is none) and accepts jobs when told; keeps what it got.
class FakeQueue : public PrintQueue {
public:
    FakeQueue(std::string queue, bool accept) : queue_(std::move(queue)), accept_(accept) {}
    std::string find(const std::string& wanted) override {
        asked.push_back(wanted);
        return wanted.empty() || wanted == queue_ ? queue_ : std::string();
    }
    bool submit(const std::string& queue, const std::vector<std::uint8_t>& pdf, const std::string& title,
                std::string& error) override {
        jobs.push_back(queue + " " + title + " " + std::string(pdf.begin(), pdf.begin() + 4));
        if (!accept_) error = "printer on fire";
        return accept_;
    }
    std::vector<std::string> asked;
    std::vector<std::string> jobs;

private:
    std::string queue_;
    bool accept_;
};

class PrinterTest : public reporttest::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        r.title = "Relação de Cargas";
        r.page = reporttest::page(100);
        reporttest::label(r.addBand(BandKind::detail, mm(10)), "linha");
        r.printer.outputFolder = dir_ / "saida";
    }
    Report r;
};

TEST_F(PrinterTest, PrinterGoesToTheQueueOrTheFolder) {
    struct Case {
        const char* name;
        std::string wanted, available;
        bool accept;
        PrintOutcome::Destination destination;
        std::string messageStart;
    } cases[] = {
        {"default_queue", "", "laser", true, PrintOutcome::Destination::queue,
         "Relatório (1 página) enviado para a impressora \"laser\"."},
        {"named_queue", "laser", "laser", true, PrintOutcome::Destination::queue,
         "Relatório (1 página) enviado para a impressora \"laser\"."},
        {"no_queue", "", "", true, PrintOutcome::Destination::file,
         "Nenhuma impressora disponível: o relatório (1 página) foi gravado em \""},
        {"named_queue_missing", "matricial", "laser", true, PrintOutcome::Destination::file,
         "A impressora \"matricial\" não existe: o relatório (1 página) foi gravado em \""},
        {"queue_refuses", "", "laser", false, PrintOutcome::Destination::file,
         "A impressora \"laser\" recusou o trabalho (printer on fire): o relatório (1 página) foi gravado em "
         "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeQueue queue(c.available, c.accept);
        r.deviceType = DeviceType::printer;
        r.printer.queue = c.wanted;
        const PrintOutcome outcome = print(r, queue);
        EXPECT_EQ(outcome.destination, c.destination);
        EXPECT_EQ(outcome.message.rfind(c.messageStart, 0), 0u) << outcome.message;
        EXPECT_EQ(outcome.pages, 1);
        if (!c.available.empty() && (c.wanted.empty() || c.wanted == c.available)) {
            EXPECT_EQ(queue.jobs, std::vector<std::string>{"laser Relação de Cargas %PDF"});
        }
        if (c.destination == PrintOutcome::Destination::file) {
            ASSERT_EQ(outcome.files.size(), 1u);
            EXPECT_EQ(outcome.files[0].parent_path(), dir_ / "saida");
            EXPECT_EQ(outcome.files[0].filename().string().rfind("Relacao_de_Cargas-", 0), 0u);
            EXPECT_TRUE(std::filesystem::exists(outcome.files[0]));
            EXPECT_NE(outcome.message.find(outcome.files[0].string()), std::string::npos);
        }
    }
    // Every fallback wrote a file of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "saida"), {}), 3);
}

TEST_F(PrinterTest, FileDevicesWriteByName) {
    FakeQueue queue("", true);
    r.deviceType = DeviceType::pdfFile;
    EXPECT_THROW(print(r, queue), rtl::Error); // no file name
    r.textFileName = dir_ / "relatorio.pdf";
    PrintOutcome outcome = print(r, queue);
    EXPECT_EQ(outcome.files, std::vector<std::filesystem::path>{dir_ / "relatorio.pdf"});
    EXPECT_TRUE(std::filesystem::exists(dir_ / "relatorio.pdf"));
    r.deviceType = DeviceType::pngFile;
    r.textFileName = dir_ / "pagina.png";
    outcome = print(r, queue);
    EXPECT_EQ(outcome.files, std::vector<std::filesystem::path>{dir_ / "pagina.png"});
    EXPECT_TRUE(queue.asked.empty());

    DeviceType type = DeviceType::screen;
    EXPECT_TRUE(deviceTypeFromName("PDFFile", type));
    EXPECT_EQ(type, DeviceType::pdfFile);
    EXPECT_TRUE(deviceTypeFromName("Printer", type));
    EXPECT_EQ(type, DeviceType::printer);
    EXPECT_FALSE(deviceTypeFromName("Fax", type));
}

TEST_F(PrinterTest, ScreenGoesToThePreview) {
    r.deviceType = DeviceType::screen;
    setPreviewHandler({});
    EXPECT_THROW(print(r), rtl::Error);
    std::vector<std::string> shown;
    setPreviewHandler([&](Report& report) { shown.push_back(report.title); });
    EXPECT_EQ(print(r).destination, PrintOutcome::Destination::screen);
    EXPECT_EQ(shown, std::vector<std::string>{"Relação de Cargas"});
    setPreviewHandler({});
}

TEST_F(PrinterTest, WithoutCupsThereIsNoQueue) {
    if (reporttest::haveTool("lpstat")) GTEST_SKIP() << "CUPS is installed here";
    EXPECT_EQ(systemPrintQueue().find(""), "");
    EXPECT_EQ(systemPrintQueue().find("laser"), "");
    std::string error;
    EXPECT_FALSE(systemPrintQueue().submit("laser", {'%', 'P', 'D', 'F'}, "t", error));
    EXPECT_EQ(error, "lp not found");
}

TEST_F(PrinterTest, FolderFallsBackToTheEnvironmentThenTheUsersPrivateFolder) {
    os::EnvOverride runtime("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(outputFolder({"", "/x"}), "/x");
    ::setenv("ORVALIS_PRINT_DIR", "/srv/print", 1);
    EXPECT_EQ(outputFolder({}), "/srv/print");
    ::unsetenv("ORVALIS_PRINT_DIR");
    EXPECT_EQ(outputFolder({}), "/run/user/1000/orvalis/impressao");
}

// A link planted where a spool file used to be written ($TMPDIR/orvalis-job-<pid>-<n>.pdf) is never
// written through: the queue gets the PDF's bytes and no spool file is made.
TEST_F(PrinterTest, APrintNeverWritesThroughALinkPlantedAtTheSpoolName) {
    const fs::path victim = path("victim.txt");
    std::ofstream(victim) << "keep me";
    std::vector<fs::path> planted;
    for (int n = 1; n <= 64; ++n) {
        planted.push_back(fs::temp_directory_path() /
                          ("orvalis-job-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".pdf"));
        fs::remove(planted.back());
        fs::create_symlink(victim, planted.back());
    }
    FakeQueue queue("laser", true);
    r.deviceType = DeviceType::printer;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(print(r, queue).destination, PrintOutcome::Destination::queue);
    EXPECT_EQ(queue.jobs.size(), 3u);
    EXPECT_EQ(reporttest::capture("cat " + victim.string()), "keep me");
    for (const fs::path& link : planted)
        fs::remove(link);
}

// Without a printer or a configured folder, reports go to the user's private print folder (made
// 0700, each file made 0600 as a new file); a folder there that others may use or that is a link is
// refused with nothing written, and a link at the chosen file name is never written through.
TEST_F(PrinterTest, TheFallbackFolderIsTheUsersPrivateOne) {
    ::unsetenv("ORVALIS_PRINT_DIR");
    os::EnvOverride runtime("XDG_RUNTIME_DIR", dir_.string());
    const fs::path folder = dir_ / "orvalis" / "impressao";
    r.deviceType = DeviceType::printer;
    r.printer.outputFolder.clear();
    FakeQueue none("", true);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool refused;
    } cases[] = {
        {"made_private", [] {}, false},
        {"open_to_others",
         [&] {
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::all);
         },
         true},
        {"a_link",
         [&] {
             fs::create_directories(dir_ / "elsewhere");
             fs::permissions(dir_ / "elsewhere", fs::perms::owner_all);
             fs::create_directories(dir_ / "orvalis");
             fs::create_directory_symlink(dir_ / "elsewhere", folder);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "orvalis");
        fs::remove_all(dir_ / "elsewhere");
        c.prepare();
        if (c.refused) {
            EXPECT_THROW(print(r, none), rtl::Error);
            EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "orvalis"), {}), 1);
            if (fs::exists(dir_ / "elsewhere")) {
                EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
            }
            if (!fs::is_symlink(folder)) {
                EXPECT_TRUE(fs::is_empty(folder));
            }
            continue;
        }
        const PrintOutcome outcome = print(r, none);
        ASSERT_EQ(outcome.files.size(), 1u);
        EXPECT_EQ(outcome.files[0].parent_path(), folder);
        EXPECT_NE(outcome.message.find(folder.string()), std::string::npos) << outcome.message;
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(outcome.files[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

// In the private folder and in a configured one alike, a dangling link planted at the name a print
// chooses stays dangling: the report is made as a new file beside it.
TEST_F(PrinterTest, ALinkAtTheChosenFileNameIsNotWrittenThrough) {
    ::unsetenv("ORVALIS_PRINT_DIR");
    os::EnvOverride runtime("XDG_RUNTIME_DIR", dir_.string());
    r.deviceType = DeviceType::printer;
    FakeQueue none("", true);
    for (const fs::path& configured : {fs::path(), dir_ / "saida"}) {
        SCOPED_TRACE(configured.string());
        r.printer.outputFolder = configured;
        const fs::path folder = configured.empty() ? dir_ / "orvalis" / "impressao" : configured;
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
        const fs::path target = dir_ / ("planted-" + std::to_string(configured.empty()));
        // The name is the title's and the time's, to the second.
        const rtl::FixedClock clock(45000.5);
        fs::create_symlink(target, folder / ("Relacao_de_Cargas-" +
                                             rtl::FormatDateTime("yyyymmdd-hhnnss", clock.value()) + ".pdf"));
        const PrintOutcome outcome = print(r, none);
        ASSERT_EQ(outcome.files.size(), 1u);
        EXPECT_FALSE(fs::is_symlink(outcome.files[0]));
        EXPECT_TRUE(fs::is_regular_file(outcome.files[0]));
        EXPECT_FALSE(fs::exists(target)) << "written through the link";
    }
}

// The system's queue: `lpstat` and `lp` (fakes on PATH here) get the PDF on lp's standard input, and
// neither inherits a secret variable of the environment.
TEST_F(PrinterTest, TheSystemQueueGetsThePdfOnStandardInputWithoutSecrets) {
    const fs::path bin = path("bin");
    fs::create_directories(bin);
    const auto script = [&](const char* name, const std::string& body) {
        std::ofstream(bin / name) << "#!/bin/sh\n" << body;
        fs::permissions(bin / name, fs::perms::owner_all);
    };
    script("lpstat", "env > \"$ORVALIS_TEST_OUT/lpstat.env\"\necho 'system default destination: laser'\n");
    script("lp", "env > \"$ORVALIS_TEST_OUT/lp.env\"\necho \"$@\" > \"$ORVALIS_TEST_OUT/lp.args\"\n"
                 "cat > \"$ORVALIS_TEST_OUT/job.pdf\"\necho 'request id is laser-1'\n");
    const std::string oldPath = std::getenv("PATH");
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    ::setenv("ORVALIS_TEST_OUT", dir_.c_str(), 1);
    ::setenv("ORVALIS_DB_PASSWORD", "segredo-do-banco", 1);
    ::setenv("ORVALIS_ROLE_PASSWORD", "segredo-do-papel", 1);
    r.deviceType = DeviceType::printer;
    const PrintOutcome outcome = print(r);
    ::setenv("PATH", oldPath.c_str(), 1);
    ::unsetenv("ORVALIS_TEST_OUT");
    ::unsetenv("ORVALIS_DB_PASSWORD");
    ::unsetenv("ORVALIS_ROLE_PASSWORD");

    EXPECT_EQ(outcome.destination, PrintOutcome::Destination::queue) << outcome.message;
    EXPECT_EQ(reporttest::capture("cat " + path("lp.args").string()), "-d laser -t Relação de Cargas\n");
    EXPECT_EQ(reporttest::capture("head -c 5 " + path("job.pdf").string()), "%PDF-");
    EXPECT_NE(reporttest::capture("tail -c 6 " + path("job.pdf").string()).find("%%EOF"), std::string::npos);
    for (const char* environment : {"lpstat.env", "lp.env"}) {
        const std::string text = reporttest::capture("cat " + path(environment).string());
        EXPECT_NE(text.find("ORVALIS_TEST_OUT="), std::string::npos) << environment;
        EXPECT_EQ(text.find("segredo"), std::string::npos) << environment << "\n" << text;
    }
}

} // namespace
