// The dataset's core: fields made at open, opening and closing, the state, the record being read,
// field changes, calculated fields and the notification of data sources.
#include "platform/data/DataSet.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldMapping.h"
#include "platform/data/FilterExpression.h"
#include "platform/data/Names.h"
#include "platform/data/PointerSnapshot.h"

#include <algorithm>
#include <utility>

namespace data {

namespace {

enum class Family { Text, Number, Date, Large, Boolean };

Family familyOf(TFieldType type) {
    if (type == ftBoolean) return Family::Number;
    if (isNumericType(type)) return Family::Number;
    if (isDateTimeType(type)) return Family::Date;
    if (type == ftBlob || type == ftGraphic) return Family::Large;
    return Family::Text;
}

} // namespace

TDataSet::TDataSet(std::string name) : name_(std::move(name)), fields_(*this) {}

TDataSet::~TDataSet() {
    for (TDataSource* source : std::vector<TDataSource*>(sources_))
        source->dataSetGone();
}

void TDataSet::databaseError(const std::string& message) const {
    throw rtl::DatabaseError(name_.empty() ? message : name_ + ": " + message);
}

TField& TDataSet::AddField(std::string name, TFieldType type, int size, TFieldKind kind) {
    if (Active()) databaseError("Cannot perform this operation on an open dataset");
    for (const auto& field : persistent_)
        if (sameName(field->FieldName(), name)) databaseError("Duplicate field name '" + name + "'");
    persistent_.push_back(std::make_unique<TField>(*this, std::move(name), type, size, kind));
    persistent_.back()->markPersistent();
    return *persistent_.back();
}

TFieldType TDataSet::fieldTypeOf(const db::ColumnInfo& column) const {
    return hostFieldType(column, false);
}

void TDataSet::initField(TField& field, const db::ColumnInfo& column) const {
    if (field.DataType() == ftBCD || field.DataType() == ftFMTBcd) {
        field.setSize(column.scale);
        field.setPrecision(column.precision);
    } else if (field.DataType() == ftString || field.DataType() == ftFixedChar) {
        field.setSize(column.size);
    }
}

bool TDataSet::rebindFields(const OpenResult& result) {
    if (result.columnsStamp == 0 || result.columnsStamp != fieldsColumnsStamp_ ||
        persistent_.size() != fieldsDeclared_)
        return false;
    fields_.clear();
    // Fields of the columns alone: the list comes back as it was, each field in its place (the record
    // it last changed was forgotten as the dataset closed); those changed since the last opening are
    // reset.
    const std::vector<TField*>& last = fields_.last();
    bool sameList = persistent_.empty() && !last.empty() && last.size() == dynamic_.size();
    for (std::size_t i = 0; sameList && i < last.size(); ++i)
        sameList = last[i] == dynamic_[i].get();
    if (sameList) {
        fieldsAsTheyWere_ = true;
        for (std::size_t i = 0; i < last.size(); ++i) {
            TField& field = *last[i];
            if (!field.settled()) {
                fieldsAsTheyWere_ = false;
                field.resetProperties();
                initField(field, result.columnList()[i]);
                field.markSettled();
            }
        }
        fields_.restoreLast();
        return true;
    }
    std::vector<TField*> list;
    list.reserve(dynamic_.size() + persistent_.size());
    for (std::size_t i = 0; i < dynamic_.size(); ++i) {
        TField& field = *dynamic_[i];
        if (!field.settled()) {
            field.resetProperties();
            initField(field, result.columnList()[i]);
            field.markSettled();
        }
        list.push_back(&field);
    }
    for (const auto& owned : persistent_) {
        TField& field = *owned;
        if (field.Kind() == fkData && field.Size() == 0)
            initField(field, result.columnList()[static_cast<std::size_t>(field.slot())]);
        list.push_back(&field);
    }
    // Each field takes the place it had; only the record it last changed is forgotten.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->bind(static_cast<int>(i), list[i]->slot(), list[i]->FieldNo());
    fields_.set(std::move(list));
    return true;
}

void TDataSet::makeFields(const OpenResult& result) {
    fieldsAsTheyWere_ = false;
    if (rebindFields(result)) return;
    fieldsColumnsStamp_ = 0;
    const std::vector<db::ColumnInfo>& columns = result.columnList();
    bool declaredData = std::any_of(persistent_.begin(), persistent_.end(),
                                    [](const auto& f) { return f->Kind() == fkData; });
    fields_.clear();
    std::vector<TField*> list;
    list.reserve(columns.size() + persistent_.size());
    std::size_t slot = columns.size();
    auto columnOf = [&columns](const std::string& name) -> int {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameName(columns[i].name, name)) return static_cast<int>(i);
        return -1;
    };
    if (!declaredData) {
        // The fields of the last open serve again when the columns have the names and types a new
        // field would take; their properties are reset as a new field's are.
        bool same = dynamic_.size() == columns.size();
        for (std::size_t i = 0; same && i < columns.size(); ++i)
            same = dynamic_[i]->FieldName() == columns[i].name &&
                   dynamic_[i]->DataType() == fieldTypeOf(columns[i]);
        if (!same) {
            dynamic_.clear();
            for (const auto& column : columns)
                dynamic_.push_back(
                    std::make_unique<TField>(*this, column.name, fieldTypeOf(column), 0, fkData));
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            TField& field = *dynamic_[i];
            field.resetProperties();
            initField(field, columns[i]);
            field.markSettled();
            field.setOrigin(columns[i].originTable, columns[i].originColumn);
            field.bind(static_cast<int>(list.size()), static_cast<int>(i), static_cast<int>(i) + 1);
            list.push_back(&field);
        }
    } else {
        dynamic_.clear();
    }
    for (const auto& owned : persistent_) {
        TField& field = *owned;
        if (field.Kind() != fkData) {
            field.setOrigin({}, {});
            field.bind(static_cast<int>(list.size()), static_cast<int>(slot++), 0);
            list.push_back(&field);
            continue;
        }
        int column = columnOf(field.FieldName());
        if (column < 0) databaseError("Field '" + field.FieldName() + "' not found");
        TFieldType actual = fieldTypeOf(columns[static_cast<std::size_t>(column)]);
        if (familyOf(actual) != familyOf(field.DataType()))
            databaseError("Type mismatch for field '" + field.FieldName() +
                          "', expecting: " + std::string(fieldTypeName(field.DataType())) +
                          " actual: " + std::string(fieldTypeName(actual)));
        if (field.Size() == 0) initField(field, columns[static_cast<std::size_t>(column)]);
        field.setOrigin(columns[static_cast<std::size_t>(column)].originTable,
                        columns[static_cast<std::size_t>(column)].originColumn);
        field.bind(static_cast<int>(list.size()), column, column + 1);
        list.push_back(&field);
    }
    fields_.set(std::move(list));
    slotCount_ = slot;
    hasCalcFields_ = std::any_of(persistent_.begin(), persistent_.end(),
                                 [](const auto& f) { return f->Kind() == fkCalculated; });
    fieldsColumnsStamp_ = result.columnsStamp;
    fieldsDeclared_ = persistent_.size();
}

void TDataSet::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    OpenResult result;
    internalOpen(result);
    bool reused = false;
    try {
        makeFields(result);
        // The rows as they closed serve again when the same come back.
        reused = closed_.kept && closed_.rows.holds(result.rows, slotCount_);
        if (reused)
            store_ = std::move(closed_.rows);
        else
            store_.load(std::move(result.rows), slotCount_);
        buffer_.clear();
        modified_ = false;
        auto first = firstVisible();
        current_ = first ? *first : none;
        bof_ = true;
        eof_ = !first;
        calculateCurrent();
    } catch (...) {
        // A field that does not match, a filter or a calculation that fails: the dataset stays closed.
        store_.clear();
        fields_.clear();
        current_ = none;
        closed_.rows.clear();
        closed_.kept = false;
        internalClose();
        throw;
    }
    // The same fields with the same rows, on the record current as it closed: what they show is what
    // they showed then.
    const bool asItWas = reused && fieldsAsTheyWere_ && !filtered_ && current_ == closed_.current;
    if (closed_.kept) {
        closed_.rows.clear();
        closed_.kept = false;
    }
    reopenedStamp_ = asItWas ? closed_.stamp : 0;
    setState(dsBrowse, reopenedStamp_);
    if (AfterOpen) AfterOpen(*this);
    if (!IsEmpty() && AfterScroll) AfterScroll(*this);
}

void TDataSet::Close() {
    if (!Active()) return;
    if (BeforeClose && !destroying_) BeforeClose(*this);
    const bool keep = state_ == dsBrowse && !filtered_ && !destroying_ && store_.size() <= keptRowsAtMost &&
                      store_.asFetched();
    const std::uint64_t stamp = valuesStamp_;
    const std::size_t current = current_;
    reopenedStamp_ = 0;
    setState(dsInactive);
    if (keep) {
        closed_.rows = std::move(store_);
        closed_.kept = true;
        closed_.current = current;
        closed_.stamp = stamp;
    }
    store_.clear();
    buffer_.clear();
    current_ = none;
    bof_ = eof_ = true;
    modified_ = false;
    if (std::exchange(largeValueNoted_, false))
        for (TField* field : fields_)
            field->clearModified();
    fields_.clear();
    internalClose();
    if (AfterClose && !destroying_) AfterClose(*this);
}

void TDataSet::closeForDestruction() {
    destroying_ = true;
    Close();
}

bool TDataSet::CanModify() const {
    return !readOnly_ && canWriteChanges();
}

void TDataSet::setState(TDataSetState state, std::uint64_t stamp) {
    if (state_ == state) return;
    if (state_ == dsInactive || state == dsInactive) valuesStamp_ = stamp != 0 ? stamp : newStamp();
    state_ = state;
    modified_ = false;
    dataEvent(deUpdateState);
}

TDataSetState TDataSet::State() const {
    return contexts_.empty() ? state_ : contexts_.back().state;
}

void TDataSet::checkActive() const {
    if (!Active()) databaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::checkCanModify() const {
    if (!CanModify()) databaseError("Cannot modify a read-only dataset");
}

namespace {

CellView cellOf(const Cells& cells, std::size_t slot) {
    return slot < cells.size() ? CellView(cells[slot]) : CellView();
}

} // namespace

CellView TDataSet::readCell(std::size_t slot) const {
    if (!contexts_.empty()) {
        const ReadContext& context = contexts_.back();
        if (context.cells) return cellOf(*context.cells, slot);
        return context.row != none ? store_.cell(context.row, slot) : CellView();
    }
    switch (state_) {
    case dsEdit:
    case dsInsert:
        return cellOf(buffer_, slot);
    case dsInactive:
        return {};
    default:
        return hasCurrent() ? store_.cell(current_, slot) : CellView();
    }
}

CellView TDataSet::readOldCell(std::size_t slot) const {
    const std::size_t row = readRow();
    return row != none ? store_.originalCell(row, slot) : CellView();
}

std::optional<CellView> TDataSet::readFetchedCell(std::size_t slot) const {
    const std::size_t row = readRow();
    return row != none ? store_.fetchedCell(row, slot) : std::nullopt;
}

std::size_t TDataSet::readRow() const {
    if (!contexts_.empty()) return contexts_.back().row;
    if (state_ == dsInsert || state_ == dsInactive || !hasCurrent()) return none;
    return current_;
}

std::uint32_t TDataSet::readRecordId() const {
    if (!contexts_.empty()) return contexts_.back().id;
    if (state_ == dsInsert) return insertId_;
    return Active() && hasCurrent() ? store_[current_].id : 0;
}

void TDataSet::writeCell(TField& field, db::Value value) {
    auto slot = static_cast<std::size_t>(field.slot());
    Cells* cells = nullptr;
    if (!contexts_.empty())
        cells = contexts_.back().writable;
    else if (state_ == dsEdit || state_ == dsInsert)
        cells = &buffer_;
    if (!cells || slot >= cells->size()) databaseError("Dataset not in edit or insert mode");
    (*cells)[slot] = std::move(value);
}

void TDataSet::fieldChanged(TField& field) {
    if (field.Kind() != fkCalculated) modified_ = true;
    if (isBlobType(field.DataType())) field.setModified(true);
    if (autoCalcFields_ && hasCalcFields_ && field.Kind() == fkData && contexts_.empty())
        calculate(buffer_, readRow(), readRecordId());
    if (field.OnChange) field.OnChange(field);
    dataEvent(deFieldChange, &field);
}

void TDataSet::clearCalcCells(Cells& cells) const {
    for (TField* field : fields_)
        if (field->Kind() == fkCalculated && static_cast<std::size_t>(field->slot()) < cells.size())
            cells[static_cast<std::size_t>(field->slot())] = db::Value();
}

void TDataSet::calculate(Cells& cells, std::size_t row, std::uint32_t id) {
    if (!hasCalcFields_) return;
    clearCalcCells(cells);
    if (!OnCalcFields) return;
    ContextGuard guard(*this, ReadContext{&cells, &cells, row, id, dsCalcFields});
    OnCalcFields(*this);
}

void TDataSet::calculateRow(std::size_t row) {
    if (!hasCalcFields_) return;
    Cells cells = store_.cells(row);
    calculate(cells, row, store_[row].id);
    store_.write(row, cells);
}

void TDataSet::calculateCurrent() {
    if (!hasCalcFields_) return;
    if (state_ == dsEdit || state_ == dsInsert)
        calculate(buffer_, readRow(), readRecordId());
    else if (hasCurrent())
        calculateRow(current_);
}

void TDataSet::dataEvent(TDataEvent event, TField* field) {
    // Only the notice sent so: one its hearers send in turn says nothing of the values.
    const bool same = std::exchange(sameValues_, false);
    switch (event) {
    case deUpdateState: // opening and closing renew it (setState)
    case deReopenedUnchanged:
    case deCheckBrowseMode:
    case deFocusControl:
    case deUpdateRecord:
        break;
    default:
        if (!same) valuesStamp_ = newStamp();
        break;
    }
    if (disableCount_ > 0) {
        if ((event == deUpdateState && state_ == dsInactive) || event == deLayoutChange)
            enableEvent_ = deLayoutChange;
        return;
    }
    for (TDataSource* source : PointerSnapshot<TDataSource>(sources_))
        source->dataEvent(event, field);
}

void TDataSet::sendSameValues(TDataEvent event, bool same) {
    sameValues_ = same;
    dataEvent(event);
}

void TDataSet::addDataSource(TDataSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void TDataSet::removeDataSource(TDataSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void TDataSet::DisableControls() {
    if (disableCount_++ == 0) {
        disableState_ = state_;
        enableEvent_ = deDataSetChange;
    }
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    if (disableState_ != state_) dataEvent(deUpdateState);
    if (disableState_ == dsInactive || state_ == dsInactive) return;
    // Closed and opened again meanwhile with nothing else heard since the rows came back as they were,
    // and no field's settings changed since either.
    const bool asItWas =
        enableEvent_ == deLayoutChange && reopenedStamp_ != 0 && valuesStamp_ == reopenedStamp_ &&
        std::all_of(fields_.begin(), fields_.end(), [](const TField* f) { return f->settled(); });
    dataEvent(asItWas ? deReopenedUnchanged : enableEvent_);
}

void TDataSet::internalApply(TUpdateKind) {}

} // namespace data
