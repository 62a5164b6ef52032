// The workstation's format settings: separators, date and time formats, month and day names, currency.
#pragma once

#include <array>
#include <string>

namespace rtl {

// Field names are the framework's. Separators are single ASCII characters; '\0' means "none" for the
// thousands, date and time separators. Day names start on Sunday.
struct FormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char ListSeparator = ';';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::array<std::string, 12> ShortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                   "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> LongMonthNames = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                  "Maio",     "Junho",     "Julho",    "Agosto",
                                                  "Setembro", "Outubro",   "Novembro", "Dezembro"};
    std::array<std::string, 7> ShortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> LongDayNames = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                               "quinta-feira", "sexta-feira",   "sábado"};
    std::string CurrencyString = "R$";
    int CurrencyFormat = 2; // 0 "R$1", 1 "1R$", 2 "R$ 1", 3 "1 R$"
    int NegCurrFormat = 9;  // the framework's 0..15; 9 is "-R$ 1"
    int CurrencyDecimals = 2;
    // Two-digit years read within this many years before the current one (0: the current century).
    int TwoDigitYearCenturyWindow = 50;

    // The framework's invariant settings: '.' decimals, ',' thousands, "MM/dd/yyyy", "HH:mm:ss".
    static FormatSettings invariant();
};

// The global settings every formatting routine takes unless given others. Mutable: the library's
// start-up sets its short date format here.
FormatSettings& formatSettings();

// Replaces the global settings for its lifetime (tests, a routine that needs other separators) and
// puts the previous ones back when it ends. Scopes nest; end them in reverse order.
class FormatSettingsScope {
public:
    explicit FormatSettingsScope(FormatSettings replacement = {});
    ~FormatSettingsScope();
    FormatSettingsScope(const FormatSettingsScope&) = delete;
    FormatSettingsScope& operator=(const FormatSettingsScope&) = delete;

    FormatSettings& settings() { return settings_; }

private:
    FormatSettings settings_;
    FormatSettings* previous_;
};

} // namespace rtl
