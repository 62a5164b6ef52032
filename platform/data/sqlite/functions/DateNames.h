// Month and day names of the server's language (Portuguese), upper-case as Oracle keeps them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace db::ora {

extern const std::array<std::string_view, 12> kMonthNames;   // JANEIRO..DEZEMBRO
extern const std::array<std::string_view, 12> kMonthAbbrevs; // JAN..DEZ
extern const std::array<std::string_view, 7> kDayNames;      // DOMINGO..SÁBADO, Sunday first
extern const std::array<std::string_view, 7> kDayAbbrevs;    // DOM..SÁB

struct NameMatch {
    int index = 0;          // 0-based position in the list
    std::size_t length = 0; // characters of the input the name took
};

// The full name or abbreviation that `text` begins with, in any case; full names are tried first.
std::optional<NameMatch> matchMonth(std::u32string_view text);
std::optional<NameMatch> matchDay(std::u32string_view text);

} // namespace db::ora
