// The dataset: fields over a store of rows, the cursor, the state machine with its events, editing,
// cached updates, and the notifications that data sources pass on to their links. Queries and the
// in-memory dataset derive from it and supply the rows and the writing of changes.
#pragma once

#include "platform/data/CellView.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"
#include "platform/data/Fields.h"
#include "platform/data/RecordStore.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

class TDataSource;
class FilterExpression;

// A record's identity. It survives inserts and deletes of other rows; after the dataset reopens it
// names the row at the same position, as the framework's bookmarks on a query did.
struct TBookmark {
    std::uint32_t id = 0;
    bool empty() const { return id == 0; }
    bool operator==(const TBookmark&) const = default;
};

class TDataSet {
public:
    using Event = std::function<void(TDataSet&)>;
    using ErrorEvent = std::function<void(TDataSet&, const rtl::Error&, TDataAction&)>;
    using FilterEvent = std::function<void(TDataSet&, bool& accept)>;
    using UpdateErrorEvent = std::function<void(TDataSet&, const rtl::Error&, TUpdateKind, TUpdateAction&)>;
    using UpdateRecordEvent = std::function<void(TDataSet&, TUpdateKind, TUpdateAction&)>;

    explicit TDataSet(std::string name = {});
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    const std::string& Name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Raises rtl::DatabaseError with the dataset's name in front ("Q_Invoice: Field 'X' not found").
    [[noreturn]] void databaseError(const std::string& message) const;

    // Fields: made from the result columns at open, or declared in code before (persistent).
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField& FieldByName(std::string_view name) const { return fields_.FieldByName(name); }
    TField* FindField(std::string_view name) const { return fields_.FindField(name); }
    // The value of the named field on the current record (FieldValues[name]).
    rtl::Variant FieldValues(std::string_view name) const { return FieldByName(name).Value(); }
    // Declares a persistent field (closed dataset only). When data fields are declared, the columns
    // are matched to them by name and no other column gets a field; when only calculated and internal
    // fields are declared, every column also gets a field of its own.
    TField& AddField(std::string name, TFieldType type, int size = 0, TFieldKind kind = fkData);
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    bool AutoCalcFields() const { return autoCalcFields_; }
    void setAutoCalcFields(bool on) { autoCalcFields_ = on; }

    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void setActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const; // dsCalcFields or dsFilter while those events run
    bool Modified() const { return modified_; }
    virtual bool CanModify() const;
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Navigation. Moving posts a pending edit first (or cancels it when nothing was changed).
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const; // 1-based; -1 while inserting or when empty
    void setRecNo(int recNo);

    // Fields "A;B" with one value each; the first matching row becomes current.
    bool Locate(std::string_view keyFields, const rtl::Variant& keyValue, TLocateOptions options = {});
    bool Locate(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues,
                TLocateOptions options = {});
    // The result field of the first matching row (null when none); the cursor does not move.
    rtl::Variant Lookup(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues,
                        std::string_view resultField);

    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;
    void FreeBookmark(TBookmark& bookmark) const { bookmark = {}; }
    TBookmark Bookmark() const { return GetBookmark(); }
    void setBookmark(const TBookmark& bookmark) { GotoBookmark(bookmark); }

    // Filter: the expression text (FIELD = 'value', <, <=, >, >=, <>, AND, OR, NOT, parentheses,
    // NULL; a trailing '*' in a text compares a prefix) and OnFilterRecord, both while Filtered.
    const std::string& Filter() const { return filterText_; }
    void setFilter(std::string text);
    bool Filtered() const { return filtered_; }
    void setFiltered(bool filtered);
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void setFilterOptions(TFilterOptions options);

    // Controls stop hearing of the dataset until the matching EnableControls; see DisabledControls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    // Renewed by every notice that can change what the fields show (a move, a value written, opening,
    // closing, a post, a cancel of written values...), heard or not; the same while only the state
    // changes, or an edit starts or is cancelled with nothing written and no calculated fields.
    std::uint64_t valuesStamp() const { return valuesStamp_; }

    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    void UpdateRecord(); // controls write their pending texts into the fields
    void CheckBrowseMode();
    void ClearFields();
    void AppendRecord(const std::vector<rtl::Variant>& values);

    // Cached updates: posts and deletes stay in the dataset until ApplyUpdates writes them (in change
    // order, in the caller's transaction) and CommitUpdates forgets them.
    bool CachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    bool UpdatesPending() const { return store_.pending(); }
    TUpdateStatus UpdateStatus() const;
    // maxErrors 0: the first error is raised (after OnUpdateError). -1: no limit; every change is
    // tried and the number of failures is returned, each failure kept as the row's RowError. The cache
    // is left as it was in either case.
    int ApplyUpdates(int maxErrors = 0);
    void CommitUpdates();
    void CancelUpdates();
    void RevertRecord();
    std::string RowError() const;

    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh;
    Event OnCalcFields;
    Event BeforeApplyUpdates, AfterApplyUpdates;
    FilterEvent OnFilterRecord;
    ErrorEvent OnPostError, OnDeleteError;
    UpdateErrorEvent OnUpdateError;
    UpdateRecordEvent OnUpdateRecord; // writes a change itself in place of the update object

    // Field access: a cell of the record being read (current record, edit buffer, or the record
    // being calculated, filtered or applied) and of its stored values before the change (null when
    // it has none); null past the record's cells.
    CellView readCell(std::size_t slot) const;
    // readCell of each of `slots` into `out`; a stored row's cells in ascending slots are walked once.
    void readCells(const std::size_t* slots, std::size_t count, CellView* out) const {
        if (!contexts_.empty() && contexts_.back().cells == nullptr && contexts_.back().row != none) {
            store_.readCells(contexts_.back().row, slots, count, out);
            return;
        }
        for (std::size_t i = 0; i < count; ++i)
            out[i] = readCell(slots[i]);
    }
    CellView readOldCell(std::size_t slot) const;
    // The cell as fetched when the dataset opened (RecordStore::fetchedCell).
    std::optional<CellView> readFetchedCell(std::size_t slot) const;
    std::uint32_t readRecordId() const;
    // A field noted a large value written on a record: closing makes its fields forget it.
    void largeValueNoted() { largeValueNoted_ = true; }
    void writeCell(TField& field, db::Value value);
    void fieldChanged(TField& field);
    void dataEvent(TDataEvent event, TField* field = nullptr);

    // Data sources register themselves.
    void addDataSource(TDataSource& source);
    void removeDataSource(TDataSource& source);

    // The rows as stored, for grids and tools: the visible rows and reading one of them.
    std::vector<std::size_t> visibleRows() const;
    class RecordScope; // makes the fields read one stored row for a while

protected:
    struct OpenResult {
        std::vector<db::ColumnInfo> columns;
        // The dataset's own description of the columns when it kept them (`columns` then empty).
        const std::vector<db::ColumnInfo>* heldColumns = nullptr;
        const std::vector<db::ColumnInfo>& columnList() const { return heldColumns ? *heldColumns : columns; }
        std::vector<Cells> rows;
        // Equal for two results whose columns make the same fields (db::Result::columnsStamp); 0
        // when not known.
        std::uint64_t columnsStamp = 0;
    };
    // Fetches the rows; a failure leaves the dataset closed.
    virtual void internalOpen(OpenResult& result) = 0;
    virtual void internalClose() {}
    // The field type of a column (the framework's mapping of the engine's types).
    virtual TFieldType fieldTypeOf(const db::ColumnInfo& column) const;
    // The field's defaults made from its column (provider flags, sizes).
    virtual void initField(TField& field, const db::ColumnInfo& column) const;
    // Writes one change to the database; the fields read its values (Value/NewValue) and its values as
    // read (OldValue). Raises on failure.
    virtual void internalApply(TUpdateKind kind);
    // Whether there is a way to write changes (an update object, generated updates, memory).
    virtual bool canWriteChanges() const { return true; }

    // The values a field of a stored row had as read, each (field, value) as the database has it now.
    using FreshValues = std::vector<std::pair<const TField*, db::Value>>;
    // For each stored row that is not an inserted one: `fresh()`, called with the fields reading that
    // row, gives its values as the database has them now, which become the row's values as read; a
    // value the row (or its edit buffer) has not changed since it was read takes the new one too, what
    // was typed stays (RecordStore::rebase). The controls hear of it.
    void rebaseRows(const std::function<FreshValues()>& fresh);

    const std::vector<std::unique_ptr<TField>>& declaredFields() const { return persistent_; }
    // Closes without the close events, as a dataset being destroyed does.
    void closeForDestruction();
    // Drops every row (and every cached change) and tells the controls.
    void emptyRows();

private:
    friend class RecordScope;
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    // A record read for a while: cells held apart (the edit buffer, a record being calculated) or
    // else the stored row `row`; its old values are those of stored row `row` as read (none while
    // inserting). The row is named by index, not by address: its bytes move when it is written.
    struct ReadContext {
        const Cells* cells = nullptr;
        Cells* writable = nullptr; // calculated fields write here
        std::size_t row = none;
        std::uint32_t id = 0;
        TDataSetState state = dsBrowse;
    };
    // Pushes a record to read for the lifetime of the guard.
    class ContextGuard {
    public:
        ContextGuard(const TDataSet& dataSet, ReadContext context) : dataSet_(dataSet) {
            dataSet_.contexts_.push_back(context);
        }
        ~ContextGuard() { dataSet_.contexts_.pop_back(); }
        ContextGuard(const ContextGuard&) = delete;
        ContextGuard& operator=(const ContextGuard&) = delete;

    private:
        const TDataSet& dataSet_;
    };

    void makeFields(const OpenResult& result);
    // The fields of the last open bound again to columns described as then (same stamp); false when
    // they cannot serve as they are.
    bool rebindFields(const OpenResult& result);
    // Opening and closing renew the values' stamp, or take `stamp` when not 0.
    void setState(TDataSetState state, std::uint64_t stamp = 0);
    void checkActive() const;
    void checkCanModify() const;
    void checkCachedUpdates() const;
    bool accepts(std::size_t index) const;
    std::optional<std::size_t> firstVisible() const;
    std::optional<std::size_t> lastVisible() const;
    std::optional<std::size_t> nextVisible(std::size_t from) const;
    std::optional<std::size_t> prevVisible(std::size_t from) const;
    bool hasCurrent() const { return current_ != none; }
    void resync(std::optional<std::size_t> preferred);
    // Sends `event`, telling the values' stamp it changes nothing when `same`.
    void sendSameValues(TDataEvent event, bool same);
    // Calculates into `cells`, whose old values are those of stored row `row` (none: inserting).
    void calculate(Cells& cells, std::size_t row, std::uint32_t id);
    // Calculates a stored row and stores its calculated values with it.
    void calculateRow(std::size_t row);
    void calculateCurrent();
    // The stored row whose values as read are the old values of the record being read.
    std::size_t readRow() const;
    void clearCalcCells(Cells& cells) const;
    void beginInsert(bool append);
    void runOperation(const std::function<void()>& operation, const ErrorEvent& onError);
    void postRecord();
    void deleteRecord();
    void checkRequired() const;
    void applyChange(std::size_t index, int maxErrors, int& errors);
    bool findRecord(const std::vector<TField*>& fields, const std::vector<db::Value>& keys,
                    const std::vector<std::string>& texts, TLocateOptions options, std::size_t& found);
    void prepareKeys(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues,
                     std::vector<TField*>& fields, std::vector<db::Value>& keys,
                     std::vector<std::string>& texts) const;

    std::string name_;
    TFields fields_;
    TFieldDefs fieldDefs_;
    std::vector<std::unique_ptr<TField>> persistent_;
    std::vector<std::unique_ptr<TField>> dynamic_;
    std::size_t slotCount_ = 0;
    // What the fields were last made from: the columns' stamp and the number of declared fields then.
    std::uint64_t fieldsColumnsStamp_ = 0;
    std::size_t fieldsDeclared_ = 0;
    bool hasCalcFields_ = false;
    bool autoCalcFields_ = true;

    RecordStore store_;
    // A small result as it closed, kept until the next opening to tell whether that brings it back as
    // it was: closed while browsing, unfiltered, every row as fetched. The record then current and the
    // values' stamp go with it.
    struct Closed {
        RecordStore rows;
        bool kept = false;
        std::size_t current = none;
        std::uint64_t stamp = 0;
    };
    static constexpr std::size_t keptRowsAtMost = 256;
    Closed closed_;
    bool fieldsAsTheyWere_ = false;   // the last opening took the list of fields back as it was
    bool largeValueNoted_ = false;    // a field of the list noted a large value written since it closed
    std::uint64_t reopenedStamp_ = 0; // the stamp the rows came back with as they were; 0: they did not
    std::size_t current_ = none;      // index into the store of the current (visible) row, or none
    bool bof_ = true;
    bool eof_ = true;
    TDataSetState state_ = dsInactive;
    bool modified_ = false;
    bool readOnly_ = false;
    Cells buffer_;                              // the record being edited or inserted
    std::size_t insertAt_ = 0;                  // where an inserted record goes
    std::uint32_t insertId_ = 0;                // identity given to the record being inserted
    mutable std::vector<ReadContext> contexts_; // innermost last

    std::string filterText_;
    std::unique_ptr<FilterExpression> filterExpr_;
    bool filtered_ = false;
    TFilterOptions filterOptions_;

    std::uint64_t valuesStamp_ = newStamp();
    std::uint64_t editStamp_ = 0; // the values' stamp as the edit began
    bool sameValues_ = false;     // the notice being sent leaves the values as they were
    int disableCount_ = 0;
    TDataSetState disableState_ = dsInactive;
    TDataEvent enableEvent_ = deDataSetChange;
    std::vector<TDataSource*> sources_;

    bool cachedUpdates_ = false;
    bool destroying_ = false;
};

// Makes the fields of a dataset read one stored row (calculated fields are computed for it) while the
// scope lives, as a grid reads the rows it shows.
class TDataSet::RecordScope {
public:
    RecordScope(TDataSet& dataSet, std::size_t storeIndex);
    ~RecordScope();
    RecordScope(const RecordScope&) = delete;
    RecordScope& operator=(const RecordScope&) = delete;

private:
    TDataSet& dataSet_;
};

// DisableControls for the lifetime of the object.
class DisabledControls {
public:
    explicit DisabledControls(TDataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~DisabledControls() { dataSet_.EnableControls(); }
    DisabledControls(const DisabledControls&) = delete;
    DisabledControls& operator=(const DisabledControls&) = delete;

private:
    TDataSet& dataSet_;
};

} // namespace data
