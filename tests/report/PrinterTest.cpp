// The devices: the printer's queue or, without one, a PDF in the output folder with a message saying
// where it went; PDF and PNG files by name; the screen through the registered preview.
#include "OutputFixture.h"
#include "ReportFixture.h"

#include "platform/report/Devices.h"
#include "platform/rtl/Error.h"

#include <fstream>

namespace {

using namespace report;

// Answers `queue` for any request (empty: there is none) and accepts jobs when told; keeps what it got.
class FakeQueue : public PrintQueue {
public:
    FakeQueue(std::string queue, bool accept) : queue_(std::move(queue)), accept_(accept) {}
    std::string find(const std::string& wanted) override {
        asked.push_back(wanted);
        return wanted.empty() || wanted == queue_ ? queue_ : std::string();
    }
    bool submit(const std::string& queue, const std::filesystem::path& file, const std::string& title,
                std::string& error) override {
        std::ifstream in(file, std::ios::binary);
        char head[5] = {};
        in.read(head, 4);
        jobs.push_back(queue + " " + title + " " + head);
        spooled = file;
        if (!accept_) error = "printer on fire";
        return accept_;
    }
    std::vector<std::string> asked;
    std::vector<std::string> jobs;
    std::filesystem::path spooled;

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
            EXPECT_FALSE(std::filesystem::exists(queue.spooled)); // the spool copy is gone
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
    EXPECT_FALSE(systemPrintQueue().submit("laser", dir_ / "none.pdf", "t", error));
    EXPECT_EQ(error, "lp not found");
}

TEST_F(PrinterTest, FolderFallsBackToTheEnvironmentThenTemp) {
    EXPECT_EQ(outputFolder({"", "/x"}), "/x");
    ::setenv("ORVALIS_PRINT_DIR", "/srv/print", 1);
    EXPECT_EQ(outputFolder({}), "/srv/print");
    ::unsetenv("ORVALIS_PRINT_DIR");
    EXPECT_EQ(outputFolder({}), std::filesystem::temp_directory_path() / "orvalis-impressao");
}

} // namespace
