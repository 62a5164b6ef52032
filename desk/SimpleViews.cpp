// Views of labels, buttons and check boxes, edits and memos.
#include "desk/QtModel.h"
#include "desk/ViewKinds.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/Edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace desk {

std::string plainCaption(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

LabelView::LabelView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QLabel(parent)), label_(static_cast<QLabel*>(widget_)) {
    label_->setTextFormat(Qt::PlainText);
}

void LabelView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    const auto* bar = dynamic_cast<const ui::TCustomStatusBar*>(control);
    const QString text = qText(bar != nullptr ? bar->simpleText() : plainCaption(control->caption()));
    if (label_->text() != text) label_->setText(text);
}

namespace {

QAbstractButton* simpleViewButton(ui::TControl& control, QWidget* parent) {
    if (control.inheritsFrom("TRadioButton")) {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false); // the model unchecks the others
        return radio;
    }
    if (control.inheritsFrom("TCustomCheckBox") || control.inheritsFrom("TcxCustomCheckBox"))
        return new QCheckBox(parent);
    if (control.inheritsFrom("TSpeedButton")) {
        auto* tool = new QToolButton(parent);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return tool;
    }
    return new QPushButton(parent);
}

// Checked, unchecked or grayed, for the kinds that have a check; nothing for the others.
std::optional<Qt::CheckState> simpleViewCheck(const ui::TControl& control) {
    if (const auto* box = dynamic_cast<const ui::TCustomCheckBox*>(&control))
        return box->state() == ui::TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
               : box->checked()                             ? Qt::Checked
                                                            : Qt::Unchecked;
    if (const auto* box = dynamic_cast<const ui::TcxCustomCheckBox*>(&control))
        return box->state() == ui::TcxCheckBoxState::cbsGrayed ? Qt::PartiallyChecked
               : box->checked()                                ? Qt::Checked
                                                               : Qt::Unchecked;
    if (const auto* radio = dynamic_cast<const ui::TRadioButton*>(&control))
        return radio->checked() ? Qt::Checked : Qt::Unchecked;
    if (const auto* speed = dynamic_cast<const ui::TSpeedButton*>(&control);
        speed != nullptr && speed->down())
        return Qt::Checked;
    return std::nullopt;
}

} // namespace

ButtonView::ButtonView(ui::TControl& control, QWidget* parent)
    : ControlView(control, simpleViewButton(control, parent)),
      button_(static_cast<QAbstractButton*>(widget_)) {
    button_->setFocusPolicy(control.isWindowed() ? Qt::ClickFocus : Qt::NoFocus);
}

void ButtonView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    // Buttons take the mnemonic as the model does ("&Grava"); the hint names a caption-less one.
    QString text = qText(control->caption());
    if (text.isEmpty() && control->inheritsFrom("TSpeedButton")) text = qText(control->hint());
    if (button_->text() != text) button_->setText(text);
    if (auto* check = qobject_cast<QCheckBox*>(button_)) {
        check->setTristate(true);
        const Qt::CheckState state = simpleViewCheck(*control).value_or(Qt::Unchecked);
        if (check->checkState() != state) check->setCheckState(state);
        return;
    }
    const std::optional<Qt::CheckState> state = simpleViewCheck(*control);
    button_->setCheckable(state.has_value() || qobject_cast<QRadioButton*>(button_) != nullptr);
    button_->setChecked(state == Qt::Checked);
}

EditView::EditView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(widget_)) {
    edit_->setFocusPolicy(Qt::ClickFocus);
    edit_->setContextMenuPolicy(Qt::NoContextMenu); // editing goes through the model alone
}

void EditView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    const QString text = qText(control->text());
    if (edit_->text() != text) edit_->setText(text);
    edit_->setReadOnly(control->isReadOnly());
    if (const auto* edit = dynamic_cast<const ui::TCustomEdit*>(control)) {
        edit_->setEchoMode(edit->passwordChar() != 0 ? QLineEdit::Password : QLineEdit::Normal);
        if (edit->selLength() > 0)
            edit_->setSelection(edit->selStart(), edit->selLength());
        else
            edit_->setCursorPosition(edit->selStart());
    }
}

MemoView::MemoView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QPlainTextEdit(parent)), memo_(static_cast<QPlainTextEdit*>(widget_)) {
    memo_->setFocusPolicy(Qt::ClickFocus);
    memo_->setContextMenuPolicy(Qt::NoContextMenu);
    memo_->setMinimumHeight(48);
}

void MemoView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    const QString text = qText(control->text());
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
    memo_->setReadOnly(control->isReadOnly());
}

} // namespace desk
