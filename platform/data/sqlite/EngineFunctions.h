// The SQL functions that depend on the connection: ora_sysdate, ora_user, ora_nextval, ora_currval,
// and one function per server routine, named by the routine's upper-cased name.
#pragma once

#include <string>

struct sqlite3;

namespace db::engine {

class ConnectionCore;

void registerEngineFunctions(sqlite3* db, ConnectionCore& core);
void registerRoutineFunction(sqlite3* db, ConnectionCore& core, const std::string& name);

} // namespace db::engine
