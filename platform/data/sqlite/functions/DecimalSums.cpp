// SUM and AVG as Oracle's NUMBER adds: the exact decimal sum of the values, also over a window.
#include "platform/data/sqlite/functions/Groups.h"
#include "platform/data/sqlite/functions/Numeric.h"
#include "platform/data/sqlite/functions/OraError.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

namespace db::ora {
namespace {

// The running sum of a group lives in SQLite's aggregate memory, which is zeroed and only 8-byte
// aligned, so the state is copied in and out rather than used in place.
static_assert(std::is_trivially_copyable_v<DecimalSum>);

// Reads a value as Oracle converts it to NUMBER; false for a null (and an empty text).
bool numberOfValue(sqlite3_value* v, Number& out) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        out = Number::of(static_cast<std::int64_t>(sqlite3_value_int64(v)));
        return true;
    case SQLITE_FLOAT:
        out = Number::of(sqlite3_value_double(v));
        return true;
    default: {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const std::string text =
            chars ? std::string(chars, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string();
        if (text.empty()) return false;
        bool overflow = false;
        if (auto n = parseNumber(text, &overflow)) {
            out = *n;
            return true;
        }
        if (overflow) raise(1426, "numeric overflow");
        invalidNumber();
    }
    }
}

void* stateMemory(sqlite3_context* context, bool create) {
    return sqlite3_aggregate_context(context, create ? static_cast<int>(sizeof(DecimalSum)) : 0);
}

DecimalSum load(void* memory) {
    DecimalSum s;
    if (memory) std::memcpy(&s, memory, sizeof s);
    return s;
}

// Adds (sign 1) or takes out (sign -1, a row leaving the window) one value.
void change(sqlite3_context* context, sqlite3_value* value, int sign) {
    try {
        Number n;
        if (!numberOfValue(value, n)) return;
        void* memory = stateMemory(context, true);
        if (!memory) return sqlite3_result_error_nomem(context);
        DecimalSum s = load(memory);
        s.add(n, sign);
        std::memcpy(memory, &s, sizeof s);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

void step(sqlite3_context* context, int, sqlite3_value** argv) {
    change(context, argv[0], 1);
}

void inverse(sqlite3_context* context, int, sqlite3_value** argv) {
    change(context, argv[0], -1);
}

void resultOf(sqlite3_context* context, const Number& n) {
    if (n.isInteger) return sqlite3_result_int64(context, n.integer);
    if (!std::isfinite(n.real)) {
        static const std::string overflow = "ORA-01426: numeric overflow";
        return sqlite3_result_error(context, overflow.c_str(), -1);
    }
    sqlite3_result_double(context, n.real);
}

void sumValue(sqlite3_context* context) {
    const DecimalSum s = load(stateMemory(context, false));
    if (s.count == 0) return sqlite3_result_null(context);
    resultOf(context, s.total());
}

void averageValue(sqlite3_context* context) {
    const DecimalSum s = load(stateMemory(context, false));
    if (s.count == 0) return sqlite3_result_null(context);
    resultOf(context, divideDecimal(s.total(), Number::of(s.count)));
}

void addWindowFunction(sqlite3* db, const char* name, void (*value)(sqlite3_context*)) {
    const int rc = sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                  step, value, value, inverse, nullptr);
    if (rc != SQLITE_OK)
        throw rtl::DatabaseError(std::string("cannot register SQL function ") + name + ": " +
                                 sqlite3_errstr(rc));
}

} // namespace

void registerDecimalSums(sqlite3* db) {
    addWindowFunction(db, "ora_sum", sumValue);
    addWindowFunction(db, "ora_avg", averageValue);
}

} // namespace db::ora
