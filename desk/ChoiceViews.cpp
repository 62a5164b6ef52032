// Views of combo boxes, lookup combo boxes and radio groups.
#include "desk/FormWindow.h"
#include "desk/QtModel.h"
#include "desk/ViewKinds.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/RadioGroup.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <optional>

namespace desk {

// Shows the model's combo boxes, lookup combos and radio groups in Qt widgets and sends what a
// person does there back to the model. Each refresh copies the model's state into the widget and
// leaves alone what already agrees; presses and picks travel the other way, through the window's
// click and input. ComboView raises filling_ during a refresh, so that its own changes are not
// taken for a pick. RadioGroupView passes its texts to RadioItemsBox, which draws the items and
// finds the one under the mouse.
ComboView::ComboView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget_)) {
    // The typed text goes to the model, which completes it itself: the edit gets no completer (the
    // combo's default one, over the combo's list, costs more than the rest of it). The combo makes
    // that one for an edit that has none, so an empty one, shared by every combo, stands in while
    // the combo takes the edit; setCompleter(nullptr) then takes it off the edit again.
    static QCompleter* const standIn = new QCompleter(QCoreApplication::instance());
    auto* edit = new QLineEdit(combo_);
    edit->setCompleter(standIn);
    combo_->setLineEdit(edit);
    combo_->setCompleter(nullptr);
    combo_->setFocusPolicy(Qt::ClickFocus);
    combo_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // A person's pick from the list goes to the model as its own choice of the item.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
        if (filling_ || index < 0) return;
        auto* window = dynamic_cast<FormWindow*>(combo_->window());
        ui::TControl* control = control_.get();
        if (window == nullptr || control == nullptr) return;
        // The kind of control decides the call: a plain combo selects the item, while a lookup
        // takes the index as a row of its list source, matching the order in which items() read
        // the rows.
        window->input([control, index] {
            if (auto* combo = dynamic_cast<ui::TCustomCombo*>(control))
                combo->selectItem(index);
            else if (auto* lookup = dynamic_cast<ui::TDBLookupControl*>(control))
                lookup->chooseFromList(static_cast<std::size_t>(index));
        });
    });
}

// A plain combo gives its own list, a lookup the list field's text from each row of its source. A
// lookup without a source, or a control that is gone, gives an empty list.
std::vector<std::string> ComboView::items() const {
    ui::TControl* control = control_.get();
    if (const auto* combo = dynamic_cast<const ui::TCustomCombo*>(control)) return combo->items();
    std::vector<std::string> rows;
    if (const auto* lookup = dynamic_cast<const ui::TDBLookupControl*>(control);
        lookup != nullptr && lookup->listSource() != nullptr)
        for (std::size_t row = 0; row < lookup->listSource()->rowCount(); ++row)
            rows.push_back(lookup->listSource()->fieldText(row, lookup->listField()));
    return rows;
}

void ComboView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    filling_ = true;
    const std::vector<std::string> now = items();
    // The counts are compared first, so the loop below indexes both lists within range and stops
    // at the first difference. Refilling an unchanged list would disturb the widget for nothing.
    bool same = static_cast<int>(now.size()) == combo_->count();
    for (std::size_t i = 0; same && i < now.size(); ++i)
        same = combo_->itemText(static_cast<int>(i)) == qText(now[i]);
    if (!same) {
        combo_->clear();
        for (const std::string& item : now)
            combo_->addItem(qText(item));
    }
    const QString text = qText(control->text());
    // This comes after the list because clearing and adding items can change the edit's text. It
    // is skipped when the text already agrees, so the cursor stays where the person left it.
    if (combo_->currentText() != text) combo_->setEditText(text);
    combo_->lineEdit()->setReadOnly(control->isReadOnly());
    filling_ = false;
}

bool ComboView::press(QObject*, QMouseEvent&, FormWindow& window) {
    // The model takes the focus; the list itself drops down as the widget's own.
    if (ui::TControl* control = control_.get()) window.click(*control);
    return false;
}

// A group box that paints its radio items itself instead of holding a widget for each.
class RadioItemsBox final : public QGroupBox {
public:
    explicit RadioItemsBox(QWidget* parent) : QGroupBox(parent) {}

    const std::vector<QString>& items() const { return items_; }
    int checked() const { return checked_; }
    void setItems(std::vector<QString> items, int checked, int columns) {
        // At least one column, since the layout divides by this number.
        columns = std::max(columns, 1);
        if (items == items_ && checked == checked_ && columns == columns_) return;
        const bool reshaped = items != items_ || columns != columns_;
        items_ = std::move(items);
        checked_ = checked;
        columns_ = columns;
        // Only new texts or columns change the size. When just the checked item moves, the
        // measurement is kept and the box is simply painted again.
        if (reshaped) {
            measured_.reset();
            updateGeometry();
        }
        update();
    }

    // Items run down each column in turn, the rows sharing the height inside the frame.
    QRect itemRect(int index) const {
        const int count = static_cast<int>(items_.size());
        if (index < 0 || index >= count) return {};
        // Rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows, so item 3 is at column
        // 1, row 0. An empty list has already returned above, so rows is at least 1 for the
        // divisions below.
        const int rows = (count + columns_ - 1) / columns_;
        const QRect inside = contentsRect().adjusted(4, 2, -4, -2);
        // Rows share the height but are never lower than the tallest item: 90 pixels over 3 rows
        // give 30 each. In a box that is too short the rows run past the bottom instead of
        // overlapping.
        const int pitch = std::max(itemHeight(), inside.height() / std::max(rows, 1));
        const int width = inside.width() / columns_;
        const int column = index / rows;
        const int row = index % rows;
        return QRect(inside.left() + column * width, inside.top() + row * pitch, width, pitch);
    }
    // Goes by the same rectangles the painting uses, so a click anywhere in an item's row or
    // column width counts for it; -1 means the point is on no item.
    int itemAt(const QPoint& at) const {
        for (int i = 0; i < static_cast<int>(items_.size()); ++i)
            if (itemRect(i).contains(at)) return i;
        return -1;
    }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override {
        const QSize frame = QGroupBox::minimumSizeHint();
        const QMargins margins = contentsMargins();
        const int count = static_cast<int>(items_.size());
        const int rows = (count + columns_ - 1) / columns_;
        // The 8 here and the 4 in the height are the insets itemRect takes off, 4 on each side and
        // 2 above and below, so they must change together.
        const int width = margins.left() + margins.right() + 8 + columns_ * measured().width();
        const int height = margins.top() + margins.bottom() + 4 + rows * itemHeight();
        return QSize(std::max(frame.width(), width), std::max(frame.height(), height));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QGroupBox::paintEvent(event);
        QPainter painter(this);
        for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
            QStyleOptionButton option = itemOption(i);
            const QRect place = itemRect(i);
            // The item keeps its own height and is centred in its row: 20 pixels in a row of 30
            // start 5 down.
            option.rect = QRect(place.left(), place.top() + (place.height() - itemHeight()) / 2,
                                place.width(), itemHeight());
            style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
        }
    }

private:
    QStyleOptionButton itemOption(int index) const {
        QStyleOptionButton option;
        option.initFrom(this);
        // initFrom copies the state of the whole box, so its focus and hover would otherwise mark
        // every item.
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.state |= index == checked_ ? QStyle::State_On : QStyle::State_Off;
        // The keyboard's place in the group: its checked item.
        if (index == checked_ && hasFocus()) option.state |= QStyle::State_HasFocus;
        option.text = items_[static_cast<std::size_t>(index)];
        return option;
    }
    QSize itemSize(int index) const {
        const QStyleOptionButton option = itemOption(index);
        const QSize text = measuredText(font(), Qt::TextShowMnemonic, option.text);
        return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this);
    }
    // The widest item and the tallest, measured once for each list of items.
    QSize measured() const {
        if (!measured_) {
            // Starting from the font's height gives an empty group a row height above zero.
            QSize most(0, fontMetrics().height());
            for (int i = 0; i < static_cast<int>(items_.size()); ++i)
                most = most.expandedTo(itemSize(i));
            measured_ = most;
        }
        return *measured_;
    }
    int itemHeight() const { return measured().height(); }

    // Empty until a size is first asked for, and emptied again by setItems when the layout
    // changes; mutable because the size hints that fill it are const.
    mutable std::optional<QSize> measured_;
    std::vector<QString> items_;
    // -1 matches no index, so no item is drawn as checked.
    int checked_ = -1;
    int columns_ = 1;
};

RadioGroupView::RadioGroupView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new RadioItemsBox(parent)), box_(static_cast<RadioItemsBox*>(widget_)) {
    box_->setFocusPolicy(Qt::ClickFocus);
}

std::vector<std::string> RadioGroupView::items() const {
    std::vector<std::string> captions;
    // The items from the group's properties win when there are some; with none, the group's
    // ordinary list is used.
    if (const auto* cx = dynamic_cast<const ui::TcxRadioGroup*>(control_.get());
        cx != nullptr && !cx->propertiesItems().empty()) {
        for (const ui::TcxRadioGroupItem& item : cx->propertiesItems())
            captions.push_back(item.caption);
        return captions;
    }
    if (const auto* group = dynamic_cast<const ui::TCustomRadioGroup*>(control_.get())) return group->items();
    return captions;
}

const std::vector<QString>& RadioGroupView::drawnItems() const {
    return box_->items();
}

int RadioGroupView::drawnChecked() const {
    return box_->checked();
}

QRect RadioGroupView::itemRect(int index) const {
    return box_->itemRect(index);
}

void RadioGroupView::refresh() {
    ControlView::refresh();
    const auto* group = dynamic_cast<const ui::TCustomRadioGroup*>(control_.get());
    if (group == nullptr) return;
    const QString title = qText(plainCaption(group->caption()));
    if (box_->title() != title) box_->setTitle(title);
    std::vector<QString> shown;
    // The order is kept, so an index in the box is also the index clickItem expects in the model.
    for (const std::string& item : items())
        shown.push_back(qText(plainCaption(item)));
    box_->setItems(std::move(shown), group->itemIndex(), group->columns());
}

bool RadioGroupView::press(QObject* target, QMouseEvent& event, FormWindow& window) {
    auto* group = dynamic_cast<ui::TCustomRadioGroup*>(control_.get());
    if (group == nullptr) return true;
    // The position is relative to the widget that was pressed, so it is looked up only when that
    // is the box itself. This happens before the click reaches the model, while the layout is
    // still the one the person saw.
    const int item = target == box_ ? box_->itemAt(event.position().toPoint()) : -1;
    window.click(*group);
    // A press on the title or the frame gives the group the click alone and leaves the choice as
    // it was.
    if (item >= 0) window.input([group, item] { group->clickItem(item); });
    return true;
}

} // namespace desk
