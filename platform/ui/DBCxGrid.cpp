// The cx grid, its levels, table views and columns.
#include "platform/ui/DBCxGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/Describe.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ui {

TcxGridDBColumn::TcxGridDBColumn() {
    OnChanged = [this](std::string_view property) {
        if (view_) {
            view_->core().bindColumns();
            view_->invalidateRows();
        }
        changed(property);
    };
}

void TcxGridDBColumn::setGroupIndex(int index) {
    if (index == groupIndex_) return;
    groupIndex_ = index < 0 ? -1 : index;
    notify("GroupIndex");
}

void TcxGridDBColumn::setBandIndex(int index) {
    if (index == bandIndex_) return;
    bandIndex_ = index;
    notify("Position");
}

void TcxGridDBColumn::setGridView(TcxGridDBTableView* view) {
    if (view_) view_->removeColumn(*this);
    view_ = view;
    if (view_) view_->addColumn(*this);
}

void TcxGridDBColumn::beforeDestruction() {
    if (!destroying()) setGridView(nullptr);
    Derive::beforeDestruction();
}

void TcxGridDBDataController::setMasterKeyFieldNames(std::string names) {
    masterKeyFieldNames_ = std::move(names);
    if (keysChanged_) keysChanged_();
}

void TcxGridDBDataController::setDetailKeyFieldNames(std::string names) {
    detailKeyFieldNames_ = std::move(names);
    if (keysChanged_) keysChanged_();
}

TcxGridDBTableView::TcxGridDBTableView()
    : view_(std::make_unique<GridView>(static_cast<GridViewHost&>(*this))), controller_(view_->data()) {
    applyOptions();
    controller_.keysChanged_ = [this] { invalidateRows(); };
    view_->data().CanFocusRow = [this](int row) {
        bool allow = true;
        if (OnCanFocusRecord) OnCanFocusRecord(*this, row, allow);
        if (allow) askedRow_ = row;
        return allow;
    };
}

TcxGridDBTableView::~TcxGridDBTableView() = default;

void TcxGridDBTableView::beforeDestruction() {
    if (!destroying()) {
        view_->data().detach();
        for (auto& column : columns_)
            if (column) column->view_ = nullptr;
        columns_.clear();
    }
    Derive::beforeDestruction();
}

void TcxGridDBTableView::addColumn(TcxGridDBColumn& column) {
    columns_.emplace_back(&column);
    view_->bindColumns();
    invalidateRows();
}

void TcxGridDBTableView::removeColumn(TcxGridDBColumn& column) {
    std::erase_if(columns_, [&](const ComponentRef<TcxGridDBColumn>& c) { return !c || c.get() == &column; });
    std::erase_if(footerItems_, [&](const TcxGridSummaryItem& item) { return item.column == &column; });
    std::erase_if(groupItems_, [&](const TcxGridSummaryItem& item) { return item.column == &column; });
    view_->bindColumns();
    invalidateRows();
}

TcxGrid* TcxGridDBTableView::site() const {
    return level_ ? level_->grid() : nullptr;
}

TcxGridDBTableView* TcxGridDBTableView::masterView() const {
    TcxGridLevel* parent = level_ ? level_->parentLevel() : nullptr;
    return parent != nullptr ? parent->gridView() : nullptr;
}

std::vector<TcxGridDBTableView*> TcxGridDBTableView::detailViews() const {
    std::vector<TcxGridDBTableView*> out;
    if (!level_) return out;
    for (const auto& child : level_->levels_)
        if (child && child->gridView() != nullptr) out.push_back(child->gridView());
    return out;
}

void TcxGridDBTableView::notify(std::string_view what) {
    if (updateCount_ > 0) {
        updateMissed_ = true;
        return;
    }
    changed(what);
}

void TcxGridDBTableView::beginUpdate() {
    ++updateCount_;
}

void TcxGridDBTableView::endUpdate() {
    if (updateCount_ == 0 || --updateCount_ > 0) return;
    if (updateMissed_) {
        updateMissed_ = false;
        changed("Data");
    }
}

void TcxGridDBTableView::gridChanged(std::string_view what) {
    if (what == "Data" || what == "State" || what == "Columns") invalidateRows();
    notify(what);
}

TcxGridDBColumn* TcxGridDBTableView::createColumn(std::string name) {
    TComponent& owner = this->owner() != nullptr ? *this->owner() : *this;
    auto* column = create<TcxGridDBColumn>(owner, std::move(name));
    column->setGridView(this);
    return column;
}

void TcxGridDBTableView::createAllItems() {
    data::TDataSet* ds = view_->data().dataSet();
    if (ds == nullptr) return;
    for (const data::TField* field : ds->Fields())
        createColumn()->setFieldName(field->FieldName());
}

TcxGridDBColumn* TcxGridDBTableView::getColumnByFieldName(std::string_view fieldName) const {
    for (const auto& column : columns_)
        if (column && rtl::SameText(column->fieldName(), fieldName)) return column.get();
    return nullptr;
}

void TcxGridDBTableView::setOptionsData(const TcxGridOptionsData& options) {
    optionsData_ = options;
    applyOptions();
}

void TcxGridDBTableView::setOptionsBehavior(const TcxGridOptionsBehavior& options) {
    optionsBehavior_ = options;
    applyOptions();
}

void TcxGridDBTableView::setOptionsSelection(const TcxGridOptionsSelection& options) {
    optionsSelection_ = options;
    applyOptions();
}

void TcxGridDBTableView::setOptionsView(const TcxGridOptionsView& options) {
    optionsView_ = options;
    notify("OptionsView");
}

void TcxGridDBTableView::applyBestFit() {
    const int rows = view_->rowCount();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!columns_[i]) continue;
        std::size_t longest = rtl::utf8::length(columns_[i]->caption());
        for (int row = 0; row < rows; ++row)
            longest = std::max(longest, rtl::utf8::length(view_->cellText(row, static_cast<int>(i))));
        columns_[i]->setWidth(static_cast<int>(std::max<std::size_t>(longest, 1)) * GridColumn::charWidth +
                              GridColumn::margin);
    }
}

std::vector<int> TcxGridDBTableView::shownWidths() const {
    std::vector<int> widths;
    for (const auto& column : columns_)
        if (column && column->visible()) widths.push_back(column->width());
    if (!optionsView_.columnAutoWidth || site() == nullptr || widths.empty()) return widths;
    long long total = 0;
    for (int width : widths)
        total += width;
    // Shares in proportion; the last column takes what rounding left, so they fill the grid exactly.
    int given = 0;
    for (std::size_t i = 0; i + 1 < widths.size(); ++i) {
        widths[i] =
            total > 0 ? static_cast<int>(widths[i] * static_cast<long long>(site()->width()) / total) : 0;
        given += widths[i];
    }
    widths.back() = site()->width() - given;
    return widths;
}

TcxCellStyle TcxGridDBTableView::cellStyle(int row, int column) const {
    TcxGridDBColumn* drawn = column >= 0 && column < columnCount() ? this->column(column) : nullptr;
    if (drawn == nullptr) throw std::out_of_range("cellStyle: no column " + std::to_string(column));
    const GridDataController& data = view_->data();
    const bool selected = row == data.currentRow() || data.selectedRows().contains(data.bookmarkOf(row));
    TcxCustomDrawCell cell(*this, row, *drawn, selected,
                           selected ? TcxCellStyle{clHighlight, clHighlightText} : TcxCellStyle{});
    if (OnCustomDrawCell) OnCustomDrawCell(const_cast<TcxGridDBTableView&>(*this), cell);
    return cell.style;
}

rtl::Variant TcxCustomDrawCell::value(const TcxGridDBColumn& of) const {
    rtl::Variant result = rtl::Variant::null();
    view_.view_->data().readRow(row, [&] {
        if (const data::TField* field = of.field()) result = field->Value();
    });
    return result;
}

void TcxGridDBTableView::applyOptions() {
    GridBehaviour behaviour;
    behaviour.editing = optionsData_.editing;
    behaviour.inserting = optionsData_.inserting;
    behaviour.deleting = optionsData_.deleting;
    behaviour.appending = optionsData_.appending;
    behaviour.confirmDelete = optionsData_.deletingConfirmation;
    behaviour.tabs = optionsBehavior_.focusCellOnTab;
    behaviour.rowSelect = !optionsSelection_.cellSelect;
    behaviour.multiSelect = optionsSelection_.multiSelect;
    behaviour.postOnExit = true;
    behaviour.enter = optionsBehavior_.goToNextCellOnEnter ? GridEnter::NextCell : GridEnter::CommitCell;
    view_->setBehaviour(behaviour);
}

TcxGridDBColumn* TcxGridDBTableView::focusedColumn() const {
    return static_cast<TcxGridDBColumn*>(view_->selectedColumn());
}

void TcxGridDBTableView::setFocusedColumn(TcxGridDBColumn* column) {
    const std::vector<GridColumn*> all = gridColumns();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == column) view_->setSelectedIndex(static_cast<int>(i));
}

const std::vector<GridColumn*>& TcxGridDBTableView::gridColumns() const {
    std::size_t live = 0;
    bool same = true;
    for (const auto& column : columns_)
        if (column) same = same && live < liveColumns_.size() && liveColumns_[live++] == column.get();
    if (same && live == liveColumns_.size()) return liveColumns_;
    liveColumns_.clear();
    for (const auto& column : columns_)
        if (column) liveColumns_.push_back(column.get());
    return liveColumns_;
}

bool TcxGridDBTableView::gridConfirm(const std::string& text) {
    return requireApplication().messageDlg(text, TMsgDlgType::mtConfirmation, mbOKCancel) != mrCancel;
}

void TcxGridDBTableView::gridFocus() {
    TcxGrid* grid = site();
    if (grid != nullptr && grid->canFocus() && !grid->focused()) grid->setFocus();
}

void TcxGridDBTableView::gridTitleClick(GridColumn& column) {
    if (OnColumnHeaderClick) OnColumnHeaderClick(*this, static_cast<TcxGridDBColumn&>(column));
}

void TcxGridDBTableView::gridCellClick(GridColumn& column) {
    auto& clicked = static_cast<TcxGridDBColumn&>(column);
    if (clicked.properties().kind() == TcxEditorKind::HyperLink && clicked.properties().OnStartClick)
        clicked.properties().OnStartClick(clicked);
    if (OnCellClick) OnCellClick(*this, clicked);
}

void TcxGridDBTableView::gridDblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TcxGridDBTableView::gridRowChanged() {
    const int previous = focusedRow_;
    focusedRow_ = view_->currentRow();
    const bool asked = focusedRow_ == std::exchange(askedRow_, -1);
    if (OnFocusedRecordChanged) OnFocusedRecordChanged(*this, previous, focusedRow_);
    if (!asked && hasKeyboard()) offerFocusedRecord();
}

void TcxGridDBTableView::offerFocusedRecord() {
    const int row = view_->currentRow();
    if (row < 0 || !OnCanFocusRecord) return;
    bool allow = true;
    OnCanFocusRecord(*this, row, allow);
}

bool TcxGridDBTableView::hasKeyboard() const {
    const TcxGrid* grid = site();
    return grid != nullptr && grid->focused() && grid->focusedView() == this;
}

} // namespace ui
