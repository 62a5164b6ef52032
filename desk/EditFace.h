// An edit's face: the widget of an edit that is only looked at. It takes the line edit's room and
// draws as the line edit would, through one line edit the desk keeps for drawing, and holds the line
// edit itself from when something needs it (the keyboard focus, a caret, a test asking for it). Most
// of a window's edits are only looked at, and a line edit costs far more to make, show and free.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace desk {

// What an edit shows, as the model has it.
struct EditLook {
    QString text;
    bool readOnly = false;
    // A plain edit: its password character and selection show too (the others keep the caret where
    // their text last put it, at its end).
    bool plain = false;
    bool password = false;
    int selStart = 0;
    int selLength = 0;
    bool operator==(const EditLook&) const = default;
};

// The look on a line edit, as an edit's view gives it: the text set when it is new (the caret then
// goes to its end), a plain edit's password character and selection every time.
void showEditLook(QLineEdit& edit, const EditLook& look, bool newText);

class EditFace final : public QWidget {
public:
    explicit EditFace(QWidget* parent);

    const EditLook& look() const { return look_; }
    // Shows the look: on the line edit once there is one, else drawn at the next paint.
    void setLook(const EditLook& look);
    // The line edit, made on the first asking, filling the face; `onMade` runs once it is made.
    QLineEdit& edit();
    // Nothing until the line edit is made.
    QLineEdit* madeEdit() const { return edit_; }
    std::function<void(QLineEdit&)> onMade;

    // A line edit's, in the face's font and style.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize measured(const QString& what, QSize (QLineEdit::*hint)() const) const;

    EditLook look_;
    QLineEdit* edit_ = nullptr;
};

} // namespace desk
