// Labels and speed buttons painted by their container, laid out as items of its layout.
#include "desk/PaintedControl.h"

#include "desk/QtModel.h"
#include "desk/ViewKinds.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Graphics.h"

#include <QFontMetrics>
#include <QLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>

namespace desk {

// The control's place in a layout; lives as long as the layout that owns it, and forgets the view when
// the view goes first.
class PaintedItem final : public QLayoutItem {
public:
    explicit PaintedItem(PaintedView& view) : QLayoutItem(Qt::AlignLeft | Qt::AlignVCenter), view_(&view) {}
    void forget() { view_ = nullptr; }

    // A hidden control takes no room (as a layout treats a hidden widget).
    QSize sizeHint() const override { return isEmpty() ? QSize(0, 0) : view_->sizeHint(); }
    QSize minimumSize() const override { return sizeHint(); }
    QSize maximumSize() const override { return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return view_ == nullptr || !view_->shown(); }
    // The room the layout gives, the control at its own height in the middle of it.
    void setGeometry(const QRect& rect) override {
        geometry_ = rect;
        if (view_ == nullptr) return;
        QRect placed = rect;
        if (const int height = view_->sizeHint().height(); height < rect.height()) {
            placed.setHeight(height);
            placed.moveTop(rect.top() + (rect.height() - height) / 2);
        }
        view_->placed(placed);
    }
    QRect geometry() const override { return geometry_; }

private:
    PaintedView* view_;
    QRect geometry_;
};

PaintedView::PaintedView(ui::TControl& control, QWidget* area)
    : ControlView(control, nullptr),
      kind_(control.inheritsFrom("TSpeedButton") ? Kind::SpeedButton : Kind::Label), area_(area),
      item_(new PaintedItem(*this)) {}

PaintedView::~PaintedView() {
    if (itemTaken_)
        item_->forget();
    else
        delete item_;
}

QLayoutItem* PaintedView::takeLayoutItem() {
    itemTaken_ = true;
    return item_;
}

void PaintedView::setBounds(const QRect& bounds) {
    placed(bounds);
}

namespace {

QStyleOptionToolButton paintedSpeedButtonOption(const QWidget& area, const QString& text) {
    QStyleOptionToolButton option;
    option.initFrom(&area);
    option.text = text;
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    option.subControls = QStyle::SC_ToolButton;
    option.features = QStyleOptionToolButton::None;
    return option;
}

} // namespace

QSize PaintedView::sizeHint() const {
    if (!sizeHint_) sizeHint_ = measure();
    return *sizeHint_;
}

QSize PaintedView::measure() const {
    const QFontMetrics metrics(area_->font());
    if (kind_ == Kind::Label) {
        const QSize text = measuredText(area_->font(), 0, text_);
        return QSize(text.width(), std::max(text.height(), metrics.height()));
    }
    // As a tool button measures its text: a blank's width either side, the style's frame round it.
    QSize text = measuredText(area_->font(), Qt::TextShowMnemonic, text_);
    text.setWidth(text.width() + metrics.horizontalAdvance(QLatin1Char(' ')) * 2);
    text.setHeight(std::max(text.height(), metrics.height()));
    QStyleOptionToolButton option = paintedSpeedButtonOption(*area_, text_);
    option.rect.setSize(text);
    return area_->style()->sizeFromContents(QStyle::CT_ToolButton, &option, text, area_);
}

void PaintedView::placed(const QRect& rect) {
    if (rect == rect_) return;
    area_->update(rect_);
    rect_ = rect;
    area_->update(rect_);
}

void PaintedView::redraw(bool relayout) {
    area_->update(rect_);
    if (relayout && itemTaken_ && area_->layout() != nullptr) area_->layout()->invalidate();
}

void PaintedView::refresh() {
    ui::TControl* control = control_.get();
    if (control == nullptr) return;
    followPlace(*control, area_);
    bool relayout = false;
    bool repaint = false;
    if (control->visible() != visible_) {
        visible_ = control->visible();
        relayout = true;
    }
    hintShown_ = kind_ == Kind::SpeedButton && control->caption().empty();
    const std::string& text = hintShown_ ? control->hint() : control->caption();
    if (text != appliedText_) {
        appliedText_ = text;
        text_ = qText(kind_ == Kind::Label ? plainCaption(appliedText_) : appliedText_);
        sizeHint_.reset();
        relayout = true;
    }
    if (control->enabled() != enabled_) {
        enabled_ = control->enabled();
        repaint = true;
    }
    hint_ = control->hint();
    if (kind_ == Kind::Label) {
        const ui::TAlignment alignment = static_cast<const ui::TCustomLabel&>(*control).alignment();
        const Qt::Alignment drawn = alignment == ui::TAlignment::taRightJustify ? Qt::AlignRight
                                    : alignment == ui::TAlignment::taCenter     ? Qt::AlignHCenter
                                                                                : Qt::AlignLeft;
        if (drawn != alignment_) {
            alignment_ = drawn;
            repaint = true;
        }
    }
    if (kind_ == Kind::SpeedButton) {
        // Found by class name at the making: a speed button is one.
        const auto& button = static_cast<const ui::TSpeedButton&>(*control);
        if (button.down() != down_ || button.flat() != flat_) {
            down_ = button.down();
            flat_ = button.flat();
            repaint = true;
        }
    }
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

void PaintedView::paint(QPainter& painter) const {
    if (!visible_ || rect_.isEmpty()) return;
    if (kind_ == Kind::Label)
        paintLabel(painter);
    else
        paintSpeedButton(painter);
}

void PaintedView::paintLabel(QPainter& painter) const {
    if (back_) painter.fillRect(rect_, *back_);
    const QPalette& palette = area_->palette();
    QColor color = fore_.value_or(palette.color(QPalette::Active, QPalette::WindowText));
    if (!enabled_ || !area_->isEnabled()) color = palette.color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(color);
    painter.setFont(area_->font());
    painter.drawText(rect_, alignment_ | Qt::AlignVCenter, text_);
}

void PaintedView::paintSpeedButton(QPainter& painter) const {
    QStyleOptionToolButton option = paintedSpeedButtonOption(*area_, text_);
    option.rect = rect_;
    // A button without a caption shows its hint; on a button too narrow for it (a field's search
    // button), the usual ellipsis says there is more behind it.
    if (hintShown_ && QFontMetrics(area_->font()).horizontalAdvance(text_) + 6 > rect_.width())
        option.text = QStringLiteral("\u2026");
    const bool enabled = enabled_ && area_->isEnabled();
    option.state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (enabled)
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    // A flat button shows its frame only when down; the others are raised.
    if (down_)
        option.state |= QStyle::State_Sunken | QStyle::State_On;
    else if (!flat_)
        option.state |= QStyle::State_Raised;
    option.activeSubControls = down_ ? QStyle::SC_ToolButton : QStyle::SC_None;
    if (back_) option.palette.setColor(QPalette::Button, *back_);
    if (fore_) option.palette.setColor(QPalette::ButtonText, *fore_);
    if (flat_) option.state |= QStyle::State_AutoRaise;
    painter.save();
    area_->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, area_);
    painter.restore();
}

} // namespace desk
