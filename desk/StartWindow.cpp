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
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <sstream>

namespace desk {

StartWindow::StartWindow(Desk& desk)
    : desk_(desk), orders_(new QPushButton("Export orders", this)),
      parameters_(new QPushButton("Export parameters", this)),
      dispatcher_(new QPushButton("Dispatcher report", this)), shipment_(new QLineEdit(this)),
      loose_(new QCheckBox("Loose entry", this)), exports_(new QComboBox(this)) {
    setWindowTitle("Orvalis");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(orders_);
    layout->addWidget(parameters_);
    layout->addWidget(dispatcher_);
    auto* certificate = new QGroupBox("Certificate of a shipment", this);
    auto* form = new QFormLayout(certificate);
    shipment_->setPlaceholderText("501 502");
    form->addRow("Orders", shipment_);
    form->addRow("", loose_);
    for (const host::ExportInfo& info : host::knownExports())
        if (info.kind == host::ExportKind::Print || info.kind == host::ExportKind::LoosePrint)
            exports_->addItem(qText(std::string(info.name)));
    form->addRow("Layout", exports_);
    auto* print = new QPushButton("Print", certificate);
    form->addRow("", print);
    layout->addWidget(certificate);
    QObject::connect(orders_, &QPushButton::clicked, this,
                     [this] { desk_.openWindow(desk_.orders(), "Ex_F_OrdemVendaExportacao"); });
    QObject::connect(parameters_, &QPushButton::clicked, this,
                     [this] { desk_.openWindow(desk_.orders(), "Ex_F_ParametroExportacao"); });
    QObject::connect(dispatcher_, &QPushButton::clicked, this,
                     [this] { desk_.openWindow(desk_.dispatcher(), "Ex_F_RDavroSif"); });
    QObject::connect(print, &QPushButton::clicked, this, [this] {
        printCertificate(modelText(shipment_->text()), loose_->isChecked(),
                         modelText(exports_->currentText()));
    });
}

StartWindow::~StartWindow() = default;

JobWindow* StartWindow::printCertificate(const std::string& orders, bool loose,
                                         const std::string& exportName) {
    const std::optional<host::ExportInfo> info = host::findExport(exportName);
    try {
        if (!info) throw host::BadInput("no print export " + exportName);
        host::Step certificate{host::StepKind::Certificate, 1, {}};
        if (loose) certificate.args.push_back("avulsa");
        std::istringstream words(orders);
        for (std::string word; words >> word;)
            certificate.args.push_back(word);
        // The page the layout needs ("RDprint1 50x160") follows the export and an unused file base.
        host::Step print{host::StepKind::Print, 2, {exportName, "desk"}};
        std::istringstream page{std::string(info->page)};
        for (std::string word; page >> word;)
            print.args.push_back(word);
        std::ostringstream log;
        desk_.printDesk().certificate(certificate, log);
        auto job = desk_.printDesk().printJob(desk_.orders(), print, log);
        jobs_.push_back(std::make_unique<JobWindow>(std::move(job), exportName));
        jobs_.back()->show();
        return jobs_.back().get();
    } catch (const rtl::Abort&) {
        return nullptr; // the silent abort shows nothing
    } catch (const std::exception& error) {
        QMessageBox::warning(this, "Print", qText(error.what()));
        return nullptr;
    }
}

} // namespace desk
