// A label drawn by its container: no widget of its own, its text painted in the container's paint
// pass, its place given by the container's layout or its bounds, its clicks and hint taken from there.
#pragma once

#include "desk/ControlView.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

class QPainter;
class QLayoutItem;

namespace desk {

class PaintedLabelItem;

class PaintedLabelView final : public ControlView {
public:
    PaintedLabelView(ui::TControl& control, QWidget* area);
    ~PaintedLabelView() override;

    // The container the label is painted on.
    QWidget* area() const { return area_; }
    QWidget* focusTarget() const override { return nullptr; }
    QLayoutItem* takeLayoutItem() override;
    void setBounds(const QRect& bounds) override;
    bool shown() const { return visible_; }
    void refresh() override;

    const QString& text() const { return text_; }
    // Where the label is painted in its container; empty before it is placed.
    const QRect& rect() const { return rect_; }
    bool contains(const QPoint& at) const { return visible_ && rect_.contains(at); }
    const std::string& hint() const { return hint_; }
    bool drawnEnabled() const { return enabled_; }
    void paint(QPainter& painter) const;

    // The room the text takes in the container's font.
    QSize textSize() const;

private:
    friend class PaintedLabelItem;
    void placed(const QRect& rect);
    // The container redraws the label's room; a change of size or visibility lays it out again.
    void redraw(bool relayout);

    QWidget* area_;
    PaintedLabelItem* item_;
    bool itemTaken_ = false;
    QRect rect_;
    QString text_;
    std::string appliedCaption_;
    std::string hint_;
    bool visible_ = false;
    bool enabled_ = true;
    std::optional<QColor> back_;
    std::optional<QColor> fore_;
};

} // namespace desk
