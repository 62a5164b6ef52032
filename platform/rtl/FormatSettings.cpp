// The global format settings and the scope that replaces them.
#include "platform/rtl/FormatSettings.h"

#include <utility>

namespace rtl {
namespace {

FormatSettings& defaults() {
    static FormatSettings instance;
    return instance;
}

FormatSettings*& current() {
    static FormatSettings* instance = &defaults();
    return instance;
}

} // namespace

FormatSettings FormatSettings::invariant() {
    FormatSettings s;
    s.DecimalSeparator = '.';
    s.ThousandSeparator = ',';
    s.ShortDateFormat = "MM/dd/yyyy";
    s.LongDateFormat = "dddd, dd mmmm yyyy";
    s.ShortTimeFormat = "HH:mm";
    s.LongTimeFormat = "HH:mm:ss";
    s.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    s.LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
    s.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    s.LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    s.CurrencyString = "\xC2\xA4"; // the generic currency sign
    s.CurrencyFormat = 0;
    s.NegCurrFormat = 0;
    return s;
}

FormatSettings& formatSettings() {
    return *current();
}

FormatSettingsScope::FormatSettingsScope(FormatSettings replacement)
    : settings_(std::move(replacement)), previous_(current()) {
    current() = &settings_;
}

FormatSettingsScope::~FormatSettingsScope() {
    current() = previous_;
}

} // namespace rtl
