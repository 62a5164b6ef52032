// Decimal rounding on the shortest round-trip digits of a double.
#include "platform/rtl/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rtl {
namespace {

// Shortest digits and decimal exponent: value = 0.d1d2d3... * 10^exp10, digits without leading zeros.
struct Digits {
    bool negative = false;
    std::string digits; // empty for zero
    int exp10 = 0;
};

Digits toDigits(double value) {
    Digits r;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    std::size_t pos = 0;
    if (s[pos] == '-') {
        r.negative = true;
        ++pos;
    }
    std::size_t e = s.find('e');
    std::string mant = s.substr(pos, e - pos);
    int exp = std::atoi(s.c_str() + e + 1);
    for (char c : mant)
        if (c != '.') r.digits += c;
    while (!r.digits.empty() && r.digits.back() == '0')
        r.digits.pop_back();
    if (r.digits.empty()) return r;
    r.exp10 = exp + 1;
    return r;
}

} // namespace

double roundHalfAway(double value, int digits) {
    if (!std::isfinite(value) || value == 0) return value;
    Digits d = toDigits(value);
    if (d.digits.empty()) return 0.0;
    // Number of significant digits kept: those before the decimal point plus `digits`.
    int keep = d.exp10 + digits;
    if (keep >= static_cast<int>(d.digits.size())) return value;
    if (keep < 0) return 0.0;
    std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    int exp10 = d.exp10;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++exp10;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    if (kept.empty()) return 0.0;
    std::string text = std::string(d.negative ? "-" : "") + "0." + kept + "e" + std::to_string(exp10);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

std::string shortestDecimal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    Digits d = toDigits(value);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exp10 <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-d.exp10), '0') + d.digits;
    } else if (d.exp10 >= n) {
        out += d.digits + std::string(static_cast<std::size_t>(d.exp10 - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.exp10)) + "." +
               d.digits.substr(static_cast<std::size_t>(d.exp10));
    }
    return out;
}

} // namespace rtl
