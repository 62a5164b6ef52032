// The captions of a banded grid's bands, each drawn above the columns it holds, following the
// columns' widths and the horizontal scrolling of the tree under it.
#pragma once

#include "desk/GridViews.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTreeWidget;

namespace desk {

class BandStrip final : public QWidget {
public:
    BandStrip(QTreeWidget& tree, QWidget* parent);

    // The strip shows only when there are bands.
    void setBands(const std::vector<GridShape::Band>& bands);
    // The caption of each band, in band order.
    const std::vector<QLabel*>& labels() const { return labels_; }
    // Puts each caption over its columns as the tree's header has them now.
    void place();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTreeWidget& tree_;
    std::vector<GridShape::Band> bands_;
    std::vector<QLabel*> labels_;
};

} // namespace desk
