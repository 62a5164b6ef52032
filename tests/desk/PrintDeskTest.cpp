// The start window's certificate print: the job's pages on the screen, written as PDF and as the
// printer's bytes, a bad order list refused in a box; and the file dialog's filter as Qt writes it.
#include "tests/desk/DeskFixture.h"

#include "desk/JobWindow.h"
#include "desk/MessageBoxes.h"
#include "desk/StartWindow.h"
#include "platform/dotmatrix/EscP.h"
#include "platform/dotmatrix/PageGrid.h"
#include "platform/dotmatrix/PageText.h"

#include <QPlainTextEdit>

#include <fstream>
#include <sstream>

namespace {

using desktest::DeskFixture;

// Each print test puts a StartWindow on the fixture's desk and calls printCertificate, and the
// result decides the path. A job window has its pages and both output files checked, the pages and
// printer bytes against what the dotmatrix functions give for the same job. A null result must
// come with one more box in modal()'s list. The filter test needs no desk and calls qtFileFilter
// alone.
class PrintDesk : public DeskFixture {};

TEST_F(PrintDesk, ACertificatesJobShowsItsPagesAndIsWrittenAsPdfAndPrinterBytes) {
    desk::StartWindow start(theDesk());
    desk::JobWindow* job = start.printCertificate("501 502", false, "ex_ImpressaoGuiaTransitoFelsar");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});
    ASSERT_GE(job->job().pageCount(), 1);
    // Counts down so that the loop ends with page 1 on the screen: that is the page searched for
    // "501" below.
    for (int page = job->job().pageCount(); page >= 1; --page) {
        job->showPage(page);
        EXPECT_EQ(desk::modelText(job->pageText()),
                  dotmatrix::pageText(dotmatrix::renderPage(job->job(), page)));
    }
    EXPECT_NE(job->pageText().indexOf("501"), -1);
    ASSERT_TRUE(job->writePdf(desk::qText(folder + "/guia.pdf")));
    ASSERT_TRUE(job->writePrinterBytes(desk::qText(folder + "/guia.prn")));
    std::ifstream pdf(folder + "/guia.pdf", std::ios::binary);
    // Starts as four zero bytes, so a missing or shorter file fails the comparison with "%PDF".
    std::string head(4, '\0');
    pdf.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    std::ostringstream bytes;
    // Binary mode keeps control bytes and line ends unconverted, so the comparison is byte for
    // byte.
    bytes << std::ifstream(folder + "/guia.prn", std::ios::binary).rdbuf();
    EXPECT_EQ(bytes.str(), dotmatrix::escpBytes(job->job()));
}

TEST_F(PrintDesk, ABadOrderListIsRefusedInABoxAndPrintsNothing) {
    desk::StartWindow start(theDesk());
    struct Case {
        const char* orders;
        const char* exportName;
        const char* box;
    };
    for (const Case& c :
         {Case{"50x", "ex_ImpressaoGuiaTransitoFelsar", "Impressão: \"50x\" is not an order number"},
          Case{"", "ex_ImpressaoGuiaTransitoFelsar", "Impressão: name at least one order"},
          Case{"501", "Ex_F_RDavroSif", "Impressão: Ex_F_RDavroSif is no print export"}}) {
        SCOPED_TRACE(std::string(c.orders) + " " + c.exportName);
        // Counted before the call, so that the assert below proves one new box for this case,
        // whatever earlier cases left in the list.
        const std::size_t boxes = modal().boxes().size();
        modal().box();
        EXPECT_EQ(start.printCertificate(c.orders, false, c.exportName), nullptr);
        ASSERT_EQ(modal().boxes().size(), boxes + 1);
        EXPECT_EQ(modal().boxes().back(), c.box);
    }
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});
}

TEST(DeskFileDialog, TheFrameworksFilterIsWrittenAsQtsFilter) {
    struct Case {
        const char* filter;
        const char* qt;
    };
    for (const Case& c : {Case{"", ""}, Case{"Texto|*.txt", "Texto (*.txt)"},
                          Case{"Imagens|*.png;*.jpg|Todos|*.*", "Imagens (*.png *.jpg);;Todos (*.*)"},
                          Case{"Sem padrão", ""}}) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(desk::modelText(desk::qtFileFilter(c.filter)), c.qt);
    }
}

} // namespace
