// The query: statement text and parameters, opening on its database, ExecSQL, master-detail.
#include "platform/data/Query.h"

#include "platform/data/DataLink.h"
#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/FieldMapping.h"
#include "platform/data/Names.h"
#include "platform/data/SqlText.h"
#include "platform/data/UpdateSQL.h"

#include <utility>

namespace data {

// The detail query's link to its master's data source: a new master record (or the master opening)
// reopens the query with the master's values.
class TQuery::MasterLink : public TDataLink {
public:
    explicit MasterLink(TQuery& query) : TDataLink(true), query_(query) {}

protected:
    void ActiveChanged() override {
        if (query_.Active()) query_.refreshParams();
    }
    void RecordChanged(TField* field) override {
        if (!field && query_.Active()) query_.refreshParams();
    }
    void CheckBrowseMode() override {
        if (query_.Active()) query_.CheckBrowseMode();
    }

private:
    TQuery& query_;
};

TQuery::TQuery(std::string name)
    : TDataSet(std::move(name)), masterLink_(std::make_unique<MasterLink>(*this)) {
    sql_.OnChange = [this](TStringList&) { sqlChanged(); };
}

TQuery::~TQuery() {
    setUpdateObject(nullptr);
    masterLink_->setDataSource(nullptr);
    try {
        closeForDestruction();
    } catch (...) {
        // a link failed while hearing of the close; the query goes anyway
    }
    if (openOn_) openOn_->unregisterDataSet(*this);
}

TDatabase& TQuery::database() const {
    TDatabase* named = database_;
    if (named == nullptr) {
        const std::uint64_t revision = Session::lookupRevision();
        if (found_.revision != revision) found_ = {&Session::named(databaseName_), revision};
        named = found_.database;
    }
    TDatabase& db = *named;
    if (!db.Connected()) databaseError("Database '" + db.DatabaseName() + "' is not connected");
    return db;
}

void TQuery::sqlChanged() {
    Close();
    prepared_ = false;
    if (paramCheck_) params_.rebuild(parameterNames(sql_.Text()));
}

void TQuery::Prepare() {
    if (prepared_) return;
    database().connection().translation(sql_.Text());
    prepared_ = true;
}

db::Result TQuery::run(TDatabase& db, db::Reuse* reuse) {
    // The parameters as the last execution bound them serve again; an execution inside this one
    // finds none kept and makes its own.
    db::Params params = std::move(bound_);
    params_.engineParams(params);
    if (reuse && reuseRevision_ != sql_.revision()) {
        reuse->setText(sql_.text());
        reuseRevision_ = sql_.revision();
    }
    db::Result result =
        reuse ? db.connection().execute(*reuse, params) : db.connection().execute(sql_.text(), params);
    params_.takeOutputs(params);
    bound_ = std::move(params);
    return result;
}

void TQuery::internalOpen(OpenResult& result) {
    TDatabase& db = database();
    if (bcdRead_.database != &db || bcdRead_.revision != db.Params().revision()) {
        bcdRead_ = {&db, db.Params().revision(), sameName(db.Params().Values("ENABLE BCD"), "TRUE")};
    }
    bcd_ = bcdRead_.enabled;
    setParamsFromMaster();
    // The columns of the last open serve again when the definitions made from them still stand.
    const bool described = describedStamp_ != 0 && (describedStamp_ & 1) == (bcd_ ? 1 : 0) &&
                           FieldDefs().version() == describedDefs_;
    opened_.heldColumns = described ? describedStamp_ / 2 : 0;
    db::Result r = run(db, &opened_);
    if (!r.isQuery) databaseError("Error creating cursor handle");
    // The types hang on the setting too: columns described alike make the same fields only under it.
    const std::uint64_t stamp = r.columnsStamp == 0 ? 0 : r.columnsStamp * 2 + (bcd_ ? 1 : 0);
    if (!r.columnsAsHeld) {
        if (stamp == 0 || stamp != describedStamp_ || FieldDefs().version() != describedDefs_) {
            describeColumns(r.columns);
            describedDefs_ = FieldDefs().version();
        }
        columns_ = std::move(r.columns);
    }
    describedStamp_ = stamp;
    result.columnsStamp = stamp;
    result.heldColumns = &columns_;
    result.rows = std::move(r.rows);
    if (openOn_ != &db) {
        if (openOn_) openOn_->unregisterDataSet(*this);
        db.registerDataSet(*this);
        openOn_ = &db;
    }
}

void TQuery::internalClose() {
    if (openOn_) openOn_->unregisterDataSet(*this);
    openOn_ = nullptr;
}

void TQuery::ExecSQL() {
    if (Active()) databaseError("Cannot perform this operation on an open dataset");
    rowsAffected_ = static_cast<int>(run().rowsAffected);
}

// Types are asked while the query opens, after its database's setting is read.
TFieldType TQuery::fieldTypeOf(const db::ColumnInfo& column) const {
    return hostFieldType(column, bcd_);
}

// The definitions of the result's columns; those of the last open stay when they describe the same.
void TQuery::describeColumns(const std::vector<db::ColumnInfo>& columns) {
    const std::vector<TFieldDef>& defs = FieldDefs().items();
    bool same = defs.size() == columns.size();
    for (std::size_t i = 0; same && i < columns.size(); ++i)
        same = defs[i].Name == columns[i].name && defs[i].DataType == fieldTypeOf(columns[i]) &&
               defs[i].Size == columns[i].size && !defs[i].Required && defs[i].Precision == 0;
    if (same) return;
    FieldDefs().Clear();
    for (const auto& column : columns)
        FieldDefs().Add(column.name, fieldTypeOf(column), column.size);
}

TDataSource* TQuery::DataSource() const {
    return masterLink_->DataSource();
}

void TQuery::setDataSource(TDataSource* source) {
    if (source && source->DataSet() == this) databaseError("Circular datalinks are not allowed");
    masterLink_->setDataSource(source);
}

void TQuery::refreshParams() {
    TDataSource* source = masterLink_->DataSource();
    if (!source || !source->DataSet() || !source->DataSet()->Active()) return;
    DisabledControls disabled(*this);
    Close();
    Open();
}

void TQuery::setParamsFromMaster() {
    TDataSource* source = masterLink_->DataSource();
    if (!source || !source->DataSet() || !source->DataSet()->Active()) return;
    TDataSet& master = *source->DataSet();
    for (const auto& param : params_) {
        if (param->Bound()) continue;
        param->AssignField(master.FieldByName(param->Name()));
        param->setBound(false);
    }
}

void TQuery::setUpdateObject(TUpdateSQL* updateObject) {
    if (updateObject_ == updateObject) return;
    if (updateObject_ && updateObject_->DataSet() == this) updateObject_->setDataSet(nullptr);
    updateObject_ = updateObject;
    if (updateObject_) updateObject_->setDataSet(this);
}

bool TQuery::canWriteChanges() const {
    return CachedUpdates() || updateObject_ != nullptr;
}

void TQuery::internalApply(TUpdateKind kind) {
    if (!updateObject_) databaseError("Cannot modify a read-only dataset");
    updateObject_->Apply(kind);
}

std::optional<RowCheck> TQuery::readCheck() const {
    if (!updateObject_) return std::nullopt;
    return updateObject_->Check(ukModify, updateObject_->SetParams(ukModify));
}

void TQuery::RefreshReadValues() {
    db::Connection& connection = database().connection();
    rebaseRows([&] {
        const std::optional<RowCheck> check = readCheck();
        return check ? readRowNow(connection, *this, *check) : FreshValues();
    });
}

} // namespace data
