// Bands of the banded table view.
#include "platform/ui/DBCxGridBands.h"

#include <stdexcept>

namespace ui {

// Keeps the bands in a vector whose positions are the numbers that columns give as bandIndex(), so
// a new band goes at the end and earlier indexes keep their meaning. The setters reach a band
// through at(), which throws on an unknown index before anything is changed or announced.
// describeBands() asks bandColumns() for each visible band, and that scans the view's columns
// anew.
int TcxGridDBBandedTableView::addBand(std::string caption) {
    bands_.push_back({std::move(caption), 0, true});
    notify("Bands");
    return bandCount() - 1;
}

TcxGridBand& TcxGridDBBandedTableView::at(int index) {
    if (index < 0 || index >= bandCount()) throw std::out_of_range("no band " + std::to_string(index));
    return bands_[static_cast<std::size_t>(index)];
}

void TcxGridDBBandedTableView::setBandCaption(int index, std::string caption) {
    at(index).caption = std::move(caption);
    notify("Bands");
}

void TcxGridDBBandedTableView::setBandWidth(int index, int width) {
    at(index).width = width;
    notify("Bands");
}

void TcxGridDBBandedTableView::setBandVisible(int index, bool visible) {
    at(index).visible = visible;
    notify("Bands");
}

std::vector<TcxGridDBColumn*> TcxGridDBBandedTableView::bandColumns(int index) const {
    std::vector<TcxGridDBColumn*> out;
    for (int i = 0; i < columnCount(); ++i)
        if (column(i) != nullptr && column(i)->bandIndex() == index) out.push_back(column(i));
    return out;
}

// Even without bands the result holds two spaces and a line break, so describeLines() does not
// take its plain path here.
std::string TcxGridDBBandedTableView::describeBands() const {
    std::string out = "  ";
    for (int b = 0; b < bandCount(); ++b) {
        if (!band(b).visible) continue;
        out += " <" + band(b).caption + ">";
        for (TcxGridDBColumn* column : bandColumns(b))
            if (column->visible()) out += " " + column->caption();
    }
    return out + "\n";
}

} // namespace ui
