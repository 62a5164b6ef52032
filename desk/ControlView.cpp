// The common part of every control's view, and the choice of a view for a control.
#include "desk/ControlView.h"

#include "desk/FormWindow.h"
#include "desk/GridViews.h"
#include "desk/PaintedControl.h"
#include "desk/QtModel.h"
#include "desk/ViewKinds.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"

#include <QLayout>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace desk {

ControlView::ControlView(ui::TControl& control, QWidget* widget)
    : control_(&control), widget_(widget), appliedPlace_(placeOf(control)) {
    // The style asks a widget's size class (mini, small, normal) of it and each of its containers
    // at every measuring and drawing; said at the widget, the asking stops there. Normal is every
    // widget's size off the Mac.
    if (widget_ != nullptr) widget_->setAttribute(Qt::WA_MacNormalSize);
}

void ControlView::setBounds(const QRect& bounds) {
    widget_->setGeometry(bounds);
}

ControlView::Place ControlView::placeOf(const ui::TControl& control) {
    return {control.left(), control.top(), control.width(), control.height(),
            static_cast<int>(control.align())};
}

void ControlView::followPlace(const ui::TControl& control, QWidget* area) {
    const Place place = placeOf(control);
    if (place == appliedPlace_) return;
    appliedPlace_ = place;
    if (area != nullptr && area->layout() != nullptr) area->layout()->invalidate();
}

namespace {

// The style's own palette, made once: the style makes it anew at each asking.
const QPalette& controlViewStandardPalette(const QStyle& style) {
    static const QStyle* madeBy = nullptr;
    static auto& palette = *new QPalette; // kept to the end, as the style is
    if (madeBy != &style) {
        palette = style.standardPalette();
        madeBy = &style;
    }
    return palette;
}

// Whether a widget's palette is the style's own. Comparing two palettes compares every colour of
// every group, and most widgets share their container's: a palette shared is compared once.
bool controlViewStandardColours(const QPalette& palette, const QPalette& standard) {
    static qint64 comparedPalette = 0;
    static qint64 comparedStandard = 0;
    static bool same = false;
    if (palette.cacheKey() != comparedPalette || standard.cacheKey() != comparedStandard) {
        same = palette == standard;
        comparedPalette = palette.cacheKey();
        comparedStandard = standard.cacheKey();
    }
    return same;
}

} // namespace

void ControlView::refresh() {
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    followPlace(*control, widget_->parentWidget());
    // A tab sheet's page shows as its tab widget decides.
    const bool sheet = control->inheritsFrom("TTabSheet");
    if (!sheet && widget_->isVisibleTo(widget_->parentWidget()) != control->visible())
        widget_->setVisible(control->visible());
    widget_->setEnabled(control->enabled());
    if (control->hint() != appliedHint_) {
        appliedHint_ = control->hint();
        widget_->setToolTip(qText(appliedHint_));
    }
    // Colours: the style's own until the model sets a plain one.
    if (control->color() != appliedBack_ || control->fontColor() != appliedText_) {
        appliedBack_ = control->color();
        appliedText_ = control->fontColor();
        QPalette palette = controlViewStandardPalette(*widget_->style());
        const std::optional<QColor> back = qColor(appliedBack_);
        const std::optional<QColor> text = qColor(appliedText_);
        if (back) {
            palette.setColor(QPalette::Base, *back);
            palette.setColor(QPalette::Window, *back);
            widget_->setAutoFillBackground(true);
        }
        if (text) {
            palette.setColor(QPalette::Text, *text);
            palette.setColor(QPalette::WindowText, *text);
            palette.setColor(QPalette::ButtonText, *text);
        }
        // A widget of no parts of its own that draws in the style's colours already (its containers'
        // being the style's too) takes no palette: setting one costs as much as making the widget. It
        // keeps those colours should its containers' change (keepStyleColours).
        keepsStyleColours_ = !back && !text && !widget_->testAttribute(Qt::WA_SetPalette) &&
                             widget_->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) == nullptr &&
                             controlViewStandardColours(widget_->palette(), palette);
        if (!keepsStyleColours_) widget_->setPalette(palette);
    }
}

void ControlView::keepStyleColours() {
    if (!keepsStyleColours_ || widget_->testAttribute(Qt::WA_SetPalette)) return;
    const QPalette& standard = controlViewStandardPalette(*widget_->style());
    if (!controlViewStandardColours(widget_->palette(), standard)) widget_->setPalette(standard);
}

bool ControlView::press(QObject*, QMouseEvent&, FormWindow& window) {
    if (ui::TControl* control = control_.get()) window.click(*control);
    return true;
}

std::unique_ptr<ControlView> makeControlView(ui::TControl& control, QWidget* parent) {
    if (control.inheritsFrom("TcxGrid") || control.inheritsFrom("TCustomDBGrid"))
        return std::make_unique<GridTreeView>(control, parent);
    if (control.inheritsFrom("TPageControl")) return std::make_unique<PageView>(control, parent);
    if (control.inheritsFrom("TCustomRadioGroup")) return std::make_unique<RadioGroupView>(control, parent);
    if (control.inheritsFrom("TCustomCombo") || control.inheritsFrom("TDBLookupControl"))
        return std::make_unique<ComboView>(control, parent);
    if (control.inheritsFrom("TCustomMemo") || control.inheritsFrom("TcxCustomMemo"))
        return std::make_unique<MemoView>(control, parent);
    if (control.inheritsFrom("TCustomEdit") || control.inheritsFrom("TcxCustomEdit"))
        return std::make_unique<EditView>(control, parent);
    if (control.inheritsFrom("TButtonControl") || control.inheritsFrom("TcxCustomCheckBox"))
        return std::make_unique<ButtonView>(control, parent);
    // Graphic controls with something to show are painted by their container.
    if (control.inheritsFrom("TCustomLabel") || control.inheritsFrom("TSpeedButton"))
        return std::make_unique<PaintedView>(control, parent);
    if (control.inheritsFrom("TCustomStatusBar")) return std::make_unique<LabelView>(control, parent);
    return std::make_unique<ContainerView>(control, parent);
}

} // namespace desk
