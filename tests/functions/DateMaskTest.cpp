// Date masks written and read directly, round trips, and TO_CHAR / TO_DATE of dates as SQL.
#include "FunctionDb.h"

#include "platform/data/sqlite/functions/DateMask.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using db::ora::formatDate;
using db::ora::parseDate;
using testing_functions::FunctionDb;
using testing_functions::SqlCase;

const rtl::DateParts kToday{2024, 6, 20};

struct FormatCase {
    const char* name;
    const char* mask;
    const char* expected;
};

TEST(DateMask, WritesDatesWithPortugueseNames) {
    const double tuesday = rtl::encodeDateTime(2024, 3, 5, 14, 7, 9);
    const FormatCase cases[] = {
        {"date", "DD/MM/YYYY", "05/03/2024"},
        {"date and time", "DD/MM/YYYY HH24:MI:SS", "05/03/2024 14:07:09"},
        {"hour and minute", "HH24:MI", "14:07"},
        {"twelve-hour clock", "HH:MI AM", "02:07 PM"},
        {"dotted meridian", "HH12 a.m.", "02 p.m."},
        {"years", "YY-RR-RRRR-Y-YYY", "24-24-2024-4-024"},
        {"month name padded", "MONTH|", "MARÇO    |"},
        {"month name in initial capitals", "FMMonth", "Março"},
        {"month name in lower case", "fmmonth", "março"},
        {"month abbreviation", "DD-MON-YY", "05-MAR-24"},
        {"day name padded", "DAY|", "TERÇA-FEIRA  |"},
        {"day abbreviation", "Dy", "Ter"},
        {"weekday and quarter", "D Q", "3 1"},
        {"day of year and weeks", "DDD WW W", "065 10 1"},
        {"FM drops leading zeros", "FMDD/MM/YYYY", "5/3/2024"},
        {"FM toggles", "FMDD/FMMM", "5/03"},
        {"quoted text", "DD \"de\" FMMonth \"de\" YYYY", "05 de Março de 2024"},
        {"julian day", "J", "2460375"},
        {"seconds of the day", "SSSSS", "50829"},
        {"century", "CC", "21"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDate(tuesday, c.mask), c.expected) << c.name << ": " << c.mask;
    EXPECT_THROW(formatDate(tuesday, "DD/XX"), rtl::DatabaseError);
}

struct ParseCase {
    const char* name;
    const char* text;
    const char* mask;
    const char* expected; // 'YYYY-MM-DD HH24:MI:SS' or the error message
};

std::string parsed(const char* text, const char* mask) {
    try {
        return formatDate(parseDate(text, mask, kToday), "YYYY-MM-DD HH24:MI:SS");
    } catch (const rtl::Error& e) {
        return e.what();
    }
}

TEST(DateMask, ReadsDatesLenientlyWithOracleErrors) {
    const ParseCase cases[] = {
        {"date", "15/01/2024", "DD/MM/YYYY", "2024-01-15 00:00:00"},
        {"date and time", "15/01/2024 10:30:15", "DD/MM/YYYY HH24:MI:SS", "2024-01-15 10:30:15"},
        {"input that ends early", "15/01/2024", "DD/MM/YYYY HH24:MI:SS", "2024-01-15 00:00:00"},
        {"fewer digits", "5/1/2024", "DD/MM/YYYY", "2024-01-05 00:00:00"},
        {"other punctuation", "15-01-2024", "DD/MM/YYYY", "2024-01-15 00:00:00"},
        {"no separators", "15012024", "DDMMYYYY", "2024-01-15 00:00:00"},
        {"RR in this century", "15/01/24", "DD/MM/RR", "2024-01-15 00:00:00"},
        {"RR in the last century", "15/01/95", "DD/MM/RR", "1995-01-15 00:00:00"},
        {"YY in this century", "15/01/95", "DD/MM/YY", "2095-01-15 00:00:00"},
        {"RR with four digits", "15/01/1995", "DD/MM/RR", "1995-01-15 00:00:00"},
        {"month name", "05-MARÇO-2024", "DD-MONTH-YYYY", "2024-03-05 00:00:00"},
        {"month abbreviation in any case", "05-mar-2024", "DD-MON-YYYY", "2024-03-05 00:00:00"},
        {"missing day, month and year default", "02:07 PM", "HH:MI AM", "2024-06-01 14:07:00"},
        {"midnight on the twelve-hour clock", "12:00 AM", "HH:MI AM", "2024-06-01 00:00:00"},
        {"quoted text", "05 de março de 2024", "DD \"de\" MONTH \"de\" YYYY", "2024-03-05 00:00:00"},
        {"julian day", "2460375", "J", "2024-03-05 00:00:00"},
        {"day of year", "2024 060", "YYYY DDD", "2024-02-29 00:00:00"},
        {"not a valid month", "15/13/2024", "DD/MM/YYYY", "ORA-01843: not a valid month"},
        {"day past 31", "32/01/2024", "DD/MM/YYYY",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"day not in the month", "31/04/2024", "DD/MM/YYYY", "ORA-01839: date not valid for month specified"},
        {"29 February of a common year", "29/02/2023", "DD/MM/YYYY",
         "ORA-01839: date not valid for month specified"},
        {"letters for digits", "ab/01/2024", "DD/MM/YYYY",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"input past the mask", "15/01/2024 10:30", "DD/MM/YYYY",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"hour past 23", "25:00", "HH24:MI", "ORA-01850: hour must be between 0 and 23"},
        {"minute past 59", "10:60", "HH24:MI", "ORA-01851: minutes must be between 0 and 59"},
        {"twelve-hour past 12", "13:00", "HH:MI", "ORA-01849: hour must be between 1 and 12"},
        {"literal text differs", "05 of março", "DD \"de\" MONTH",
         "ORA-01861: literal does not match format string"},
        {"no month name", "05-XYZ-2024", "DD-MON-YYYY", "ORA-01843: not a valid month"},
        {"year zero", "15/01/0000", "DD/MM/YYYY",
         "ORA-01841: (full) year must be between -4712 and +9999, and not be 0"},
        {"unknown mask element", "15", "DD/XX", "ORA-01821: date format not recognized"},
        {"element only for output", "1", "Q", "ORA-01820: format code cannot appear in date input format"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.text, c.mask), c.expected) << c.name << ": '" << c.text << "' as " << c.mask;
}

TEST(DateMask, DefaultFormatReadsTheClientShortFormat) {
    EXPECT_DOUBLE_EQ(db::ora::parseDateDefault("15/01/24", kToday), rtl::encodeDate(2024, 1, 15));
    EXPECT_DOUBLE_EQ(db::ora::parseDateDefault("15/01/2024", kToday), rtl::encodeDate(2024, 1, 15));
    EXPECT_DOUBLE_EQ(db::ora::parseDateDefault("15/01/2024 10:30:15", kToday),
                     rtl::encodeDateTime(2024, 1, 15, 10, 30, 15));
    EXPECT_DOUBLE_EQ(db::ora::parseDateDefault("15/01/2024 10:30", kToday),
                     rtl::encodeDateTime(2024, 1, 15, 10, 30, 0));
    EXPECT_THROW(db::ora::parseDateDefault("2024-01-15", kToday), rtl::DatabaseError);
}

TEST(DateMask, WrittenDatesReadBack) {
    const char* masks[] = {"DD/MM/YYYY HH24:MI:SS",
                           "DD-MON-YYYY HH:MI:SS AM",
                           "FMDD \"de\" MONTH \"de\" YYYY HH24:MI:SS",
                           "YYYYMMDDHH24MISS",
                           "J SSSSS",
                           "Dy, DD Month RRRR HH12:MI:SS P.M."};
    const double dates[] = {
        rtl::encodeDateTime(2024, 2, 29, 0, 0, 0),   rtl::encodeDateTime(2023, 12, 31, 23, 59, 59),
        rtl::encodeDateTime(2024, 7, 1, 12, 0, 0),   rtl::encodeDateTime(1899, 12, 30, 0, 0, 1),
        rtl::encodeDateTime(1850, 6, 15, 18, 30, 5), rtl::encodeDateTime(2031, 9, 9, 9, 9, 9),
    };
    for (const char* mask : masks)
        for (double d : dates) {
            const std::string text = formatDate(d, mask);
            EXPECT_DOUBLE_EQ(parseDate(text, mask, kToday), d) << mask << ": " << text;
        }
}

TEST(DateMask, ToCharAndToDateInSql) {
    const SqlCase cases[] = {
        {"to_char of a date",
         "ora_to_char(ora_to_date('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI')", "'14:07'"},
        {"to_date default format", "ora_to_char(ora_to_date('15/01/2024'), 'DD/MM/YYYY HH24:MI:SS')",
         "'15/01/2024 00:00:00'"},
        {"to_date of the client format with time",
         "ora_to_char(ora_to_date('15/01/2024 10:30:15'), 'DD/MM/YYYY HH24:MI:SS')", "'15/01/2024 10:30:15'"},
        {"to_date of a number with a mask", "ora_to_char(ora_to_date(20240115, 'YYYYMMDD'), 'DD/MM/YYYY')",
         "'15/01/2024'"},
        {"to_date of a date keeps the day",
         "ora_to_char(ora_to_date(ora_to_date('15/01/2024 10:30:15')), 'HH24:MI')", "'00:00'"},
        {"round trip through text",
         "ora_to_char(ora_to_date(ora_to_char(45306.75, 'DD/MM/YYYY HH24:MI'), "
         "'DD/MM/YYYY HH24:MI') - 45306.75)",
         "'0'"},
        {"date language of the server",
         "ora_to_char(45306, 'FMDay', 'NLS_DATE_LANGUAGE = ''BRAZILIAN PORTUGUESE''')", "'Segunda-feira'"},
        {"other date language", "ora_to_char(45306, 'Day', 'NLS_DATE_LANGUAGE = AMERICAN')",
         "error: ORA-12702: invalid NLS parameter string used in SQL function"},
        {"to_date with a bad month", "ora_to_date('15/13/2024', 'DD/MM/YYYY')",
         "error: ORA-01843: not a valid month"},
        {"to_date of empty text", "ora_to_date('', 'DD/MM/YYYY')", "NULL"},
    };
    FunctionDb db;
    db.expectAll(cases);
}

} // namespace
