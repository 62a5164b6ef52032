// What the Enter rules ask of a data grid: its columns and the selected one. The data grid ("TDBGrid"
// and its descendants) offers it; the rules find grids by class name and move through this.
#pragma once

namespace forms {

class GridColumns {
public:
    virtual ~GridColumns() = default;
    virtual int columnCount() const = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
};

} // namespace forms
