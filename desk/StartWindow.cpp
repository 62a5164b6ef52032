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
    host::Step certificate{host::StepKind::Certificate, 1, {}};
    host::Step print{host::StepKind::Print, 2, {exportName, "desk"}};
    try {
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
        desk_.printDesk().certificate(certificate, log);
        auto job = desk_.printDesk().printJob(desk_.orders(), print, log);
        jobs_.push_back(std::make_unique<JobWindow>(std::move(job), exportName));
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
        box.caption = "Print";
        box.text = text;
        box.buttons = {{ui::BoxButton::OK, "OK", ui::mrOk}};
        desk_.messageBox(box);
        return nullptr;
    }
}

} // namespace desk
