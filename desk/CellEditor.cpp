// The in-cell editor of a grid.
#include "desk/CellEditor.h"

#include "desk/QtModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace desk {

// A drop-down whose texts are asked of the model each time it opens.
class CellListBox final : public QComboBox {
public:
    explicit CellListBox(QWidget* parent) : QComboBox(parent) {}
    std::function<void()> beforePopup;
    // The hook runs before the base call, so the list opens with the texts just filled in.
    void showPopup() override {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

CellEditor::CellEditor(QWidget* viewport)
    : QWidget(viewport), edit_(new QLineEdit(this)), list_(new CellListBox(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both get the same stretch, but showAt shows one at a time and a hidden widget takes no room
    // in the layout.
    layout->addWidget(edit_, 1);
    layout->addWidget(list_, 1);
    edit_->setFrame(false);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->setFocusPolicy(Qt::ClickFocus);
    list_->setFocusPolicy(Qt::ClickFocus);
    list_->hide();
    list_->beforePopup = [this] { dropDown(); };
    // Qt emits activated for a person's choice and not for changes made in code, so refilling the
    // list does not come back as a choice.
    QObject::connect(list_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && onChoose) onChoose(index);
    });
    hide();
}

QComboBox* CellEditor::list() const {
    return list_;
}

QWidget* CellEditor::focusTarget() const {
    return shown_.list && !shown_.typing ? static_cast<QWidget*>(list_) : edit_;
}

// Refills the list and selects the cell's text again. A text that is not in the list gives -1,
// which leaves no item current; without onDropDown the list is empty.
void CellEditor::dropDown() {
    const std::vector<std::string> texts = onDropDown ? onDropDown() : std::vector<std::string>{};
    const QString current = shown_.text;
    list_->clear();
    for (const std::string& text : texts)
        list_->addItem(qText(text));
    list_->setCurrentIndex(list_->findText(current));
}

void CellEditor::showAt(const GridShape::Editor& editor, const QRect& cell) {
    const bool listShows = editor.list && !editor.typing;
    // An open list keeps the texts it dropped down with.
    if (!(listShows && list_->view()->isVisible())) {
        // A closed list holds just the cell's text as its one item, which spares asking the model
        // for the rest. A count other than 1 is what a drop-down left behind.
        if (editor.text != shown_.text || list_->count() != 1 || !listShows) {
            list_->clear();
            list_->addItem(editor.text);
        }
    }
    edit_->setVisible(!listShows);
    list_->setVisible(listShows);
    // Writing the text moves the cursor and drops the selection, so it is done only when the text
    // or the selected flag changed.
    if (edit_->text() != editor.text || editor.selected != shown_.selected) {
        edit_->setText(editor.text);
        if (editor.selected)
            edit_->selectAll();
        else
            edit_->end(false);
    }
    edit_->setReadOnly(!editor.typing);
    // Buttons are added when short and hidden when in excess: going from 3 to 1 hides two, and
    // going back to 3 creates none.
    while (static_cast<int>(buttons_.size()) < editor.buttons) {
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("…"));
        button->setFocusPolicy(Qt::NoFocus);
        const int index = static_cast<int>(buttons_.size());
        QObject::connect(button, &QToolButton::clicked, this, [this, index] {
            if (onButton) onButton(index);
        });
        static_cast<QHBoxLayout*>(layout())->addWidget(button);
        buttons_.push_back(button);
    }
    for (std::size_t b = 0; b < buttons_.size(); ++b)
        buttons_[b]->setVisible(static_cast<int>(b) < editor.buttons);
    // Stored after the comparisons above, which need the previous state.
    shown_ = editor;
    setGeometry(cell);
    show();
    raise();
}

} // namespace desk
