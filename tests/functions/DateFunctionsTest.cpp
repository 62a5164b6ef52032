// Date arithmetic, TRUNC and ROUND of dates, EXTRACT, as SQL on day counts.
#include "FunctionDb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_functions::FunctionDb;
using testing_functions::SqlCase;

// Date-valued expressions, compared as 'DD/MM/YYYY HH24:MI:SS'.
void expectDates(FunctionDb& db, std::span<const SqlCase> cases) {
    for (const SqlCase& c : cases) {
        const std::string expr = std::string("ora_to_char(") + c.expr + ", 'DD/MM/YYYY HH24:MI:SS')";
        const std::string got = db.eval(expr);
        const std::string expected =
            std::string(c.expected).starts_with("error") ? c.expected : "'" + std::string(c.expected) + "'";
        EXPECT_EQ(got, expected) << c.name << ": " << c.expr;
    }
}

TEST(DateFunctions, MonthsAndWeekdays) {
    const SqlCase cases[] = {
        {"add_months to a shorter month takes its end", "ora_add_months(ora_to_date('31/01/2024'), 1)",
         "29/02/2024 00:00:00"},
        {"add_months from a month end keeps the end", "ora_add_months(ora_to_date('30/04/2024'), 1)",
         "31/05/2024 00:00:00"},
        {"add_months across years", "ora_add_months(ora_to_date('29/02/2024'), 12)", "28/02/2025 00:00:00"},
        {"add_months back keeps the time", "ora_add_months(ora_to_date('15/01/2024 10:30:00'), -13)",
         "15/12/2022 10:30:00"},
        {"add_months cuts a fraction", "ora_add_months(ora_to_date('15/01/2024'), 1.9)",
         "15/02/2024 00:00:00"},
        {"add_months of a date as text", "ora_add_months('31/01/2024', 1)", "29/02/2024 00:00:00"},
        {"last_day keeps the time", "ora_last_day(ora_to_date('10/02/2023 08:00:00'))",
         "28/02/2023 08:00:00"},
        {"next_day by full name", "ora_next_day(ora_to_date('15/01/2024'), 'SEXTA-FEIRA')",
         "19/01/2024 00:00:00"},
        {"next_day by abbreviation, same weekday", "ora_next_day(ora_to_date('15/01/2024'), 'seg')",
         "22/01/2024 00:00:00"},
        {"next_day of no weekday", "ora_next_day(ora_to_date('15/01/2024'), 'XYZ')",
         "error: ORA-01846: not a valid day of the week"},
        {"day arithmetic", "ora_to_date('01/03/2024') - 1", "29/02/2024 00:00:00"},
        {"trunc without unit keeps the day", "ora_trunc(ora_to_date('15/01/2024 10:30:00'))",
         "15/01/2024 00:00:00"},
    };
    FunctionDb db;
    expectDates(db, cases);
}

struct UnitCase {
    const char* name;
    const char* function; // ora_trunc or ora_round
    const char* unit;
    const char* expected;
};

TEST(DateFunctions, TruncAndRoundToUnits) {
    const UnitCase cases[] = {
        {"trunc day", "ora_trunc", "DD", "17/08/2024 00:00:00"},
        {"trunc month", "ora_trunc", "MM", "01/08/2024 00:00:00"},
        {"trunc month by name", "ora_trunc", "month", "01/08/2024 00:00:00"},
        {"trunc year", "ora_trunc", "YYYY", "01/01/2024 00:00:00"},
        {"trunc quarter", "ora_trunc", "Q", "01/07/2024 00:00:00"},
        {"trunc week from Sunday", "ora_trunc", "D", "11/08/2024 00:00:00"},
        {"trunc ISO week from Monday", "ora_trunc", "IW", "12/08/2024 00:00:00"},
        {"trunc week of year from 1 January's weekday", "ora_trunc", "WW", "12/08/2024 00:00:00"},
        {"trunc week of month from the 1st's weekday", "ora_trunc", "W", "15/08/2024 00:00:00"},
        {"trunc hour", "ora_trunc", "HH24", "17/08/2024 10:00:00"},
        {"trunc minute", "ora_trunc", "MI", "17/08/2024 10:35:00"},
        {"trunc century", "ora_trunc", "CC", "01/01/2001 00:00:00"},
        {"round month from the 16th up", "ora_round", "MM", "01/09/2024 00:00:00"},
        {"round year from July up", "ora_round", "YYYY", "01/01/2025 00:00:00"},
        {"round day before noon down", "ora_round", "DD", "17/08/2024 00:00:00"},
        {"round hour from half past up", "ora_round", "HH", "17/08/2024 11:00:00"},
        {"round quarter from the second month's 16th", "ora_round", "Q", "01/10/2024 00:00:00"},
        {"round week to the nearest Sunday", "ora_round", "DAY", "18/08/2024 00:00:00"},
        {"unknown unit", "ora_trunc", "XX", "error: ORA-01898: too many precision specifiers"},
    };
    FunctionDb db;
    for (const UnitCase& c : cases) {
        // 17/08/2024 is a Saturday.
        const std::string expr =
            std::string(c.function) + "(ora_to_date('17/08/2024 10:35:45'), '" + c.unit + "')";
        const SqlCase row[] = {{c.name, expr.c_str(), c.expected}};
        expectDates(db, row);
    }
}

TEST(DateFunctions, MonthsBetweenAndExtract) {
    const SqlCase cases[] = {
        {"same day of the month", "ora_months_between(ora_to_date('15/03/2024'), ora_to_date('15/01/2024'))",
         "2"},
        {"both month ends", "ora_months_between(ora_to_date('29/02/2024'), ora_to_date('31/01/2024'))", "1"},
        {"rest in 31-day months", "ora_months_between(ora_to_date('02/02/1995'), ora_to_date('01/01/1995'))",
         "1.032258064516129"},
        {"negative", "ora_months_between(ora_to_date('01/01/1995'), ora_to_date('02/02/1995'))",
         "-1.032258064516129"},
        {"times count", "ora_months_between(ora_to_date('16/01/2024 12:00:00'), ora_to_date('15/01/2024'))",
         "0.04838709677419355"},
        {"extract year", "ora_extract('YEAR', ora_to_date('15/01/2024'))", "2024"},
        {"extract month", "ora_extract('MONTH', ora_to_date('15/01/2024'))", "1"},
        {"extract day", "ora_extract('DAY', ora_to_date('15/01/2024 23:59:59'))", "15"},
        {"extract of a date as text", "ora_extract('YEAR', '15/01/2024')", "2024"},
        {"extract of a time field", "ora_extract('HOUR', ora_to_date('15/01/2024'))",
         "error: ORA-30076: invalid extract field for extract source"},
        {"days between", "ora_to_date('01/01/2024') - ora_to_date('01/12/2023')", "31.0"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

} // namespace
