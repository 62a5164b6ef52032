// The database server's side of the engine, shared by every connection on it: the server routines
// (packages and functions), the server clock, and the check of role passwords.
#pragma once

#include "platform/data/sqlite/Value.h"
#include "platform/data/sqlite/dialect/Translation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace db {

class Connection;

// A call of a server routine. `args` holds the arguments in order; a routine writes an output
// argument by assigning to its slot (the engine hands it back to an output bind parameter).
struct RoutineCall {
    Connection& connection;
    std::vector<Value>& args;
};

using RoutineFn = std::function<Value(RoutineCall&)>;

struct Routine {
    std::string name; // "SCHEMA.NAME" or "SCHEMA.PACKAGE.NAME", any case
    RoutineFn fn;
    bool autonomous = false; // its writes stay when the caller rolls back
    int minArgs = 0;
    int maxArgs = 0; // -1: any number
    // What a function gives back, as its declaration's RETURN type tells a query's column; Unknown
    // for a procedure or when its values alone tell.
    ColumnHint result = ColumnHint::Unknown;
};

class Server {
public:
    Server();
    ~Server();

    // The server every connection uses unless told otherwise.
    static std::shared_ptr<Server> shared();

    void addRoutine(Routine routine);                          // replaces one of the same name
    void removeRoutine(const std::string& name);               // any case; nothing when unknown
    const Routine* findRoutine(const std::string& name) const; // any case
    std::vector<std::string> routineNames() const;

    // The server clock (SYSDATE): the machine's local time unless fixed.
    double now() const;
    void setFixedTime(std::optional<double> dayCount);

    // SET ROLE name IDENTIFIED BY secret: the check answers whether the secret is right. Without a
    // check every role is accepted.
    using RoleCheck = std::function<bool(const std::string& role, const std::string& secret)>;
    void setRoleCheck(RoleCheck check);
    bool checkRole(const std::string& role, const std::string& secret) const;

    // Raised when routines change, so that connections drop translations that named them.
    unsigned generation() const { return generation_; }

private:
    std::map<std::string, Routine> routines_; // by upper-cased name
    std::optional<double> fixedTime_;
    RoleCheck roleCheck_;
    unsigned generation_ = 0;
};

// Replaces a routine for the lifetime of the guard and puts the old one back (for tests).
class RoutineOverride {
public:
    RoutineOverride(Server& server, Routine replacement);
    ~RoutineOverride();
    RoutineOverride(const RoutineOverride&) = delete;
    RoutineOverride& operator=(const RoutineOverride&) = delete;

private:
    Server& server_;
    std::string name_;
    std::optional<Routine> previous_;
};

} // namespace db
