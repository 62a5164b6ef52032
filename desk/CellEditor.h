// The editor a grid shows in its focused cell: the text being typed, a list to choose from, a button
// edit's buttons. It draws what the model's grid view holds; what a person does in it goes back to
// the model: keys through the window's own key handling, a choice or a button click through the
// calls the grid view's owner gives it.
#pragma once

#include "desk/GridViews.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace desk {

class CellListBox;

class CellEditor final : public QWidget {
public:
    explicit CellEditor(QWidget* viewport);

    // Shows the editor over `cell` as the model has it.
    void showAt(const GridShape::Editor& editor, const QRect& cell);

    QLineEdit* edit() const { return edit_; }
    QComboBox* list() const;
    const std::vector<QToolButton*>& buttons() const { return buttons_; }
    // The widget that holds the keyboard focus while the editor shows.
    QWidget* focusTarget() const;

    // The list's texts, asked of the model as it drops down.
    std::function<std::vector<std::string>()> onDropDown;
    // The person's choice from the list, by its place in the texts.
    std::function<void(int)> onChoose;
    // A click on a button edit's button, by its index.
    std::function<void(int)> onButton;

private:
    void dropDown();

    QLineEdit* edit_;
    CellListBox* list_;
    std::vector<QToolButton*> buttons_;
    GridShape::Editor shown_;
};

} // namespace desk
