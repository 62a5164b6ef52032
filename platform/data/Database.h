// The database object: a name that queries find it by, a parameter list, a connection that it owns
// or one attached from outside (the host's handle), its open datasets and the connection's transaction.
#pragma once

#include "platform/data/StringList.h"
#include "platform/data/sqlite/Connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace data {

class TDataSet;

class TDatabase {
public:
    TDatabase(); // registered in the session at once
    explicit TDatabase(std::string databaseName);
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // Queries name their database by this name, matched without regard to case.
    const std::string& DatabaseName() const { return databaseName_; }
    void setDatabaseName(std::string name);
    const std::string& Name() const { return name_; } // the component's name, for messages
    void setName(std::string name) { name_ = std::move(name); }

    TStringList& Params() { return params_; }
    const TStringList& Params() const { return params_; }

    // Uses a connection owned by someone else (the host); AfterConnect does not run. Closes the
    // datasets of a previous connection first.
    void attach(db::Connection& connection);
    // Forgets an attached connection (its datasets are closed); the connection itself stays open.
    void detach();

    // Opens a connection of its own on the database file and runs AfterConnect; an error of
    // AfterConnect closes the new connection and reaches the caller.
    void Open(const std::string& path, db::ConnectionOptions options = {});
    // Opens on the file named by the parameter "DATABASE" (or "SERVER NAME"), with the user of
    // "USER_NAME" (or "USER NAME").
    void Open();
    // Closes every dataset, then drops the connection (closed when owned, detached when attached).
    void Close();

    bool Connected() const { return connection_ != nullptr; }
    bool ownsConnection() const { return owned_ != nullptr; }
    // The connection; raises when not connected.
    db::Connection& connection() const;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // The datasets open on this database, in the order they opened.
    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
    TDataSet& DataSets(int index) const { return *dataSets_.at(static_cast<std::size_t>(index)); }
    void CloseDataSets();

    // The framework's apply of several cached datasets: one transaction, each dataset's updates,
    // commit, then each dataset forgets its applied changes; on error rolls back and raises.
    void ApplyUpdates(const std::vector<TDataSet*>& dataSets);

    std::function<void(TDatabase&)> AfterConnect;
    std::function<void(TDatabase&)> BeforeDisconnect;

    // Called by datasets as they open (not registered yet) and close.
    void registerDataSet(TDataSet& dataSet);
    void unregisterDataSet(TDataSet& dataSet);

private:
    std::string databaseName_;
    std::string name_;
    TStringList params_;
    db::Connection* connection_ = nullptr;
    std::unique_ptr<db::Connection> owned_;
    std::vector<TDataSet*> dataSets_;
    class Session* session_; // the session it registered in as it was made
};

// A session: database objects found by database name. The process has one default session; a
// plug-in library keeps a session of its own so that its "Data_Base" is found by its own code even
// when another library in the process has one of that name. The current session is the one of the
// innermost Scope alive, else the default.
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session& instance(); // the default session
    static Session& current();

    // While alive, `session` is current (null leaves the current one as it is); scopes nest.
    class Scope {
    public:
        explicit Scope(Session* session);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Session* previous_;
    };

    // The database that queries of the current session find by name: the current session's own,
    // else the default session's; null when neither has one.
    static TDatabase* lookup(std::string_view databaseName);
    // As lookup, raising "Database 'X' not found" when there is none.
    static TDatabase& named(std::string_view databaseName);
    // Renewed whenever what lookup answers may change: a database made, freed or renamed, a scope
    // begun or ended. An answer found while it stays the same still holds.
    static std::uint64_t lookupRevision();

    // The database of that name (any case), or null. When several have the name, the first made.
    TDatabase* FindDatabase(std::string_view databaseName) const;
    // As FindDatabase, raising "Database 'X' not found" when none has the name.
    TDatabase& database(std::string_view databaseName) const;

    void add(TDatabase& database);
    void remove(TDatabase& database);

private:
    std::vector<TDatabase*> databases_;
};

} // namespace data
