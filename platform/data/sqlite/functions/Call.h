// One call of a registered function: its arguments read with Oracle's conversions, and its result.
#pragma once

#include "platform/data/sqlite/functions/Numeric.h"

#include <cstdint>
#include <span>
#include <string>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace db::ora {

// Readers raise rtl::DatabaseError ("ORA-01722: invalid number"...) on a value of the wrong kind; the
// trampoline that runs the function turns that into the function's error result.
class Call {
public:
    Call(sqlite3_context* context, int argc, sqlite3_value** argv)
        : context_(context), argc_(argc), argv_(argv) {}

    int count() const { return argc_; }
    // Null, or a text of no characters (empty text is null).
    bool isNull(int i) const;
    bool anyNull() const;
    // Stored as an integer or a real (dates included).
    bool isNumeric(int i) const;
    bool isText(int i) const;

    // Text read as a number; any other text is an invalid number.
    Number number(int i) const;
    double real(int i) const { return number(i).real; }
    // The number cut to a whole value (positions, lengths, counts).
    std::int64_t whole(int i) const;
    // Numbers in shortest decimal form with '.', blobs as their bytes.
    std::string text(int i) const;
    // A day count; text is read with the default date format.
    double date(int i) const;

    sqlite3_value* value(int i) const { return argv_[i]; }

    void resultNull();
    void resultText(const std::string& text); // empty text is null
    void resultInteger(std::int64_t v);
    // Whole values come back as integers, others as reals; non-finite values overflow.
    void resultNumber(const Number& v);
    void resultNumber(double v);
    void resultDate(double dayCount); // always a real
    void resultArgument(int i);

private:
    sqlite3_context* context_;
    int argc_;
    sqlite3_value** argv_;
};

using FunctionBody = void (*)(Call&);

// One SQL function: `argc` -1 takes any number of arguments; `pure` marks it deterministic.
struct FunctionDef {
    const char* name;
    int argc;
    FunctionBody body;
    bool pure = true;
};

// Registers every definition on the connection; raises rtl::DatabaseError when SQLite refuses one.
// The definitions must outlive the connection.
void registerFunctions(sqlite3* db, std::span<const FunctionDef> defs);

} // namespace db::ora
