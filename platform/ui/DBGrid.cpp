// The framework's data grid: its columns, options and a person's input on it.
#include "platform/ui/DBGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/TextCase.h"
#include "platform/ui/Application.h"

namespace ui {

TColumn& TDBGridColumns::push(std::string fieldName) {
    items_.push_back(std::make_unique<TColumn>());
    TColumn& column = *items_.back();
    column.setFieldName(std::move(fieldName));
    column.OnChanged = [this](std::string_view) { changed_(); };
    return column;
}

TColumn& TDBGridColumns::add() {
    if (state_ == TDBGridColumnsState::csDefault) {
        items_.clear();
        state_ = TDBGridColumnsState::csCustomized;
    }
    TColumn& column = push({});
    changed_();
    return column;
}

void TDBGridColumns::clear() {
    items_.clear();
    changed_();
}

void TDBGridColumns::restoreDefaults() {
    items_.clear();
    state_ = TDBGridColumnsState::csDefault;
    changed_();
}

TColumn* TDBGridColumns::find(std::string_view fieldName) const {
    for (const auto& column : items_)
        if (rtl::SameText(column->fieldName(), fieldName)) return column.get();
    return nullptr;
}

void TDBGridColumns::makeDefault(const data::TDataSet* dataSet) {
    if (state_ != TDBGridColumnsState::csDefault) return;
    items_.clear();
    if (dataSet == nullptr) return;
    for (const data::TField* field : dataSet->Fields())
        if (field->Visible()) push(field->FieldName());
}

const std::vector<GridColumn*>& TDBGridColumns::all() const {
    bool same = all_.size() == items_.size();
    for (std::size_t i = 0; same && i < items_.size(); ++i)
        same = all_[i] == items_[i].get();
    if (same) return all_;
    all_.clear();
    for (const auto& column : items_)
        all_.push_back(column.get());
    return all_;
}

TCustomDBGrid::TCustomDBGrid()
    : columns_([this] { view_->bindColumns(); }), options_{dgEditing,      dgTitles,        dgIndicator,
                                                           dgColumnResize, dgColLines,      dgRowLines,
                                                           dgTabs,         dgConfirmDelete, dgCancelOnExit},
      view_(std::make_unique<GridView>(static_cast<GridViewHost&>(*this))) {
    setTabStop(true);
    setColor(clWindow);
    applyOptions();
}

TCustomDBGrid::~TCustomDBGrid() = default;

void TCustomDBGrid::beforeDestruction() {
    if (!destroying()) view_->data().detach();
    Derive::beforeDestruction();
}

void TCustomDBGrid::setDataSource(data::TDataSource* source) {
    view_->data().setDataSource(source);
    gridLayoutChanged();
    view_->bindColumns();
}

void TCustomDBGrid::setOptions(TDBGridOptions options) {
    options_ = options;
    applyOptions();
}

void TCustomDBGrid::applyOptions() {
    GridBehaviour behaviour;
    behaviour.editing = options_.contains(dgEditing);
    behaviour.inserting = behaviour.editing;
    behaviour.deleting = behaviour.editing;
    behaviour.appending = behaviour.editing;
    behaviour.confirmDelete = options_.contains(dgConfirmDelete);
    behaviour.tabs = options_.contains(dgTabs);
    behaviour.rowSelect = options_.contains(dgRowSelect);
    behaviour.multiSelect = options_.contains(dgMultiSelect);
    behaviour.cancelOnExit = options_.contains(dgCancelOnExit);
    behaviour.titleClicks = options_.contains(dgTitles);
    view_->setBehaviour(behaviour);
}

void TCustomDBGrid::setReadOnly(bool readOnly) {
    view_->data().setReadOnly(readOnly);
    changed("ReadOnly");
}

TColumn* TCustomDBGrid::selectedColumn() const {
    return static_cast<TColumn*>(view_->selectedColumn());
}

data::TField* TCustomDBGrid::selectedField() const {
    TColumn* column = selectedColumn();
    return column != nullptr ? column->field() : nullptr;
}

void TCustomDBGrid::input(const std::function<void()>& action) {
    if (TApplication* app = application())
        app->input(this, action);
    else
        action();
}

void TCustomDBGrid::clickTitle(int column) {
    input([&] {
        if (canFocus()) view_->clickTitle(column);
    });
}

void TCustomDBGrid::clickCell(int row, int column, ShiftState shift) {
    input([&] {
        if (!canFocus()) return;
        if (!focused()) setFocus();
        view_->clickCell(row, column, shift);
    });
}

void TCustomDBGrid::doubleClick() {
    input([&] {
        if (!canFocus()) return;
        if (!focused()) setFocus();
        view_->doubleClick();
    });
}

bool TCustomDBGrid::wantsKey(Key key, ShiftState shift) const {
    return view_->wantsKey(key, shift) || TCustomGrid::wantsKey(key, shift);
}

void TCustomDBGrid::defaultKeyDown(Key& key, ShiftState shift) {
    view_->keyDown(key, shift);
}

void TCustomDBGrid::defaultKeyPress(char32_t& ch) {
    view_->keyPress(ch);
}

void TCustomDBGrid::doExit() {
    view_->exit();
    TCustomGrid::doExit();
}

void TCustomDBGrid::gridLayoutChanged() {
    columns_.makeDefault(view_->data().dataSet());
}

bool TCustomDBGrid::gridConfirm(const std::string& text) {
    return requireApplication().messageDlg(text, TMsgDlgType::mtConfirmation, mbOKCancel) != mrCancel;
}

void TCustomDBGrid::gridFocus() {
    if (canFocus() && !focused()) setFocus();
}

void TCustomDBGrid::gridTitleClick(GridColumn& column) {
    if (OnTitleClick) OnTitleClick(static_cast<TColumn&>(column));
}

void TCustomDBGrid::gridCellClick(GridColumn& column) {
    if (OnCellClick) OnCellClick(static_cast<TColumn&>(column));
}

void TCustomDBGrid::gridDblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TCustomDBGrid::gridColumnExit() {
    if (OnColExit) OnColExit(this);
}

void TCustomDBGrid::gridColumnEnter() {
    if (OnColEnter) OnColEnter(this);
}

} // namespace ui
