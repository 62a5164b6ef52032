// The elements of an Oracle date mask, split once and shared by formatting and reading.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db::ora {

enum class DateField {
    Punctuation, // `text`: blanks and punctuation
    Quoted,      // `text`: the characters between double quotes
    FillMode,    // FM: toggles leading zeros and name padding
    Exact,       // FX
    AmPm,        // AM, PM, A.M., P.M.
    Century,     // CC, SCC
    DayOfWeek,   // D: 1 = Sunday
    DayName,     // DAY
    DayAbbrev,   // DY
    Day,         // DD
    DayOfYear,   // DDD
    Hour12,      // HH, HH12
    Hour24,      // HH24
    Julian,      // J
    Minute,      // MI
    Month,       // MM
    MonthAbbrev, // MON
    MonthName,   // MONTH
    Quarter,     // Q
    RoundYear2,  // RR
    RoundYear4,  // RRRR
    Second,      // SS
    SecondOfDay, // SSSSS
    WeekOfMonth, // W
    WeekOfYear,  // WW
    Year1,       // Y
    Year2,       // YY
    Year3,       // YYY
    Year4,       // YYYY, SYYYY
};

// How the mask spells a name element: MONTH, Month or month.
enum class LetterCase { Upper, Initial, Lower };

struct DateElement {
    DateField field = DateField::Punctuation;
    std::string text; // literal text, or the element as the mask spells it
    LetterCase letters = LetterCase::Upper;
};

// Splits a mask; raises ORA-01821 on letters that are no element and on an open quote.
std::vector<DateElement> splitDateMask(std::string_view mask);

// Digits of a numeric element when written with leading zeros (0 for names and literals).
int digitsOf(DateField field);

} // namespace db::ora
