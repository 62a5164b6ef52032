// Splitting of date masks into elements, longest element first.
#include "platform/data/sqlite/functions/DateElements.h"

#include "platform/data/sqlite/functions/OraError.h"

#include <array>
#include <cctype>

namespace db::ora {
namespace {

struct Spelling {
    std::string_view text;
    DateField field;
};

// Longer spellings come before their prefixes.
constexpr std::array<Spelling, 33> kSpellings = {{
    {"SYYYY", DateField::Year4},     {"YYYY", DateField::Year4},
    {"YYY", DateField::Year3},       {"YY", DateField::Year2},
    {"Y", DateField::Year1},         {"RRRR", DateField::RoundYear4},
    {"RR", DateField::RoundYear2},   {"MONTH", DateField::MonthName},
    {"MON", DateField::MonthAbbrev}, {"MM", DateField::Month},
    {"MI", DateField::Minute},       {"DAY", DateField::DayName},
    {"DDD", DateField::DayOfYear},   {"DD", DateField::Day},
    {"DY", DateField::DayAbbrev},    {"D", DateField::DayOfWeek},
    {"HH24", DateField::Hour24},     {"HH12", DateField::Hour12},
    {"HH", DateField::Hour12},       {"SSSSS", DateField::SecondOfDay},
    {"SS", DateField::Second},       {"SCC", DateField::Century},
    {"CC", DateField::Century},      {"WW", DateField::WeekOfYear},
    {"W", DateField::WeekOfMonth},   {"Q", DateField::Quarter},
    {"J", DateField::Julian},        {"A.M.", DateField::AmPm},
    {"P.M.", DateField::AmPm},       {"AM", DateField::AmPm},
    {"PM", DateField::AmPm},         {"FM", DateField::FillMode},
    {"FX", DateField::Exact},
}};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(text[k])) != prefix[k]) return false;
    return true;
}

LetterCase caseOf(std::string_view spelled) {
    const auto first = static_cast<unsigned char>(spelled[0]);
    if (std::islower(first)) return LetterCase::Lower;
    if (spelled.size() > 1 && std::islower(static_cast<unsigned char>(spelled[1])))
        return LetterCase::Initial;
    return LetterCase::Upper;
}

[[noreturn]] void notRecognized() {
    raise(1821, "date format not recognized");
}

} // namespace

std::vector<DateElement> splitDateMask(std::string_view mask) {
    std::vector<DateElement> out;
    std::size_t i = 0;
    while (i < mask.size()) {
        const auto c = static_cast<unsigned char>(mask[i]);
        if (c == '"') {
            const std::size_t close = mask.find('"', i + 1);
            if (close == std::string_view::npos) notRecognized();
            out.push_back({DateField::Quoted, std::string(mask.substr(i + 1, close - i - 1))});
            i = close + 1;
            continue;
        }
        if (!std::isalnum(c)) {
            std::size_t j = i;
            while (j < mask.size() && !std::isalnum(static_cast<unsigned char>(mask[j])) && mask[j] != '"')
                ++j;
            out.push_back({DateField::Punctuation, std::string(mask.substr(i, j - i))});
            i = j;
            continue;
        }
        const Spelling* found = nullptr;
        for (const auto& s : kSpellings)
            if (startsWithNoCase(mask.substr(i), s.text)) {
                found = &s;
                break;
            }
        if (!found) notRecognized();
        const std::string spelled(mask.substr(i, found->text.size()));
        out.push_back({found->field, spelled, caseOf(spelled)});
        i += found->text.size();
    }
    return out;
}

int digitsOf(DateField field) {
    switch (field) {
    case DateField::Year4:
    case DateField::RoundYear4:
        return 4;
    case DateField::Year3:
    case DateField::DayOfYear:
        return 3;
    case DateField::Century:
    case DateField::Day:
    case DateField::Hour12:
    case DateField::Hour24:
    case DateField::Minute:
    case DateField::Month:
    case DateField::RoundYear2:
    case DateField::Second:
    case DateField::WeekOfYear:
    case DateField::Year2:
        return 2;
    case DateField::DayOfWeek:
    case DateField::Quarter:
    case DateField::WeekOfMonth:
    case DateField::Year1:
        return 1;
    case DateField::SecondOfDay:
        return 5;
    case DateField::Julian:
        return 7;
    default:
        return 0;
    }
}

} // namespace db::ora
