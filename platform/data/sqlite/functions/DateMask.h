// Oracle date masks (TO_CHAR of a date, TO_DATE): formatting and reading day counts, names in
// Portuguese as the server's language.
#pragma once

#include "platform/rtl/DateTime.h"

#include <string>
#include <string_view>

namespace db::ora {

// Writes a day count with a mask: DD, DDD, D, DAY, DY, MM, MON, MONTH, Q, W, WW, YYYY, SYYYY, YYY, YY,
// Y, RR, RRRR, CC, J, HH, HH12, HH24, MI, SS, SSSSS, AM/PM, FM and FX, punctuation and "quoted text".
// Names follow the case of the element (MONTH, Month, month) and are padded to the longest name unless
// FM; numbers have leading zeros unless FM. Raises ORA-01821 on an element it does not know.
std::string formatDate(double dayCount, std::string_view mask);

// Reads a date with a mask, leniently as Oracle does: punctuation in the mask matches any punctuation
// or none, numbers may have fewer digits, and input that ends early leaves the remaining elements at
// their defaults. A missing year or month is `today`'s, a missing day is 1; `today` also places the
// century of RR. Raises the Oracle error of the first fault (ORA-01843 not a valid month...).
double parseDate(std::string_view text, std::string_view mask, const rtl::DateParts& today);

// The session's date format (NLS_DATE_FORMAT) for writing: a date turned into text without a mask is
// written with it. It is the client's short date format 'dd/mm/yyyy', keeps the century, and reads
// back to the same day through parseDateDefault.
inline constexpr std::string_view kSessionDateFormat = "DD/MM/YYYY";

// Reads a date with the default mask 'DD/MM/RR' and an optional time 'HH24:MI:SS', which also reads
// the client's short format 'dd/mm/yyyy hh:mm:ss'.
double parseDateDefault(std::string_view text, const rtl::DateParts& today);

// Today on the machine's local clock.
rtl::DateParts localToday();

// Whether a TO_CHAR mask formats numbers rather than dates: it has a digit element ('9' or '0')
// outside quoted text.
bool isNumberMask(std::string_view mask);

} // namespace db::ora
