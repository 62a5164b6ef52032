// The dot-matrix job window.
#include "desk/JobWindow.h"

#include "desk/QtModel.h"
#include "platform/dotmatrix/EscP.h"
#include "platform/dotmatrix/PageGrid.h"
#include "platform/dotmatrix/PageText.h"
#include "platform/dotmatrix/PdfWriter.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <fstream>

namespace desk {

// Shows a print job as plain text, one page at a time, and saves the whole job as a PDF or as raw
// printer bytes. The window owns the job, and the spin box holds the current page number, so a
// page chosen by the user or by a call to showPage ends in the same rendering. Both save buttons
// ask for a path and pass it to a writer that returns whether it succeeded and warns the user if
// it didn't.
JobWindow::JobWindow(std::unique_ptr<dotmatrix::PrintJob> job, const std::string& title)
    : job_(std::move(job)), text_(new QPlainTextEdit(this)), pages_(new QSpinBox(this)) {
    setWindowTitle(qText(title));
    panByTouchOnly(*text_);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    layout->addLayout(bar);
    auto* page = new QLabel("&Página", this);
    page->setBuddy(pages_);
    bar->addWidget(page);
    bar->addWidget(pages_);
    bar->addWidget(new QLabel(QString("de %1").arg(job_->pageCount()), this));
    auto* pdf = new QPushButton("Salvar como &PDF...", this);
    auto* bytes = new QPushButton("Salvar bytes da &impressora...", this);
    pdf->setObjectName("savePdf");
    bytes->setObjectName("savePrinterBytes");
    bar->addStretch(1);
    bar->addWidget(pdf);
    bar->addWidget(bytes);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_, 1);
    // An empty job gets the range 0 to 0, where 0 means no page; three pages give 1 to 3. Setting
    // the range moves the value from 0 to 1 before the signal is connected, so nothing is rendered
    // yet and the constructor must call showPage itself.
    pages_->setRange(job_->pageCount() > 0 ? 1 : 0, job_->pageCount());
    QObject::connect(pages_, &QSpinBox::valueChanged, this, [this](int page) { showPage(page); });
    QObject::connect(pdf, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, "Salvar como PDF", {}, "PDF (*.pdf)", nullptr,
                                                          QFileDialog::DontUseNativeDialog);
        // The path is empty when the dialog is cancelled.
        if (!path.isEmpty()) writePdf(path);
    });
    QObject::connect(bytes, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, "Salvar bytes da impressora", {},
                                                          "Bytes da impressora (*.prn)", nullptr,
                                                          QFileDialog::DontUseNativeDialog);
        if (!path.isEmpty()) writePrinterBytes(path);
    });
    showPage(job_->pageCount() > 0 ? 1 : 0);
    // Inside a 1366 x 768 screen with its frame.
    resize(1000, 640);
}

void JobWindow::showPage(int page) {
    // A changed value emits valueChanged, which calls showPage again; there the value already
    // equals the page, so the nesting stops after one level.
    if (pages_->value() != page) pages_->setValue(page);
    text_->setPlainText(page > 0 ? qText(dotmatrix::pageText(dotmatrix::renderPage(*job_, page)))
                                 : QString());
}

int JobWindow::page() const {
    return pages_->value();
}

QString JobWindow::pageText() const {
    return text_->toPlainText();
}

bool JobWindow::writePdf(const QString& path) {
    try {
        // Without the namespace the name would find this member function instead of the writer.
        dotmatrix::writePdf(*job_, modelText(path));
        return true;
    } catch (const std::exception& error) {
        QMessageBox::warning(this, windowTitle(),
                             "Não foi possível gravar " + path + ": " + qText(error.what()));
        return false;
    }
}

bool JobWindow::writePrinterBytes(const QString& path) {
    // Binary mode keeps line feed bytes in the printer data from being translated on Windows.
    std::ofstream out(modelText(path), std::ios::binary | std::ios::trunc);
    const std::string bytes = dotmatrix::escpBytes(*job_);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state without throwing, and flushing
    // pushes out buffered bytes, so this one test covers all three steps.
    if (out.flush()) return true;
    QMessageBox::warning(this, windowTitle(), "Não foi possível gravar " + path);
    return false;
}

} // namespace desk
