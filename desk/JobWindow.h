// A dot-matrix job on the screen: its pages as the printer puts them on paper, one at a time, and the
// job written as a PDF or as the printer's bytes to a file a person chooses.
#pragma once

#include "platform/dotmatrix/PrintJob.h"

#include <QWidget>

#include <memory>
#include <string>

class QPlainTextEdit;
class QSpinBox;

namespace desk {

class JobWindow final : public QWidget {
public:
    JobWindow(std::unique_ptr<dotmatrix::PrintJob> job, const std::string& title);

    const dotmatrix::PrintJob& job() const { return *job_; }
    // The page shown, from 1.
    void showPage(int page);
    int page() const;
    QString pageText() const;

    // Writes the job; false with a message box shown when the file cannot be written.
    bool writePdf(const QString& path);
    bool writePrinterBytes(const QString& path);

private:
    std::unique_ptr<dotmatrix::PrintJob> job_;
    QPlainTextEdit* text_;
    QSpinBox* pages_;
};

} // namespace desk
