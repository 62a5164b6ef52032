// Views of labels, buttons and check boxes, edits and memos.
#include "desk/EditFace.h"
#include "desk/FormWindow.h"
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

namespace desk {

// Shows labels, buttons, edits and memos of the model through Qt widgets. Each constructor makes
// the widget and hands it to ControlView, and each refresh lets ControlView do its part first,
// stops if control_ gives no control, then copies the model's state into the widget. Labels,
// buttons and edits keep the model's last text in appliedText_ and set the text only when that
// differs; the memo compares with the widget itself. Class names are asked for in the
// constructors, and the static casts in refresh rest on those answers.
LabelView::LabelView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QLabel(parent)), label_(static_cast<QLabel*>(widget_)),
      statusBar_(control.inheritsFrom("TCustomStatusBar")) {
    // By default QLabel guesses the format, and a caption with tags such as "<b>" in it would lose
    // them to markup.
    label_->setTextFormat(Qt::PlainText);
}

void LabelView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    // A status bar shows its simple text and has its caption left aside; the cast holds because
    // statusBar_ was set from the class name.
    const std::string& text =
        statusBar_ ? static_cast<const ui::TCustomStatusBar&>(*control).simpleText() : control->caption();
    if (text == appliedText_) return;
    // The model's own text is kept, before plainCaption, so that the comparison above is like with
    // like.
    appliedText_ = text;
    label_->setText(qText(statusBar_ ? text : plainCaption(text)));
}

namespace {

// Has to agree with simpleViewCheckKind: refresh picks its branch by the Qt widget made here and
// casts the control by the kind found there. A new kind of check needs an entry in both.
QAbstractButton* simpleViewButton(ui::TControl& control, QWidget* parent) {
    if (control.inheritsFrom("TRadioButton")) {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false); // the model unchecks the others
        return radio;
    }
    if (control.inheritsFrom("TCustomCheckBox") || control.inheritsFrom("TcxCustomCheckBox"))
        return new QCheckBox(parent);
    return new QPushButton(parent);
}

// Which check a button's kind has, found once by the model's class names (asking C++ types across
// the libraries at every redraw costs more than the redraw).
enum class SimpleViewCheckKind { None, CheckBox, CxCheckBox, Radio };

SimpleViewCheckKind simpleViewCheckKind(const ui::TControl& control) {
    const ui::ClassInfo& kind = control.classInfo();
    if (kind.inheritsFrom("TCustomCheckBox")) return SimpleViewCheckKind::CheckBox;
    if (kind.inheritsFrom("TcxCustomCheckBox")) return SimpleViewCheckKind::CxCheckBox;
    if (kind.inheritsFrom("TRadioButton")) return SimpleViewCheckKind::Radio;
    return SimpleViewCheckKind::None;
}

// Checked, unchecked or grayed, for the kinds that have a check; nothing for the others.
std::optional<Qt::CheckState> simpleViewCheck(const ui::TControl& control, SimpleViewCheckKind kind) {
    switch (kind) {
    case SimpleViewCheckKind::CheckBox: {
        const auto& box = static_cast<const ui::TCustomCheckBox&>(control);
        // Grayed is asked first and wins whatever checked() says; the other two states follow
        // checked() alone.
        return box.state() == ui::TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
               : box.checked()                             ? Qt::Checked
                                                           : Qt::Unchecked;
    }
    case SimpleViewCheckKind::CxCheckBox: {
        const auto& box = static_cast<const ui::TcxCustomCheckBox&>(control);
        return box.state() == ui::TcxCheckBoxState::cbsGrayed ? Qt::PartiallyChecked
               : box.checked()                                ? Qt::Checked
                                                              : Qt::Unchecked;
    }
    case SimpleViewCheckKind::Radio:
        return static_cast<const ui::TRadioButton&>(control).checked() ? Qt::Checked : Qt::Unchecked;
    case SimpleViewCheckKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace

// The kind is kept as an int because its enum is local to this source; refresh casts it back.
ButtonView::ButtonView(ui::TControl& control, QWidget* parent)
    : ControlView(control, simpleViewButton(control, parent)),
      button_(static_cast<QAbstractButton*>(widget_)),
      checkKind_(static_cast<int>(simpleViewCheckKind(control))) {
    // Qt's own Tab order passes buttons by: a windowed control takes the focus by a click, one
    // without a window not at all.
    button_->setFocusPolicy(control.isWindowed() ? Qt::ClickFocus : Qt::NoFocus);
}

void ButtonView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    // Buttons take the mnemonic as the model does ("&Grava").
    const std::string& caption = control->caption();
    if (caption != appliedText_) {
        appliedText_ = caption;
        button_->setText(qText(caption));
    }
    const auto kind = static_cast<SimpleViewCheckKind>(checkKind_);
    if (auto* check = qobject_cast<QCheckBox*>(button_)) {
        // Keeps the third state open for a model that turns grayed later.
        check->setTristate(true);
        const Qt::CheckState state = simpleViewCheck(*control, kind).value_or(Qt::Unchecked);
        if (check->checkState() != state) check->setCheckState(state);
        // A check box must not go on to the lines below, which know only on and off: a grayed one
        // would be set to unchecked there.
        return;
    }
    const std::optional<Qt::CheckState> state = simpleViewCheck(*control, kind);
    // Comes before setChecked, which Qt ignores on a button that is not checkable. A checked radio
    // button becomes checkable, then checked; a push button has no state, so it is made not
    // checkable and the comparison below gives false.
    button_->setCheckable(state.has_value() || qobject_cast<QRadioButton*>(button_) != nullptr);
    button_->setChecked(state == Qt::Checked);
}

EditView::EditView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new EditFace(parent)), face_(static_cast<EditFace*>(widget_)),
      plainEdit_(control.inheritsFrom("TCustomEdit")) {
    face_->setContextMenuPolicy(Qt::NoContextMenu);
    // A line edit made after its window was built gives the window its events as the rest do.
    face_->onMade = [this](QLineEdit& edit) {
        // The window is looked up when the edit is made, as the face may have been moved under
        // another parent since. The callback holds `this`, so the view has to last as long as the
        // face may make edits.
        if (auto* window = dynamic_cast<FormWindow*>(face_->window())) window->watch(&edit);
    };
}

// The focus belongs to the line edit inside the face, since that is the widget that takes the
// typing.
QWidget* EditView::focusTarget() const {
    return &face_->edit();
}

const QString& EditView::shownText() const {
    return face_->look().text;
}

void EditView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    // Starts from what the face shows now, so whatever is not set below stays: the text when the
    // model's is unchanged, and the password and selection fields for an edit that is no
    // TCustomEdit. The face then gets one whole look instead of a row of partial changes.
    EditLook look = face_->look();
    const std::string text = control->text();
    if (text != appliedText_) {
        appliedText_ = text;
        look.text = qText(text);
    }
    look.readOnly = control->isReadOnly();
    look.plain = plainEdit_;
    // Only these edits are cast to TCustomEdit; plainEdit_ answers for the class.
    if (plainEdit_) {
        const auto& edit = static_cast<const ui::TCustomEdit&>(*control);
        look.password = edit.passwordChar() != 0;
        look.selStart = edit.selStart();
        look.selLength = edit.selLength();
    }
    face_->setLook(look);
}

MemoView::MemoView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QPlainTextEdit(parent)), memo_(static_cast<QPlainTextEdit*>(widget_)) {
    memo_->setFocusPolicy(Qt::ClickFocus);
    memo_->setContextMenuPolicy(Qt::NoContextMenu);
    memo_->setMinimumHeight(48);
    panByTouchOnly(*memo_);
}

void MemoView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    const QString text = qText(control->text());
    // setPlainText puts the cursor back to the start and drops the undo history, so it is called
    // only when the text differs. Comparing with the widget's text also catches what was typed
    // into it and not taken by the model.
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
    memo_->setReadOnly(control->isReadOnly());
}

} // namespace desk
