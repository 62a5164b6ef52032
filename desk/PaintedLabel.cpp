// Labels painted by their container, laid out as items of its layout.
#include "desk/PaintedLabel.h"

#include "desk/QtModel.h"
#include "desk/ViewKinds.h"

#include <QFontMetrics>
#include <QLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QWidget>

namespace desk {

// The label's place in a layout; lives as long as the layout that owns it, and forgets the view when
// the view goes first.
class PaintedLabelItem final : public QLayoutItem {
public:
    explicit PaintedLabelItem(PaintedLabelView& view)
        : QLayoutItem(Qt::AlignLeft | Qt::AlignVCenter), view_(&view) {}
    // Called by the dying view when a layout owns the item; from then on the item counts as empty
    // and only stores its geometry.
    void forget() { view_ = nullptr; }

    QSize sizeHint() const override { return view_ != nullptr ? view_->textSize() : QSize(); }
    QSize minimumSize() const override { return sizeHint(); }
    QSize maximumSize() const override { return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
    Qt::Orientations expandingDirections() const override { return {}; }
    // Layouts skip empty items, so a hidden label leaves no gap.
    bool isEmpty() const override { return view_ == nullptr || !view_->shown(); }
    void setGeometry(const QRect& rect) override {
        geometry_ = rect;
        if (view_ != nullptr) view_->placed(rect);
    }
    QRect geometry() const override { return geometry_; }

private:
    PaintedLabelView* view_;
    QRect geometry_;
};

PaintedLabelView::PaintedLabelView(ui::TControl& control, QWidget* area)
    : ControlView(control, nullptr), area_(area), item_(new PaintedLabelItem(*this)) {}

// An item never handed out is still the view's to delete. One handed out belongs to its taker and
// is only cut loose from the view.
PaintedLabelView::~PaintedLabelView() {
    if (itemTaken_)
        item_->forget();
    else
        delete item_;
}

// Ownership passes to the caller here, and the flag tells the destructor so.
QLayoutItem* PaintedLabelView::takeLayoutItem() {
    itemTaken_ = true;
    return item_;
}

void PaintedLabelView::setBounds(const QRect& bounds) {
    placed(bounds);
}

// At least one line of the font high, even for an empty caption: with a line height of 16, a text
// measured at 14 gives 16, and one measured at 32 stays 32.
QSize PaintedLabelView::textSize() const {
    const QFontMetrics metrics(area_->font());
    const QSize text = metrics.size(0, text_);
    return QSize(text.width(), std::max(text.height(), metrics.height()));
}

void PaintedLabelView::placed(const QRect& rect) {
    if (rect == rect_) return;
    // The old place is marked before rect_ changes, or the text would stay painted there.
    area_->update(rect_);
    rect_ = rect;
    area_->update(rect_);
}

void PaintedLabelView::redraw(bool relayout) {
    area_->update(rect_);
    // Invalidating makes the layout ask for the sizes again; a label placed by setBounds is only
    // repainted.
    if (relayout && itemTaken_ && area_->layout() != nullptr) area_->layout()->invalidate();
}

// Compares the model with what was last applied, so a call without changes costs no repaint.
// Caption and visibility affect the room taken and lay out again; enabled state and colours only
// repaint.
void PaintedLabelView::refresh() {
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    bool relayout = false;
    bool repaint = false;
    if (control->visible() != visible_) {
        visible_ = control->visible();
        relayout = true;
    }
    // Compared with the caption as the model gave it, because text_ holds the converted form.
    if (control->caption() != appliedCaption_) {
        appliedCaption_ = control->caption();
        text_ = qText(plainCaption(appliedCaption_));
        relayout = true;
    }
    if (control->enabled() != enabled_) {
        enabled_ = control->enabled();
        repaint = true;
    }
    // The hint is not drawn, so a new one needs no repaint.
    hint_ = control->hint();
    // Colours: the container's own until the model sets a plain one.
    const std::optional<QColor> back = qColor(control->color());
    const std::optional<QColor> fore = qColor(control->fontColor());
    if (back != back_ || fore != fore_) {
        back_ = back;
        fore_ = fore;
        repaint = true;
    }
    if (relayout || repaint) redraw(relayout);
}

void PaintedLabelView::paint(QPainter& painter) const {
    if (!visible_ || rect_.isEmpty()) return;
    if (back_) painter.fillRect(rect_, *back_);
    const QPalette& palette = area_->palette();
    QColor color = fore_.value_or(palette.color(QPalette::Active, QPalette::WindowText));
    // Disabled wins over the model's font colour: a label set to red is drawn in the palette's
    // disabled colour when it or its container is disabled.
    if (!enabled_ || !area_->isEnabled()) color = palette.color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(color);
    painter.setFont(area_->font());
    painter.drawText(rect_, Qt::AlignLeft | Qt::AlignVCenter, text_);
}

} // namespace desk
