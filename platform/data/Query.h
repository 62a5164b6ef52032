// The query: a dataset whose rows come from a statement (text lines with named parameters) run on a
// database object found by name, fetched whole when it opens. It writes changes through its update
// object; as a detail it takes its parameters from the master's fields and reopens as the master moves.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Params.h"
#include "platform/data/RowCheck.h"
#include "platform/data/StringList.h"

#include <memory>
#include <optional>
#include <string>

namespace data {

class TDatabase;
class TDataSource;
class TUpdateSQL;

class TQuery : public TDataSet {
public:
    explicit TQuery(std::string name = {});
    ~TQuery() override;

    // Changing the text closes the query, unprepares it and rebuilds the parameters (a name that is
    // in the text before and after the change keeps its value; each change counts, so clearing the
    // text and adding lines loses the values).
    TStringList& SQL() { return sql_; }
    const TStringList& SQL() const { return sql_; }
    bool ParamCheck() const { return paramCheck_; }
    void setParamCheck(bool on) { paramCheck_ = on; }
    TParams& Params() { return params_; }
    const TParams& Params() const { return params_; }
    TParam& ParamByName(std::string_view name) { return params_.ParamByName(name); }
    int ParamCount() const { return params_.Count(); }

    // The database object by name (any case), or one given directly (it must outlive the query).
    const std::string& DatabaseName() const { return databaseName_; }
    void setDatabaseName(std::string name) {
        databaseName_ = std::move(name);
        found_ = {};
    }
    void setDatabase(TDatabase* database) { database_ = database; }
    // The database the query runs on; raises when none has the name or it is not connected.
    TDatabase& database() const;

    void Prepare();
    void Unprepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }
    void setPrepared(bool on) { on ? Prepare() : Unprepare(); }

    // Runs a statement that returns no rows (the query must be closed).
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // Master-detail: the master's data source.
    TDataSource* DataSource() const;
    void setDataSource(TDataSource* source);

    TUpdateSQL* UpdateObject() const { return updateObject_; }
    void setUpdateObject(TUpdateSQL* updateObject);

    // Reads each row again by its key (the condition of the update object's modify statement, or the
    // generated one) and takes the database's values as the row's values as read, keeping what was
    // typed (TDataSet::rebaseRows): for after the system's own server routine rewrote rows that the
    // query read, so that the save that follows does not take that change for another user's.
    void RefreshReadValues();

protected:
    void internalOpen(OpenResult& result) override;
    void internalClose() override;
    TFieldType fieldTypeOf(const db::ColumnInfo& column) const override;
    void internalApply(TUpdateKind kind) override;
    bool canWriteChanges() const override;

    // Runs the text with the parameters on the database; output parameters are taken back.
    db::Result run() { return run(database()); }
    // `reuse` (none when null) as db::Connection::execute takes it.
    db::Result run(TDatabase& db, db::Reuse* reuse = nullptr);
    // How the row the fields read is read again by its key; nothing when there is no way to tell.
    virtual std::optional<RowCheck> readCheck() const;

private:
    class MasterLink;
    friend class MasterLink;

    void sqlChanged();
    void describeColumns(const std::vector<db::ColumnInfo>& columns);
    void refreshParams();
    void setParamsFromMaster();

    TStringList sql_;
    TParams params_;
    bool paramCheck_ = true;
    std::string databaseName_;
    // The database databaseName_ named when the session's lookup had this revision.
    struct FoundDatabase {
        TDatabase* database = nullptr;
        std::uint64_t revision = 0;
    };
    mutable FoundDatabase found_;
    // The database's "ENABLE BCD" setting as read last, with the revision of its parameters then.
    struct BcdSetting {
        const TDatabase* database = nullptr;
        std::uint64_t revision = 0;
        bool enabled = false;
    };
    BcdSetting bcdRead_;
    TDatabase* database_ = nullptr;
    TDatabase* openOn_ = nullptr;
    bool prepared_ = false;
    bool bcd_ = false; // the database's "ENABLE BCD" as the query last opened
    // The stamp of the columns (with the setting) the field definitions were last made from, and
    // the definitions' version then.
    std::uint64_t describedStamp_ = 0;
    std::uint64_t describedDefs_ = 0;
    // The columns of the last open, which a result described alike leaves out, and the statement
    // opened.
    std::vector<db::ColumnInfo> columns_;
    db::Reuse opened_;
    std::uint64_t reuseRevision_ = 0; // the revision of the lines the text opened_ keeps came from
    db::Params bound_;                // the parameters as the last execution bound them
    int rowsAffected_ = -1;
    TUpdateSQL* updateObject_ = nullptr;
    std::unique_ptr<MasterLink> masterLink_;
};

} // namespace data
