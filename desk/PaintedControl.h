// A graphic control drawn by its container: labels and speed buttons have no window of their own in
// the model, and get no widget of their own here. Each is painted in its container's paint pass, placed
// by the container's layout or its bounds, and takes its clicks and hint from there.
#pragma once

#include "desk/ControlView.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

class QPainter;
class QLayoutItem;

namespace desk {

class PaintedItem;

class PaintedView final : public ControlView {
public:
    enum class Kind { Label, SpeedButton };

    PaintedView(ui::TControl& control, QWidget* area);
    ~PaintedView() override;

    Kind kind() const { return kind_; }
    // The container the control is painted on.
    QWidget* area() const { return area_; }
    QWidget* focusTarget() const override { return nullptr; }
    QLayoutItem* takeLayoutItem() override;
    void setBounds(const QRect& bounds) override;
    bool shown() const { return visible_; }
    void refresh() override;

    // The text drawn: a label's caption without its mnemonic marks; a speed button's caption (its
    // mnemonic underlined), or its hint when it has none.
    const QString& text() const { return text_; }
    // Where the control is painted in its container; empty before it is placed.
    const QRect& rect() const { return rect_; }
    bool contains(const QPoint& at) const { return visible_ && rect_.contains(at); }
    const std::string& hint() const { return hint_; }
    bool drawnEnabled() const { return enabled_; }
    // A speed button drawn down (pressed in its group).
    bool drawnDown() const { return down_; }
    void paint(QPainter& painter) const;

    // The room the control takes in the container's font and style.
    QSize sizeHint() const;

private:
    friend class PaintedItem;
    void placed(const QRect& rect);
    // The container redraws the control's room; a change of size or visibility lays it out again.
    void redraw(bool relayout);
    QSize measure() const;
    void paintLabel(QPainter& painter) const;
    void paintSpeedButton(QPainter& painter) const;

    Kind kind_;
    QWidget* area_;
    PaintedItem* item_;
    bool itemTaken_ = false;
    QRect rect_;
    QString text_;
    std::string appliedText_;
    bool hintShown_ = false; // the caption is empty: the hint is the text
    std::string hint_;
    bool visible_ = false;
    bool enabled_ = true;
    bool down_ = false;
    bool flat_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    // The room the text takes, measured once for each text: layouts ask for it again and again.
    mutable std::optional<QSize> sizeHint_;
    std::optional<QColor> back_;
    std::optional<QColor> fore_;
};

} // namespace desk
