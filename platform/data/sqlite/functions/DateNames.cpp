// Portuguese month and day names and their case-insensitive matching.
#include "platform/data/sqlite/functions/DateNames.h"

#include "platform/rtl/Utf8.h"

#include <string>

namespace db::ora {

const std::array<std::string_view, 12> kMonthNames = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                                      "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                                      "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
const std::array<std::string_view, 12> kMonthAbbrevs = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                        "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const std::array<std::string_view, 7> kDayNames = {
    "DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"};
const std::array<std::string_view, 7> kDayAbbrevs = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};

namespace {

template <std::size_t N>
std::optional<NameMatch> firstPrefix(std::u32string_view upperText,
                                     const std::array<std::string_view, N>& names) {
    std::optional<NameMatch> best;
    for (std::size_t k = 0; k < N; ++k) {
        const std::u32string name = rtl::utf8::decode(names[k]);
        if (upperText.substr(0, name.size()) == name && (!best || name.size() > best->length))
            best = NameMatch{static_cast<int>(k), name.size()};
    }
    return best;
}

template <std::size_t N>
std::optional<NameMatch> match(std::u32string_view text, const std::array<std::string_view, N>& names,
                               const std::array<std::string_view, N>& abbrevs) {
    std::u32string upperText(text);
    for (char32_t& c : upperText)
        c = rtl::utf8::upper(c);
    if (auto full = firstPrefix(upperText, names)) return full;
    return firstPrefix(upperText, abbrevs);
}

} // namespace

std::optional<NameMatch> matchMonth(std::u32string_view text) {
    return match(text, kMonthNames, kMonthAbbrevs);
}

std::optional<NameMatch> matchDay(std::u32string_view text) {
    return match(text, kDayNames, kDayAbbrevs);
}

} // namespace db::ora
