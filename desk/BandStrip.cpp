// The band captions over a grid's columns.
#include "desk/BandStrip.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>

namespace desk {

// Keeps a row of caption labels lined up with the columns of a tree. setBands remakes the labels
// and place lays them out; the header's signals, the horizontal scroll bar and the strip's own
// resizing all lead back to place. The strip starts hidden and holds only a reference to the tree,
// which must therefore be alive whenever place runs.
BandStrip::BandStrip(QTreeWidget& tree, QWidget* parent) : QWidget(parent), tree_(tree) {
    setFixedHeight(QLabel(QStringLiteral("Band")).sizeHint().height() + 6);
    hide();
    QHeaderView* header = tree_.header();
    QObject::connect(header, &QHeaderView::sectionResized, this, [this] { place(); });
    QObject::connect(header, &QHeaderView::geometriesChanged, this, [this] { place(); });
    QObject::connect(tree_.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
}

void BandStrip::setBands(const std::vector<GridShape::Band>& bands) {
    if (bands == bands_) return;
    bands_ = bands;
    // Labels are remade one for each band, in the same order, because place uses one index for
    // both lists.
    for (QLabel* label : labels_)
        delete label;
    labels_.clear();
    for (const GridShape::Band& band : bands_) {
        auto* label = new QLabel(band.caption, this);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        labels_.push_back(label);
    }
    setVisible(!bands_.empty());
    place();
}

// The strip needs a parent that is also an ancestor of the tree's viewport, as mapTo requires; the
// result is then made relative to the strip.
void BandStrip::place() {
    if (bands_.empty()) return;
    const QHeaderView* header = tree_.header();
    // The header's sections start where the tree's viewport does.
    const int origin = tree_.viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    for (std::size_t b = 0; b < bands_.size(); ++b) {
        const GridShape::Band& band = bands_[b];
        // Hidden columns add nothing: sections of 50, hidden and 70 give a caption 120 wide. The
        // loop also stops at the header's last section if the band reaches past it.
        int width = 0;
        for (int c = band.first; c < band.first + band.count && c < header->count(); ++c)
            width += header->isSectionHidden(c) ? 0 : header->sectionSize(c);
        QLabel* label = labels_[b];
        label->setVisible(band.count > 0 && band.first < header->count());
        // isVisibleTo tells whether the label would show along with the strip, so captions are
        // placed even while the strip itself is hidden.
        if (!label->isVisibleTo(this)) continue;
        label->setGeometry(origin + header->sectionViewportPosition(band.first), 0, width, height());
    }
}

void BandStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

} // namespace desk
