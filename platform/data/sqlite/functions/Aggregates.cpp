// WM_CONCAT: the non-null values of a group joined by ',' in the order they come.
#include "platform/data/sqlite/functions/Groups.h"

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Error.h"

#include <sqlite3.h>

#include <string>

namespace db::ora {
namespace {

// The group's text lives in an sqlite3_str held by the aggregate context; xFinal always frees it.
sqlite3_str** joined(sqlite3_context* context, bool create) {
    return static_cast<sqlite3_str**>(sqlite3_aggregate_context(context, create ? sizeof(sqlite3_str*) : 0));
}

std::string textOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return rtl::shortestDecimal(sqlite3_value_double(v));
    default: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(v));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string();
    }
    }
}

void wmConcatStep(sqlite3_context* context, int, sqlite3_value** argv) {
    const std::string value = textOf(argv[0]);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || value.empty()) return;
    sqlite3_str** slot = joined(context, true);
    if (!slot) return sqlite3_result_error_nomem(context);
    if (!*slot)
        *slot = sqlite3_str_new(nullptr);
    else
        sqlite3_str_appendchar(*slot, 1, ',');
    sqlite3_str_append(*slot, value.data(), static_cast<int>(value.size()));
}

void wmConcatFinal(sqlite3_context* context) {
    sqlite3_str** slot = joined(context, false);
    if (!slot || !*slot) return sqlite3_result_null(context);
    const int failure = sqlite3_str_errcode(*slot);
    const int length = sqlite3_str_length(*slot);
    char* text = sqlite3_str_finish(*slot);
    *slot = nullptr;
    if (failure != SQLITE_OK || !text) {
        sqlite3_free(text);
        return sqlite3_result_error_nomem(context);
    }
    sqlite3_result_text(context, text, length, sqlite3_free);
}

} // namespace

void registerAggregates(sqlite3* db) {
    const int rc = sqlite3_create_function_v2(db, "ora_wm_concat", 1, SQLITE_UTF8, nullptr, nullptr,
                                              wmConcatStep, wmConcatFinal, nullptr);
    if (rc != SQLITE_OK)
        throw rtl::DatabaseError(std::string("cannot register SQL function ora_wm_concat: ") +
                                 sqlite3_errstr(rc));
}

} // namespace db::ora
