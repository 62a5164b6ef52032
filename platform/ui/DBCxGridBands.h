// The banded table view: a table view whose columns sit in bands, each band with its caption and
// width over the columns placed in it (Position.BandIndex).
#pragma once

#include "platform/ui/DBCxGrid.h"

#include <string>
#include <vector>

namespace ui {

struct TcxGridBand {
    std::string caption;
    int width = 0;
    bool visible = true;
};

class TcxGridDBBandedTableView : public Derive<"TcxGridDBBandedTableView", TcxGridDBTableView> {
public:
    int bandCount() const { return static_cast<int>(bands_.size()); }
    // A new band at the end; its index is what columns name in setBandIndex.
    int addBand(std::string caption = {});
    const TcxGridBand& band(int index) const { return bands_.at(static_cast<std::size_t>(index)); }
    void setBandCaption(int index, std::string caption);
    void setBandWidth(int index, int width);
    void setBandVisible(int index, bool visible);
    // The band's columns in the view's order.
    std::vector<TcxGridDBColumn*> bandColumns(int index) const;

protected:
    // One line: each visible band's caption in angle brackets and its visible columns' captions.
    std::string describeBands() const override;

private:
    TcxGridBand& at(int index);

    std::vector<TcxGridBand> bands_;
};

} // namespace ui
