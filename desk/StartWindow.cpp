// The start window.
#include "desk/StartWindow.h"

#include "desk/Desk.h"
#include "desk/JobWindow.h"
#include "desk/QtModel.h"
#include "host/Exports.h"
#include "host/Script.h"
#include "platform/rtl/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <sstream>
#include <string_view>
#include <utility>

namespace desk {

// Offers the desk's windows by button and prints a certificate for the shipment orders typed. The
// layout list shows titles made by printLayoutTitle but carries each export's name as item data,
// and that name is what printCertificate works with. printCertificate sets up two host steps, one
// that builds the certificate and one that prints it, and keeps the resulting job's window in
// jobs_. An abort ends it silently, another exception ends in a message box, and both return null.
std::string printLayoutTitle(const host::ExportInfo& info) {
    // The host names each layout "transit guide, Felsar layout": the document, then the client.
    static const std::pair<std::string_view, const char*> documents[] = {
        {"loose-entry transit guide", "Guia de Trânsito Avulsa"},
        {"loose-entry sanitary certificate", "Certificado Sanitário Avulso"},
        {"transit guide", "Guia de Trânsito"},
        {"sanitary certificate", "Certificado Sanitário"},
    };
    const std::string_view meaning = info.meaning;
    const std::size_t comma = meaning.find(", ");
    constexpr std::string_view layoutWord = " layout";
    // A meaning of another shape is not taken apart, and the export goes by its own name.
    if (comma == std::string_view::npos || !meaning.ends_with(layoutWord)) return std::string(info.name);
    // In "transit guide, Felsar layout" (28 characters) the comma is at 13, so the client starts
    // at 15 and is 28 - 13 - 2 - 7 = 6 long: "Felsar".
    const std::string_view client = meaning.substr(comma + 2, meaning.size() - comma - 2 - layoutWord.size());
    // The whole document is compared, so "loose-entry transit guide" is not mistaken for "transit
    // guide" and the table may be in any order. A document not in it falls through to the export's
    // name.
    for (const auto& [english, portuguese] : documents)
        if (meaning.substr(0, comma) == english) return std::string(portuguese) + " — " + std::string(client);
    return std::string(info.name);
}

// The widgets get this window, or the group box inside it, as parent and are freed by Qt; the
// members only point at them. The desk is held by reference and has to outlive the window.
StartWindow::StartWindow(Desk& desk)
    : desk_(desk), orders_(new QPushButton("&Ordens de Venda de Exportação", this)),
      parameters_(new QPushButton("&Parâmetros do Módulo Exportação", this)),
      dispatcher_(new QPushButton("&Relatório Despachante - Exportação", this)),
      shipment_(new QLineEdit(this)), loose_(new QCheckBox("Certificado &avulso", this)),
      exports_(new QComboBox(this)) {
    setWindowTitle("Orvalis");
    const std::pair<QWidget*, const char*> names[] = {
        {orders_, "ordens"},      {parameters_, "parametros"}, {dispatcher_, "despachante"},
        {shipment_, "embarques"}, {loose_, "avulso"},          {exports_, "modelo"}};
    for (auto [widget, name] : names)
        widget->setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(orders_);
    layout->addWidget(parameters_);
    layout->addWidget(dispatcher_);
    auto* certificate = new QGroupBox("Certificado Sanitário e Guia de Trânsito de um embarque", this);
    auto* form = new QFormLayout(certificate);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shipment_->setPlaceholderText("501 502");
    shipment_->setToolTip("Números das ordens de embarque, separados por espaço");
    form->addRow("Or&dens de embarque", shipment_);
    form->addRow("", loose_);
    // The same two kinds printCertificate accepts; a kind added to one has to be added to the
    // other, or the list offers a layout that is then refused.
    for (const host::ExportInfo& info : host::knownExports())
        if (info.kind == host::ExportKind::Print || info.kind == host::ExportKind::LoosePrint) {
            const QString name = qText(std::string(info.name));
            exports_->addItem(qText(printLayoutTitle(info)), name);
            // addItem puts the entry last, so count() - 1 is the one just added.
            exports_->setItemData(exports_->count() - 1, name, Qt::ToolTipRole);
        }
    form->addRow("&Modelo", exports_);
    auto* print = new QPushButton("&Imprimir", certificate);
    print->setObjectName("imprimir");
    form->addRow("", print);
    layout->addWidget(certificate);
    QObject::connect(orders_, &QPushButton::clicked, this,
                     [this] { desk_.openWindow(desk_.orders(), "Ex_F_OrdemVendaExportacao"); });
    QObject::connect(parameters_, &QPushButton::clicked, this,
                     [this] { desk_.openWindow(desk_.orders(), "Ex_F_ParametroExportacao"); });
    QObject::connect(dispatcher_, &QPushButton::clicked, this,
                     [this] { desk_.openWindow(desk_.dispatcher(), "Ex_F_RDavroSif"); });
    QObject::connect(print, &QPushButton::clicked, this, [this] {
        // The fields are read at the click, and the returned window is not needed: jobs_ keeps it.
        printCertificate(modelText(shipment_->text()), loose_->isChecked(),
                         modelText(exports_->currentData().toString()));
    });
}

// Defined here, where JobWindow is complete: the header only declares it, and freeing jobs_ needs
// the full type.
StartWindow::~StartWindow() = default;

JobWindow* StartWindow::printCertificate(const std::string& orders, bool loose,
                                         const std::string& exportName) {
    const std::optional<host::ExportInfo> info = host::findExport(exportName);
    // The steps are numbered 1 and 2 like the lines of a script, and their arguments go by
    // position. Orders "501 502" with `loose` set give the certificate "avulsa", "501", "502"; a
    // page of "RDprint1 50x160" gives the print the export's name, "desk", "RDprint1", "50x160".
    host::Step certificate{host::StepKind::Certificate, 1, {}};
    host::Step print{host::StepKind::Print, 2, {exportName, "desk"}};
    try {
        // Thrown inside the try, so that a wrong export name reaches the person by the same box as
        // a failed print. It also makes sure `info` holds a value for the uses below.
        if (!info || (info->kind != host::ExportKind::Print && info->kind != host::ExportKind::LoosePrint))
            throw host::BadInput(exportName + " is no print export");
        if (loose) certificate.args.push_back("avulsa");
        std::istringstream words(orders);
        for (std::string word; words >> word;)
            certificate.args.push_back(word);
        // The page the layout needs ("RDprint1 50x160") follows the export and an unused file base.
        std::istringstream page{std::string(info->page)};
        for (std::string word; page >> word;)
            print.args.push_back(word);
        host::PrintDesk::orders(certificate); // refuses an empty or bad list before anything runs
        std::ostringstream log;
        // The certificate comes first, since the job prints what this step has built. Both write
        // to `log`, which is dropped at the end.
        desk_.printDesk().certificate(certificate, log);
        auto job = desk_.printDesk().printJob(desk_.orders(), print, log);
        // The window takes over the job and stays in jobs_ until the start window goes, closed or
        // not. The pointer returned is good until then, and the caller must not delete it.
        jobs_.push_back(std::make_unique<JobWindow>(std::move(job), printLayoutTitle(*info)));
        jobs_.back()->show();
        return jobs_.back().get();
    } catch (const rtl::Abort&) {
        return nullptr; // the silent abort shows nothing
    } catch (const std::exception& error) {
        // The print desk names the step of a script ("line 1: certificate 50x: ..."); a person typed none.
        std::string text = error.what();
        for (const host::Step* step : {&certificate, &print})
            if (text.rfind(step->where() + ": ", 0) == 0) text = text.substr(step->where().size() + 2);
        ui::MessageBoxRequest box;
        box.kind = ui::BoxKind::Warning;
        box.caption = "Impressão";
        box.text = text;
        box.buttons = {{ui::BoxButton::OK, "OK", ui::mrOk}};
        desk_.messageBox(box);
        return nullptr;
    }
}

} // namespace desk
