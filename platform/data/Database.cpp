// The database object and the session that finds it by name.
#include "platform/data/Database.h"

#include "platform/data/DataSet.h"
#include "platform/data/Names.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>

namespace data {

TDatabase::TDatabase() : session_(&Session::current()) {
    session_->add(*this);
}

TDatabase::TDatabase(std::string databaseName)
    : databaseName_(std::move(databaseName)), session_(&Session::current()) {
    session_->add(*this);
}

TDatabase::~TDatabase() {
    try {
        CloseDataSets();
    } catch (...) {
        // closing never fails in a way a destructor could report
    }
    session_->remove(*this);
}

void TDatabase::attach(db::Connection& connection) {
    Close();
    connection_ = &connection;
}

void TDatabase::detach() {
    if (owned_) return;
    Close();
}

void TDatabase::Open(const std::string& path, db::ConnectionOptions options) {
    Close();
    auto connection = db::Connection::open(path, std::move(options));
    owned_ = std::move(connection);
    connection_ = owned_.get();
    if (!AfterConnect) return;
    try {
        AfterConnect(*this);
    } catch (...) {
        connection_ = nullptr;
        owned_.reset();
        throw;
    }
}

void TDatabase::Open() {
    std::string path = params_.Values("DATABASE");
    if (path.empty()) path = params_.Values("SERVER NAME");
    if (path.empty())
        throw rtl::DatabaseError("Database '" + databaseName_ +
                                 "': no database file is given in its parameters");
    db::ConnectionOptions options;
    std::string user = params_.Values("USER_NAME");
    if (user.empty()) user = params_.Values("USER NAME");
    if (!user.empty()) options.user = upperName(user);
    Open(path, std::move(options));
}

void TDatabase::Close() {
    if (!connection_) return;
    CloseDataSets();
    if (BeforeDisconnect) BeforeDisconnect(*this);
    connection_ = nullptr;
    owned_.reset();
}

db::Connection& TDatabase::connection() const {
    if (!connection_) throw rtl::DatabaseError("Database '" + databaseName_ + "' is not connected");
    return *connection_;
}

void TDatabase::StartTransaction() {
    connection().startTransaction();
}

void TDatabase::Commit() {
    connection().commit();
}

void TDatabase::Rollback() {
    connection().rollback();
}

bool TDatabase::InTransaction() const {
    return connection_ && connection_->inTransaction();
}

void TDatabase::CloseDataSets() {
    // Closing unregisters; close from the last so the list shrinks behind us.
    while (!dataSets_.empty()) {
        TDataSet* ds = dataSets_.back();
        ds->Close();
        if (!dataSets_.empty() && dataSets_.back() == ds) dataSets_.pop_back();
    }
}

void TDatabase::ApplyUpdates(const std::vector<TDataSet*>& dataSets) {
    StartTransaction();
    try {
        for (TDataSet* ds : dataSets)
            ds->ApplyUpdates();
        Commit();
    } catch (...) {
        if (InTransaction()) Rollback();
        throw;
    }
    for (TDataSet* ds : dataSets)
        ds->CommitUpdates();
}

void TDatabase::registerDataSet(TDataSet& dataSet) {
    dataSets_.push_back(&dataSet);
}

// The datasets opened last close first, as a rule: looked for from the end.
void TDatabase::unregisterDataSet(TDataSet& dataSet) {
    const auto found = std::find(dataSets_.rbegin(), dataSets_.rend(), &dataSet);
    if (found != dataSets_.rend()) dataSets_.erase(std::next(found).base());
}

namespace {
thread_local Session* currentSession = nullptr;
std::atomic<std::uint64_t> lookupRevision_{1};

void lookupChanged() {
    lookupRevision_.fetch_add(1, std::memory_order_relaxed);
}

// The database found, or the session's error when none has the name.
TDatabase& foundOrRaise(TDatabase* db, std::string_view databaseName) {
    if (!db) throw rtl::DatabaseError("Database '" + std::string(databaseName) + "' not found");
    return *db;
}
} // namespace

Session& Session::instance() {
    static Session session;
    return session;
}

Session& Session::current() {
    return currentSession ? *currentSession : instance();
}

Session::Scope::Scope(Session* session) : previous_(currentSession) {
    if (session) currentSession = session;
    lookupChanged();
}

Session::Scope::~Scope() {
    currentSession = previous_;
    lookupChanged();
}

void TDatabase::setDatabaseName(std::string name) {
    databaseName_ = std::move(name);
    lookupChanged();
}

std::uint64_t Session::lookupRevision() {
    return lookupRevision_.load(std::memory_order_relaxed);
}

TDatabase* Session::lookup(std::string_view databaseName) {
    if (TDatabase* own = current().FindDatabase(databaseName)) return own;
    return instance().FindDatabase(databaseName);
}

TDatabase& Session::named(std::string_view databaseName) {
    return foundOrRaise(lookup(databaseName), databaseName);
}

TDatabase* Session::FindDatabase(std::string_view databaseName) const {
    for (TDatabase* db : databases_)
        if (sameName(db->DatabaseName(), databaseName)) return db;
    return nullptr;
}

TDatabase& Session::database(std::string_view databaseName) const {
    return foundOrRaise(FindDatabase(databaseName), databaseName);
}

void Session::add(TDatabase& database) {
    databases_.push_back(&database);
    lookupChanged();
}

void Session::remove(TDatabase& database) {
    databases_.erase(std::remove(databases_.begin(), databases_.end(), &database), databases_.end());
    lookupChanged();
}

} // namespace data
