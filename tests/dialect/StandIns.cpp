// An in-memory SQLite database with simple stand-ins for the functions the printed SQL calls.
#include "StandIns.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <map>

namespace dialect_test {
namespace {

std::string text(sqlite3_value* v) {
    const auto* t = sqlite3_value_text(v);
    return t ? reinterpret_cast<const char*>(t) : "";
}

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

void resultText(sqlite3_context* c, const std::string& s) {
    if (s.empty())
        sqlite3_result_null(c); // Oracle: an empty text is null
    else
        sqlite3_result_text(c, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void nullFn(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_null(c);
}

void concat(sqlite3_context* c, int, sqlite3_value** v) {
    resultText(c, text(v[0]) + text(v[1]));
}

void divide(sqlite3_context* c, int, sqlite3_value** v) {
    if (isNull(v[0]) || isNull(v[1])) return sqlite3_result_null(c);
    const double d = sqlite3_value_double(v[1]);
    if (d == 0) return sqlite3_result_error(c, "divisor is equal to zero", -1);
    sqlite3_result_double(c, sqlite3_value_double(v[0]) / d);
}

bool likeMatch(const char* s, const char* p, char escape) {
    for (; *p; ++p, ++s) {
        if (*p == escape && p[1]) {
            ++p;
            if (*s != *p) return false;
        } else if (*p == '%') {
            for (const char* t = s;; ++t) {
                if (likeMatch(t, p + 1, escape)) return true;
                if (!*t) return false;
            }
        } else if (!*s || (*p != '_' && *p != *s)) {
            return false;
        }
    }
    return *s == '\0';
}

void like(sqlite3_context* c, int n, sqlite3_value** v) {
    if (isNull(v[0]) || isNull(v[1])) return sqlite3_result_null(c);
    const char escape = n > 2 ? text(v[2]).c_str()[0] : '\0';
    sqlite3_result_int(c, likeMatch(text(v[0]).c_str(), text(v[1]).c_str(), escape) ? 1 : 0);
}

void nvl(sqlite3_context* c, int, sqlite3_value** v) {
    sqlite3_result_value(c, isNull(v[0]) ? v[1] : v[0]);
}

void decode(sqlite3_context* c, int n, sqlite3_value** v) {
    for (int i = 1; i + 1 < n; i += 2) {
        const bool same = isNull(v[0]) ? isNull(v[i]) : !isNull(v[i]) && text(v[0]) == text(v[i]);
        if (same) return sqlite3_result_value(c, v[i + 1]);
    }
    if (n % 2 == 0) return sqlite3_result_value(c, v[n - 1]);
    sqlite3_result_null(c);
}

void upper(sqlite3_context* c, int, sqlite3_value** v) {
    if (isNull(v[0])) return sqlite3_result_null(c);
    auto s = text(v[0]);
    for (auto& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    resultText(c, s);
}

void toChar(sqlite3_context* c, int, sqlite3_value** v) {
    if (isNull(v[0])) return sqlite3_result_null(c);
    resultText(c, text(v[0]));
}

void sysdate(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_double(c, 45000.5);
}
void user(sqlite3_context* c, int, sqlite3_value**) {
    resultText(c, "NOVRA");
}

void nextval(sqlite3_context* c, int, sqlite3_value** v) {
    auto& counters = *static_cast<std::map<std::string, int>*>(sqlite3_user_data(c));
    sqlite3_result_int(c, ++counters[text(v[0])]);
}

void constant(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, static_cast<int>(reinterpret_cast<std::intptr_t>(sqlite3_user_data(c))));
}

void wmStep(sqlite3_context* c, int, sqlite3_value** v) {
    auto* acc = static_cast<std::string**>(sqlite3_aggregate_context(c, sizeof(std::string*)));
    if (!*acc) *acc = new std::string;
    if (isNull(v[0])) return;
    if (!(*acc)->empty()) **acc += ",";
    **acc += text(v[0]);
}

void wmFinal(sqlite3_context* c) {
    auto* acc = static_cast<std::string**>(sqlite3_aggregate_context(c, 0));
    if (!acc || !*acc) return sqlite3_result_null(c);
    resultText(c, **acc);
    delete *acc;
}

std::map<std::string, int>& sequenceCounters() {
    static std::map<std::string, int> counters;
    return counters;
}

constexpr const char* kOracleFunctions[] = {
    "ora_abs",      "ora_add_months", "ora_ascii",   "ora_ceil",           "ora_chr",
    "ora_coalesce", "ora_decode",     "ora_floor",   "ora_greatest",       "ora_initcap",
    "ora_instr",    "ora_last_day",   "ora_least",   "ora_length",         "ora_lower",
    "ora_lpad",     "ora_ltrim",      "ora_mod",     "ora_months_between", "ora_next_day",
    "ora_nullif",   "ora_nvl",        "ora_nvl2",    "ora_power",          "ora_replace",
    "ora_round",    "ora_rpad",       "ora_rtrim",   "ora_sign",           "ora_sqrt",
    "ora_substr",   "ora_to_char",    "ora_to_date", "ora_to_number",      "ora_translate",
    "ora_trunc",    "ora_upper",      "ora_trim",    "ora_extract",        "ora_currval",
};

} // namespace

StandInDb::StandInDb() : context_(testContext()) {
    EXPECT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    // Double-quoted names never fall back to text literals: a wrong name fails loudly.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    for (const char* name : kOracleFunctions)
        sqlite3_create_function(db_, name, -1, flags, nullptr, nullFn, nullptr, nullptr);
    struct Fn {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    for (const Fn& f : {Fn{"ora_concat", 2, concat}, Fn{"ora_div", 2, divide}, Fn{"ora_like", 2, like},
                        Fn{"ora_like", 3, like}, Fn{"ora_nvl", 2, nvl}, Fn{"ora_decode", -1, decode},
                        Fn{"ora_upper", 1, upper}, Fn{"ora_to_char", 1, toChar}, Fn{"ora_to_char", 2, toChar},
                        Fn{"ora_sysdate", 0, sysdate}, Fn{"ora_user", 0, user}})
        sqlite3_create_function(db_, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr);
    sqlite3_create_function(db_, "ora_nextval", 1, SQLITE_UTF8, &sequenceCounters(), nextval, nullptr,
                            nullptr);
    sqlite3_create_function(db_, "ora_wm_concat", 1, SQLITE_UTF8, nullptr, nullptr, wmStep, wmFinal);
}

StandInDb::~StandInDb() {
    sqlite3_close(db_);
}

void StandInDb::addRoutine(const std::string& name, int value) {
    sqlite3_create_function(db_, name.c_str(), -1, SQLITE_UTF8,
                            reinterpret_cast<void*>(static_cast<std::intptr_t>(value)), constant, nullptr,
                            nullptr);
}

void StandInDb::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << (error ? error : "?") << "\n  in: " << sql;
        sqlite3_free(error);
    }
}

std::string StandInDb::prepareError(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK ? std::string() : sqlite3_errmsg(db_);
}

std::vector<std::string> StandInDb::declaredTypes(const std::string& sql) {
    std::vector<std::string> types;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db_) << "\n  in: " << sql;
        return types;
    }
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        const char* t = sqlite3_column_decltype(stmt, i);
        types.push_back(t ? t : "");
    }
    sqlite3_finalize(stmt);
    return types;
}

Rows StandInDb::run(const std::string& oracle,
                    const std::vector<std::pair<std::string, std::string>>& params) {
    const auto t = db::translate(oracle, context_);
    Rows rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, t.stmt.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db_) << "\n  in: " << t.stmt.sql;
        return rows;
    }
    for (const auto& [name, value] : params) {
        const int index = sqlite3_bind_parameter_index(stmt, (":" + name).c_str());
        if (index == 0) continue;
        long long n = 0;
        const auto* end = value.data() + value.size();
        if (std::from_chars(value.data(), end, n).ptr == end && !value.empty())
            sqlite3_bind_int64(stmt, index, n);
        else
            sqlite3_bind_text(stmt, index, value.c_str(), -1, SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* v = sqlite3_column_text(stmt, i);
            row.push_back(v ? reinterpret_cast<const char*>(v) : "NULL");
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << sqlite3_errmsg(db_) << "\n  in: " << t.stmt.sql;
    sqlite3_finalize(stmt);
    return rows;
}

db::TranslateContext testContext() {
    db::TranslateContext c;
    c.isRoutine = [](const std::string& name) {
        for (const char* routine :
             {"NOVRA.PERMISSAO_EMPRESA", "NOVRA.SET_NLS_PARAMETERS", "NOVRA_FIN.VALOR_INDICE",
              "NOVRA_VEN.NOTAS_PEDIDO", "NOVRA_MAT.NOME_MATERIAL"})
            if (name == routine) return true;
        return name.starts_with("NOVRA") && name.find(".PKG_") != std::string::npos;
    };
    c.resolveTable = [](const std::string& name) {
        if (name == "PEDIDO" || name == "ENTIDADE") return "NOVRA_VEN." + name;
        return std::string();
    };
    return c;
}

} // namespace dialect_test
