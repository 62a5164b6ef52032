// Number masks: the mask read into a model, numbers written with it and read back.
#include "platform/data/sqlite/functions/NumberMask.h"

#include "platform/data/sqlite/functions/Numeric.h"
#include "platform/data/sqlite/functions/OraError.h"

#include "platform/rtl/Decimal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace db::ora {
namespace {

enum class SignStyle { Floating, LeadingS, TrailingS, TrailingMI, Brackets };

struct Model {
    bool fill = false; // FM
    SignStyle sign = SignStyle::Floating;
    std::string whole;    // '9', '0', 'G' or ',' from the left
    char point = 0;       // 'D', '.' or 0 without a decimal point
    std::string fraction; // '9' or '0'
    int wholeDigits = 0;  // digit positions before the point
    int firstZero = -1;   // first '0' among those positions, -1 when none

    int width() const {
        const int signWidth = sign == SignStyle::Brackets ? 2 : 1;
        return static_cast<int>(whole.size() + (point ? 1 : 0) + fraction.size()) + signWidth;
    }
};

[[noreturn]] void invalidModel() {
    raise(1481, "invalid number format model");
}

Model readModel(std::string_view mask) {
    std::string u(mask);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Model m;
    std::size_t i = 0;
    if (u.compare(0, 2, "FM") == 0) {
        m.fill = true;
        i = 2;
    }
    if (i < u.size() && u[i] == 'S') {
        m.sign = SignStyle::LeadingS;
        ++i;
    }
    for (; i < u.size(); ++i) {
        const char c = u[i];
        const std::string_view rest = std::string_view(u).substr(i);
        if (c == '9' || c == '0') {
            if (m.point) {
                m.fraction += c;
            } else {
                if (c == '0' && m.firstZero < 0) m.firstZero = m.wholeDigits;
                ++m.wholeDigits;
                m.whole += c;
            }
        } else if ((c == 'G' || c == ',') && !m.point) {
            m.whole += c;
        } else if ((c == 'D' || c == '.') && !m.point) {
            m.point = c;
        } else if (m.sign == SignStyle::Floating && (rest == "S" || rest == "MI" || rest == "PR")) {
            m.sign = rest == "S"    ? SignStyle::TrailingS
                     : rest == "MI" ? SignStyle::TrailingMI
                                    : SignStyle::Brackets;
            break;
        } else {
            invalidModel();
        }
    }
    if (m.wholeDigits == 0 && m.fraction.empty()) invalidModel();
    return m;
}

// The whole and fraction digits of a non-negative value already rounded to `decimals`.
void splitDigits(double value, std::size_t decimals, std::string& whole, std::string& fraction) {
    const std::string s = rtl::shortestDecimal(value);
    const std::size_t point = s.find('.');
    whole = s.substr(0, point);
    if (whole == "0") whole.clear();
    fraction = point == std::string::npos ? "" : s.substr(point + 1);
    fraction.resize(decimals, '0');
}

std::string withSign(const Model& m, const std::string& body, bool negative) {
    // Unprinted positions are leading blanks; FM drops them.
    const std::size_t lead = body.find_first_not_of(' ');
    const std::string blanks = m.fill ? "" : body.substr(0, lead == std::string::npos ? body.size() : lead);
    const std::string digits = lead == std::string::npos ? "" : body.substr(lead);
    switch (m.sign) {
    case SignStyle::Floating:
        return blanks + (negative ? "-" : m.fill ? "" : " ") + digits;
    case SignStyle::LeadingS:
        return blanks + (negative ? "-" : "+") + digits;
    case SignStyle::TrailingS:
        return blanks + digits + (negative ? "-" : "+");
    case SignStyle::TrailingMI:
        return blanks + digits + (negative ? "-" : m.fill ? "" : " ");
    case SignStyle::Brackets:
        return negative ? blanks + "<" + digits + ">" : blanks + (m.fill ? digits : " " + digits + " ");
    }
    return digits;
}

} // namespace

NumericChars parseNumericChars(std::string_view nls) {
    auto invalid = [] { raise(12702, "invalid NLS parameter string used in SQL function"); };
    std::string s;
    for (char c : nls)
        if (c != ' ' && c != '\'') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string key = "NLS_NUMERIC_CHARACTERS=";
    if (s.compare(0, key.size(), key) != 0 || s.size() != key.size() + 2) invalid();
    NumericChars chars{s[key.size()], s[key.size() + 1]};
    const std::string_view forbidden = "0123456789+-<>";
    if (chars.decimal == chars.group || forbidden.find(chars.decimal) != std::string_view::npos ||
        forbidden.find(chars.group) != std::string_view::npos)
        invalid();
    return chars;
}

std::string formatNumber(double value, std::string_view mask, NumericChars chars) {
    const Model m = readModel(mask);
    if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(m.width()), '#');
    const double rounded = rtl::roundHalfAway(std::fabs(value), static_cast<int>(m.fraction.size()));
    const bool negative = value < 0 && rounded != 0;
    std::string whole, fraction;
    splitDigits(rounded, m.fraction.size(), whole, fraction);
    if (static_cast<int>(whole.size()) > m.wholeDigits)
        return std::string(static_cast<std::size_t>(m.width()), '#');

    std::string body;
    // Digit positions from `firstDigit` on hold the number's digits; from `zerosFrom` on, positions
    // before them show leading zeros.
    const int firstDigit = m.wholeDigits - static_cast<int>(whole.size());
    int zerosFrom = m.firstZero < 0 ? m.wholeDigits : m.firstZero;
    // A zero value shows one 0 before the point unless the mask has decimals.
    if (rounded == 0 && m.fraction.empty() && zerosFrom == m.wholeDigits) zerosFrom = m.wholeDigits - 1;
    int position = 0;
    bool printed = false;
    for (char c : m.whole) {
        if (c == '9' || c == '0') {
            const bool show = position >= std::min(zerosFrom, firstDigit);
            body += !show                    ? ' '
                    : position >= firstDigit ? whole[static_cast<std::size_t>(position - firstDigit)]
                                             : '0';
            printed = printed || show;
            ++position;
        } else {
            body += printed ? (c == 'G' ? chars.group : ',') : ' ';
        }
    }
    if (m.point) {
        std::size_t keep = fraction.size();
        if (m.fill)
            while (keep > 0 && m.fraction[keep - 1] == '9' && fraction[keep - 1] == '0')
                --keep;
        body += m.point == 'D' ? chars.decimal : '.';
        body += fraction.substr(0, keep);
    }
    return withSign(m, body, negative);
}

double parseNumberMask(std::string_view text, std::string_view mask, NumericChars chars) {
    const Model m = readModel(mask);
    const bool groups = m.whole.find_first_of("G,") != std::string::npos;
    const char pointChar = m.point == 'D' ? chars.decimal : '.';
    const char groupChar = m.whole.find('G') != std::string::npos ? chars.group : ',';
    std::string s(text);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    bool negative = false;
    if (s.size() >= 2 && s.front() == '<' && s.back() == '>') {
        negative = true;
        s = s.substr(1, s.size() - 2);
    } else if (!s.empty() && (s.back() == '-' || s.back() == '+')) {
        negative = s.back() == '-';
        s.pop_back();
    } else if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.erase(0, 1);
    }
    std::string normal;
    int wholeDigits = 0, fractionDigits = 0;
    bool afterPoint = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            normal += c;
            ++(afterPoint ? fractionDigits : wholeDigits);
        } else if (m.point && c == pointChar && !afterPoint) {
            normal += '.';
            afterPoint = true;
        } else if (!(groups && c == groupChar && !afterPoint)) {
            invalidNumber();
        }
    }
    if (wholeDigits + fractionDigits == 0 || wholeDigits > m.wholeDigits ||
        fractionDigits > static_cast<int>(m.fraction.size()))
        invalidNumber();
    const double v = std::strtod(normal.c_str(), nullptr);
    return negative ? -v : v;
}

} // namespace db::ora
