// SQLite callbacks of the connection's own functions, forwarding to the connection's core.
#include "platform/data/sqlite/EngineFunctions.h"

#include "platform/data/sqlite/ConnectionCore.h"

#include "platform/rtl/Error.h"

#include <sqlite3.h>

namespace db::engine {
namespace {

ConnectionCore& coreOf(sqlite3_context* context) {
    return *static_cast<ConnectionCore*>(sqlite3_user_data(context));
}

void sysdate(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_double(context, coreOf(context).server().now());
}

void user(sqlite3_context* context, int, sqlite3_value**) {
    const std::string& name = coreOf(context).user();
    sqlite3_result_text(context, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
}

void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    coreOf(context).nextValue(context, argv[0]);
}

void currval(sqlite3_context* context, int, sqlite3_value** argv) {
    coreOf(context).currentValue(context, argv[0]);
}

struct RoutineFunction {
    ConnectionCore* core;
    std::string name;
};

void routine(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* function = static_cast<RoutineFunction*>(sqlite3_user_data(context));
    function->core->callRoutine(context, function->name, argc, argv);
}

void destroyRoutine(void* data) {
    delete static_cast<RoutineFunction*>(data);
}

void add(sqlite3* db, const char* name, int args, void* data,
         void (*fn)(sqlite3_context*, int, sqlite3_value**), void (*destroy)(void*) = nullptr) {
    if (sqlite3_create_function_v2(db, name, args, SQLITE_UTF8, data, fn, nullptr, nullptr, destroy) !=
        SQLITE_OK)
        throw rtl::DatabaseError(std::string("cannot register the SQL function ") + name);
}

} // namespace

void registerEngineFunctions(sqlite3* db, ConnectionCore& core) {
    add(db, "ora_sysdate", 0, &core, sysdate);
    add(db, "ora_user", 0, &core, user);
    add(db, "ora_nextval", 1, &core, nextval);
    add(db, "ora_currval", 1, &core, currval);
}

void registerRoutineFunction(sqlite3* db, ConnectionCore& core, const std::string& name) {
    // On failure sqlite3_create_function_v2 calls destroyRoutine itself.
    add(db, name.c_str(), -1, new RoutineFunction{&core, name}, routine, destroyRoutine);
}

} // namespace db::engine
