// Argument conversions, results and the trampoline that runs a function body for SQLite.
#include "platform/data/sqlite/functions/Call.h"

#include "platform/data/sqlite/functions/DateCalc.h"
#include "platform/data/sqlite/functions/DateMask.h"
#include "platform/data/sqlite/functions/OraError.h"

#include "platform/rtl/Decimal.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <new>

namespace db::ora {
namespace {

void trampoline(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto* def = static_cast<const FunctionDef*>(sqlite3_user_data(context));
    Call call(context, argc, argv);
    try {
        def->body(call);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

} // namespace

bool Call::isNull(int i) const {
    const int type = sqlite3_value_type(argv_[i]);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(argv_[i]) == 0);
}

bool Call::anyNull() const {
    for (int i = 0; i < argc_; ++i)
        if (isNull(i)) return true;
    return false;
}

bool Call::isNumeric(int i) const {
    const int type = sqlite3_value_type(argv_[i]);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

bool Call::isText(int i) const {
    return sqlite3_value_type(argv_[i]) == SQLITE_TEXT;
}

Number Call::number(int i) const {
    switch (sqlite3_value_type(argv_[i])) {
    case SQLITE_INTEGER:
        return Number::of(static_cast<std::int64_t>(sqlite3_value_int64(argv_[i])));
    case SQLITE_FLOAT:
        return Number::of(sqlite3_value_double(argv_[i]));
    case SQLITE_NULL:
        return Number::of(std::int64_t{0});
    default: {
        bool overflow = false;
        if (auto n = parseNumber(text(i), &overflow)) return *n;
        if (overflow) raise(1426, "numeric overflow");
        invalidNumber();
    }
    }
}

std::int64_t Call::whole(int i) const {
    const Number n = number(i);
    if (n.isInteger) return n.integer;
    const double cut = std::trunc(n.real);
    if (std::isnan(cut)) invalidNumber();
    if (cut >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (cut <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(cut);
}

std::string Call::text(int i) const {
    sqlite3_value* v = argv_[i];
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return rtl::shortestDecimal(sqlite3_value_double(v));
    case SQLITE_NULL:
        return {};
    case SQLITE_TEXT: {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string();
    }
    default: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(v));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string();
    }
    }
}

double Call::date(int i) const {
    const double v = isNumeric(i) ? sqlite3_value_double(argv_[i]) : parseDateDefault(text(i), localToday());
    checkDayCount(v);
    return v;
}

void Call::resultNull() {
    sqlite3_result_null(context_);
}

void Call::resultText(const std::string& text) {
    if (text.empty())
        sqlite3_result_null(context_);
    else
        sqlite3_result_text64(context_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Call::resultInteger(std::int64_t v) {
    sqlite3_result_int64(context_, v);
}

void Call::resultNumber(const Number& v) {
    if (v.isInteger)
        resultInteger(v.integer);
    else
        resultNumber(v.real);
}

void Call::resultNumber(double v) {
    if (!std::isfinite(v)) raise(1426, "numeric overflow");
    if (auto whole = exactInteger(v))
        resultInteger(*whole);
    else
        sqlite3_result_double(context_, v);
}

void Call::resultDate(double dayCount) {
    sqlite3_result_double(context_, dayCount);
}

void Call::resultArgument(int i) {
    if (isNull(i))
        sqlite3_result_null(context_);
    else
        sqlite3_result_value(context_, argv_[i]);
}

void registerFunctions(sqlite3* db, std::span<const FunctionDef> defs) {
    for (const FunctionDef& def : defs) {
        const int flags = SQLITE_UTF8 | (def.pure ? SQLITE_DETERMINISTIC : 0);
        const int rc =
            sqlite3_create_function_v2(db, def.name, def.argc, flags, const_cast<FunctionDef*>(&def),
                                       trampoline, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw rtl::DatabaseError(std::string("cannot register SQL function ") + def.name + ": " +
                                     sqlite3_errstr(rc));
    }
}

} // namespace db::ora
