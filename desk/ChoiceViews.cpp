// Views of combo boxes, lookup combo boxes and radio groups.
#include "desk/FormWindow.h"
#include "desk/QtModel.h"
#include "desk/ViewKinds.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/RadioGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace desk {

ComboView::ComboView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget_)) {
    combo_->setEditable(true);
    combo_->setFocusPolicy(Qt::ClickFocus);
    combo_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // A person's pick from the list goes to the model as its own choice of the item.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
        if (filling_ || index < 0) return;
        auto* window = dynamic_cast<FormWindow*>(combo_->window());
        ui::TControl* control = control_.get();
        if (window == nullptr || control == nullptr) return;
        window->input([control, index] {
            if (auto* combo = dynamic_cast<ui::TCustomCombo*>(control))
                combo->selectItem(index);
            else if (auto* lookup = dynamic_cast<ui::TDBLookupControl*>(control))
                lookup->chooseFromList(static_cast<std::size_t>(index));
        });
    });
}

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
    bool same = static_cast<int>(now.size()) == combo_->count();
    for (std::size_t i = 0; same && i < now.size(); ++i)
        same = combo_->itemText(static_cast<int>(i)) == qText(now[i]);
    if (!same) {
        combo_->clear();
        for (const std::string& item : now)
            combo_->addItem(qText(item));
    }
    const QString text = qText(control->text());
    if (combo_->currentText() != text) combo_->setEditText(text);
    combo_->lineEdit()->setReadOnly(control->isReadOnly());
    filling_ = false;
}

bool ComboView::press(QObject*, QMouseEvent&, FormWindow& window) {
    // The model takes the focus; the list itself drops down as the widget's own.
    if (ui::TControl* control = control_.get()) window.click(*control);
    return false;
}

RadioGroupView::RadioGroupView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget_)) {
    box_->setFocusPolicy(Qt::ClickFocus);
    new QVBoxLayout(box_);
}

std::vector<std::string> RadioGroupView::items() const {
    std::vector<std::string> captions;
    if (const auto* cx = dynamic_cast<const ui::TcxRadioGroup*>(control_.get());
        cx != nullptr && !cx->propertiesItems().empty()) {
        for (const ui::TcxRadioGroupItem& item : cx->propertiesItems())
            captions.push_back(item.caption);
        return captions;
    }
    if (const auto* group = dynamic_cast<const ui::TCustomRadioGroup*>(control_.get())) return group->items();
    return captions;
}

void RadioGroupView::refresh() {
    ControlView::refresh();
    const auto* group = dynamic_cast<const ui::TCustomRadioGroup*>(control_.get());
    if (group == nullptr) return;
    const QString title = qText(plainCaption(group->caption()));
    if (box_->title() != title) box_->setTitle(title);
    const std::vector<std::string> now = items();
    if (now.size() != buttons_.size()) {
        for (QRadioButton* button : buttons_)
            delete button;
        buttons_.clear();
        for (std::size_t i = 0; i < now.size(); ++i) {
            auto* button = new QRadioButton(box_);
            button->setAutoExclusive(false);
            button->setFocusPolicy(Qt::NoFocus);
            button->installEventFilter(box_->window());
            box_->layout()->addWidget(button);
            buttons_.push_back(button);
        }
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const QString text = qText(plainCaption(now[i]));
        if (buttons_[i]->text() != text) buttons_[i]->setText(text);
        buttons_[i]->setChecked(group->itemIndex() == static_cast<int>(i));
    }
}

bool RadioGroupView::press(QObject* target, QMouseEvent&, FormWindow& window) {
    auto* group = dynamic_cast<ui::TCustomRadioGroup*>(control_.get());
    if (group == nullptr) return true;
    window.click(*group);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i] == target) window.input([group, i] { group->clickItem(static_cast<int>(i)); });
    return true;
}

} // namespace desk
