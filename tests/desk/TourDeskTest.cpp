// The tour of every window on a fresh demo database: each window a person reaches opens and is
// written as a picture and a report, and each report passes the four checks of a design (labels,
// overlaps, the screen, cut texts).
#include "tests/desk/DeskFixture.h"
#include "tests/desk/TourChecks.h"

#include "desk/Tour.h"
#include "platform/os/Environment.h"

#include <QFile>
#include <QJsonDocument>
#include <QPixmap>

#include <map>
#include <set>

namespace {

using desktest::DeskFixture;

// Takes the tour once on the fixture's desk and judges what it left behind in stages: the problems
// the tour itself noted, then the windows it must have reached, then the picture and report
// written for every name it returned. The names in the result tie the stages together, since each
// also gives the .png and .json file to open in the pictures folder. Design failures are collected
// by window and compared at the very end, so a single run shows them together.
class TourDesk : public DeskFixture {};

TEST_F(TourDesk, EveryWindowOpensAndPassesTheFourChecks) {
    os::EnvOverride password("ORVALIS_ROLE_PASSWORD", "SEGREDO1");
    os::EnvOverride runtime("XDG_RUNTIME_DIR", folder);
    const std::string pictures = folder + "/tour";
    const desk::TourResult result = desk::takeTour(theDesk(), pictures);
    // A vector is compared rather than its emptiness tested, so a failure prints the problems
    // themselves. The test goes on afterwards to the windows that were written.
    EXPECT_EQ(result.problems, std::vector<std::string>{});

    // The windows the tour must reach, each with its sheets.
    std::set<std::string> written(result.written.begin(), result.written.end());
    // A missing window adds a failure of its own and the loop goes on. A window written but not
    // named here passes this stage and is still checked below.
    for (const char* name : {"StartWindow",
                             "TF_OrdemVendaExportacao",
                             "TF_OrdemVendaExportacaoDetalhe",
                             "TF_OrdemVendaExportacaoDetalhe.tabCondicao",
                             "TF_OrdemVendaExportacaoDetalhe.tabDadosBancarios",
                             "TF_OrdemVendaExportacaoDetalhe.tabExigencias",
                             "TF_OrdemVendaExportacaoDetalhe.TabInvoices",
                             "TF_OrdemVendaExportacaoDetalhe-novo",
                             "TF_OrdemVendaExportacaoDetalheInvoice",
                             "TF_OrdemVendaExportacaoDetalheContainer",
                             "TF_OrdemVendaExportacaoDetalheProduto",
                             "TF_OrdemVendaExportacaoDetalheContraMarca",
                             "TF_OrdemVendaExportacaoCopia",
                             "TF_OrdemVendaExportacaoTransferenciaEtq",
                             "TF_OrdemVendaLeituraEtiquetas",
                             "TF_OrdemCompraDiretaDetalhe",
                             "TF_OrdemCompraDiretaDetalheItem",
                             "TF_OrdemCompraDiretaDetalheItemDistribuicao",
                             "TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios",
                             "TF_MovimentoContratoCambioDetalhe",
                             "TF_ParametroExportacao",
                             "TF_ParametroExportacaoDetalhe",
                             "TF_RDavroSif",
                             "TF_Preview",
                             "JobWindow",
                             "TF_PesquisaGlobal5",
                             "TF_FiltroGlobal2"})
        EXPECT_EQ(written.count(name), 1u) << name << " was not toured";

    // Each report passes the checks; one line per failure.
    std::map<std::string, std::vector<desktest::TourFailure>> failing;
    // This runs over what the tour wrote, not over the list above, so a newly toured window is
    // checked without being added there.
    for (const std::string& name : result.written) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(QPixmap(desk::qText(pictures + "/" + name + ".png")).isNull());
        QFile file(desk::qText(pictures + "/" + name + ".json"));
        // An unreadable report ends the test here, before the listing of the failures gathered so
        // far.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
        // Text that is not JSON parses to an empty object. With no controls in it, the label,
        // overlap and cut checks would have nothing to fault, so emptiness has to fail here.
        EXPECT_FALSE(report["controls"].toArray().isEmpty());
        std::vector<desktest::TourFailure> failures = desktest::tourFailures(report);
        if (failures.empty()) continue;
        failing[name] = std::move(failures);
    }
    // The map keeps the windows in name order, so the listing does not depend on the order of the
    // tour.
    const auto listing = [](const std::map<std::string, std::vector<desktest::TourFailure>>& windows) {
        std::string out;
        for (const auto& [name, failures] : windows)
            for (const desktest::TourFailure& failure : failures)
                out += name + ": " + failure.check + ": " + failure.text + "\n";
        return out;
    };
    EXPECT_EQ(listing(failing), "");
}

} // namespace
