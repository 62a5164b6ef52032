// Message boxes and file dialogs.
#include "desk/MessageBoxes.h"

#include "desk/QtModel.h"
#include "platform/ui/OpenDialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace desk {

namespace {

// Turns the model's requests into Qt dialogs, runs them modally and hands the person's answer back
// in the model's terms. A message box takes its answer from the position of the pressed button in
// the request. A file dialog is filled from the model dialog, its filter string rewritten for Qt
// first, and only an accepted choice is written back. Both show the ready dialog to a callback
// before their loop blocks.
QMessageBox::Icon messageBoxIcon(ui::BoxKind kind) {
    switch (kind) {
    case ui::BoxKind::Error:
        return QMessageBox::Critical;
    case ui::BoxKind::Warning:
        return QMessageBox::Warning;
    case ui::BoxKind::Information:
        return QMessageBox::Information;
    case ui::BoxKind::Confirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// Yes, OK and All can share a role because the answer is found by the button pressed, not by its
// role.
QMessageBox::ButtonRole messageBoxRole(ui::BoxButton button) {
    switch (button) {
    case ui::BoxButton::Yes:
    case ui::BoxButton::OK:
    case ui::BoxButton::All:
    case ui::BoxButton::YesToAll:
        return QMessageBox::AcceptRole;
    case ui::BoxButton::No:
    case ui::BoxButton::NoToAll:
        return QMessageBox::NoRole;
    case ui::BoxButton::Cancel:
    case ui::BoxButton::Abort:
        return QMessageBox::RejectRole;
    case ui::BoxButton::Help:
        return QMessageBox::HelpRole;
    default:
        return QMessageBox::ActionRole;
    }
}

} // namespace

int showMessageBox(const ui::MessageBoxRequest& request, const std::function<void(QMessageBox&)>& shown) {
    QMessageBox box;
    box.setWindowTitle(qText(request.caption));
    box.setText(qText(request.text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(messageBoxIcon(request.kind));
    // Kept in the order of request.buttons, so one index names the same button in both lists when
    // the answer is looked up.
    std::vector<QPushButton*> buttons;
    QPushButton* escape = nullptr;
    for (const ui::BoxButtonInfo& info : request.buttons) {
        QPushButton* button = box.addButton(qText(info.caption), messageBoxRole(info.button));
        buttons.push_back(button);
        // A Cancel replaces a No found earlier, while a No counts only when nothing was chosen
        // before it: Yes, No, Cancel ends with Cancel, and Yes, No with No.
        if (info.button == ui::BoxButton::Cancel || (escape == nullptr && info.button == ui::BoxButton::No))
            escape = button;
    }
    if (escape == nullptr && buttons.size() == 1) escape = buttons.front();
    if (escape != nullptr) box.setEscapeButton(escape);
    // An index past the last button leaves the choice of a default to Qt.
    if (request.defaultButton < buttons.size()) box.setDefaultButton(buttons[request.defaultButton]);
    if (shown) shown(box);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return request.buttons[i].result;
    // Closed without a button: as its escape button, else the default answer.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == escape) return request.buttons[i].result;
    return request.defaultResult();
}

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = qText(filter).split('|');
    QStringList entries;
    // Parts go in pairs of text and patterns: "Text|*.txt;*.log|All|*.*" splits into four and
    // becomes "Text (*.txt *.log);;All (*.*)". A last part without a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        entries << parts[i] + " (" + patterns + ")";
    }
    return entries.join(";;");
}

bool showOpenDialog(ui::TOpenDialog& dialog, const std::function<void(QFileDialog&)>& shown) {
    QFileDialog files(nullptr, qText(dialog.title()), qText(dialog.initialDir()),
                      qtFileFilter(dialog.filter()));
    files.setFileMode(QFileDialog::ExistingFile);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setOption(QFileDialog::DontUseNativeDialog); // the same dialog on every platform theme
    if (!dialog.defaultExt().empty()) files.setDefaultSuffix(qText(dialog.defaultExt()));
    if (!dialog.fileName().empty()) files.selectFile(qText(dialog.fileName()));
    if (shown) shown(files);
    // On cancel the model dialog keeps the file name it had.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return false;
    dialog.setFileName(modelText(files.selectedFiles().front()));
    return true;
}

} // namespace desk
