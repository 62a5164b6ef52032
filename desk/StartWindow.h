// The desk's start window, in Portuguese: what the host offers, one button each (the export order
// list, the export parameters, the dispatcher report), and the certificate window of chosen shipment
// orders printed in one of the print exports' layouts (named by document and client, the export's
// name as the hint) into a job window.
#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace host {
struct ExportInfo;
}

namespace desk {

class Desk;
class JobWindow;

// A print export's layout as a clerk names it, by document and client ("Guia de Trânsito — Felsar");
// the export's name when the host's meaning of it says neither.
std::string printLayoutTitle(const host::ExportInfo& info);

class StartWindow final : public QWidget {
public:
    explicit StartWindow(Desk& desk);
    ~StartWindow() override;

    QPushButton* ordersButton() const { return orders_; }
    QPushButton* parametersButton() const { return parameters_; }
    QPushButton* dispatcherButton() const { return dispatcher_; }

    // Builds the certificate window for the orders ("501 502") and prints it with the export; the job
    // shows in a window of its own. A bad order list or a failed print shows a box and nothing else.
    JobWindow* printCertificate(const std::string& orders, bool loose, const std::string& exportName);

private:
    Desk& desk_;
    QPushButton* orders_;
    QPushButton* parameters_;
    QPushButton* dispatcher_;
    QLineEdit* shipment_;
    QCheckBox* loose_;
    QComboBox* exports_;
    std::vector<std::unique_ptr<JobWindow>> jobs_;
};

} // namespace desk
