// Shortest decimal digits of binary numbers and their decimal rounding.
#include "platform/rtl/FloatDigits.h"

#include <charconv>

namespace rtl {
namespace {

// Reads the scientific text of to_chars ("-1.2345e-07") into digits and exponent.
FloatDigits fromScientific(const char* begin, const char* end) {
    FloatDigits d;
    const char* p = begin;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    int exp = 0;
    if (p < end) {
        const char* e = p + 1; // to_chars writes "e+07" or "e-07"; the text is not NUL-terminated
        if (e < end && *e == '+') ++e;
        std::from_chars(e, end, exp);
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.exponent = d.digits.empty() ? 0 : exp + 1;
    return d;
}

void roundAt(FloatDigits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

} // namespace

std::string FloatDigits::integerPart() const {
    if (exponent <= 0) return {};
    const auto n = static_cast<std::size_t>(exponent);
    if (digits.size() >= n) return digits.substr(0, n);
    return digits + std::string(n - digits.size(), '0');
}

std::string FloatDigits::fractionPart(int count) const {
    std::string out;
    for (int k = 0; k < count; ++k) {
        const int index = exponent + k; // digit index in `digits` of the (k+1)-th decimal
        out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)]
                                                                     : '0';
    }
    return out;
}

FloatDigits floatDigits(double value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return fromScientific(buf, res.ptr);
}

FloatDigits floatDigits(float value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return fromScientific(buf, res.ptr);
}

FloatDigits currencyDigits(std::int64_t scaled) {
    FloatDigits d;
    d.negative = scaled < 0;
    const std::uint64_t magnitude =
        d.negative ? ~static_cast<std::uint64_t>(scaled) + 1 : static_cast<std::uint64_t>(scaled);
    d.digits = std::to_string(magnitude);
    if (d.digits == "0") return FloatDigits{};
    d.exponent = static_cast<int>(d.digits.size()) - 4;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

void roundToDecimals(FloatDigits& d, int decimals) {
    roundAt(d, d.exponent + decimals);
}

void roundToSignificant(FloatDigits& d, int count) {
    roundAt(d, count);
}

std::string groupThousands(const std::string& integerDigits, char separator) {
    if (separator == '\0' || integerDigits.size() <= 3) return integerDigits;
    std::string out;
    const std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += integerDigits[i];
    }
    return out;
}

} // namespace rtl
