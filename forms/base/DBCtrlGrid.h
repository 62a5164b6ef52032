// The control grid of the filter dialog: one panel of data controls per row of a data source's
// dataset. Without a screen only the current row's panel exists: its controls, bound to the same data
// source, show and edit the current row; choosing a panel moves to its row.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Containers.h"

#include <string>

namespace forms {

class TDBCtrlGrid : public ui::Derive<"TDBCtrlGrid", ui::TCustomPanel> {
public:
    data::TDataSource* dataSource() const { return dataSource_; }
    void setDataSource(data::TDataSource* source) { dataSource_ = source; }
    // Panels shown at once.
    int panelCount() const { return panelCount_; }
    void setPanelCount(int count) { panelCount_ = count > 0 ? count : 1; }

    // A person chooses the panel of a row (0-based): the dataset moves there (a pending edit posts).
    void selectRow(int row) {
        data::TDataSet* dataSet = dataSource_ != nullptr ? dataSource_->DataSet() : nullptr;
        if (dataSet == nullptr || !dataSet->Active()) return;
        if (ui::TApplication* app = application())
            app->input(this, [&] { dataSet->setRecNo(row + 1); });
        else
            dataSet->setRecNo(row + 1);
    }

    std::string describeValue() const override { return "panels=" + std::to_string(panelCount_); }

private:
    data::TDataSource* dataSource_ = nullptr;
    int panelCount_ = 3;
};

} // namespace forms
