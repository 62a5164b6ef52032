// The bodies of the SQL functions that reach into the connection: server routine calls (with the
// autonomous ones recorded, and the arguments a block step needs back) and sequence values.
#include "platform/data/sqlite/ConnectionCore.h"

#include "platform/data/sqlite/SqliteUtil.h"

#include <sqlite3.h>

namespace db::engine {

ConnectionCore::Capture::Capture(ConnectionCore& core, std::string_view routine)
    : core_(core), previous_(core.capture_), routine_(routine), depth_(core.depth_) {
    core_.capture_ = this;
}

ConnectionCore::Capture::~Capture() {
    core_.capture_ = previous_;
}

void ConnectionCore::failCall(sqlite3_context* context, std::string message, int code) noexcept {
    sqlite3_result_error(context, message.c_str(), static_cast<int>(message.size()));
    pending_ = PendingError{nullptr, std::move(message), code, true};
}

void ConnectionCore::callRoutine(sqlite3_context* context, const std::string& name, int argc,
                                 sqlite3_value** argv) noexcept {
    try {
        const Routine* routine = options_.server->findRoutine(name);
        if (!routine) return failCall(context, "ORA-00904: \"" + name + "\": invalid identifier", 904);
        if (argc < routine->minArgs || (routine->maxArgs >= 0 && argc > routine->maxArgs))
            return failCall(context,
                            "PLS-00306: wrong number or types of arguments in call to '" + name + "'", 6550);
        std::vector<Value> args;
        args.reserve(static_cast<std::size_t>(argc));
        for (int i = 0; i < argc; ++i)
            args.push_back(fromSqlite(argv[i]));
        const RoutineFn fn = routine->fn; // the routine may be replaced while it runs
        const bool autonomous = routine->autonomous && autonomousDepth_ == 0;
        RoutineCall call{owner_, args};
        Value result;
        if (autonomous) {
            const ChangeRecorder recorder(handle_.db);
            ++autonomousDepth_;
            try {
                result = fn(call);
            } catch (...) {
                --autonomousDepth_;
                throw;
            }
            --autonomousDepth_;
            log_.addChangeset(recorder.changeset());
        } else {
            result = fn(call);
        }
        if (capture_ && capture_->depth_ == depth_ && equalsIgnoreCase(capture_->routine_, name)) {
            capture_->args_ = std::move(args);
            capture_->captured_ = true;
        }
        setResult(context, result);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
        pending_ = PendingError{std::current_exception(), {}, 0, true};
    } catch (...) {
        sqlite3_result_error(context, "server routine failed", -1);
        pending_ = PendingError{std::current_exception(), {}, 0, true};
    }
}

void ConnectionCore::nextValue(sqlite3_context* context, sqlite3_value* name) noexcept {
    try {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(name));
        if (!text) return failCall(context, "ORA-02289: sequence does not exist", 2289);
        const std::int64_t value = catalog_->nextValue(text);
        const std::string_view key(text);
        auto found = currentValues_.find(key);
        if (found == currentValues_.end()) found = currentValues_.emplace(std::string(key), value).first;
        found->second = value;
        log_.addSequence(found->first, value);
        sqlite3_result_int64(context, value);
    } catch (const rtl::DatabaseError& error) {
        failCall(context, error.what(), error.code());
    } catch (const std::exception& error) {
        failCall(context, error.what(), 0);
    }
}

void ConnectionCore::currentValue(sqlite3_context* context, sqlite3_value* name) noexcept {
    try {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(name));
        const std::string key = text ? text : "";
        const auto found = currentValues_.find(key);
        if (found != currentValues_.end()) return sqlite3_result_int64(context, found->second);
        if (!catalog_->sequenceExists(key))
            return failCall(context, "ORA-02289: sequence does not exist (" + key + ")", 2289);
        failCall(context, "ORA-08002: sequence " + key + ".CURRVAL is not yet defined in this session", 8002);
    } catch (const std::exception& error) {
        failCall(context, error.what(), 0);
    }
}

} // namespace db::engine
