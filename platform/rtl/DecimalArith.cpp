// Decimal reading and arithmetic of numbers on their shortest decimal digits.
#include "platform/rtl/DecimalArith.h"

#include "platform/rtl/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace rtl {
namespace {

constexpr double kMaxExact = 9007199254740992.0; // 2^53

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// |value| = mantissa * 10^exponent, the mantissa without trailing zeros (0 for zero).
struct DecimalParts {
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

// Reads the parts of a text "d.ddde[+-]x" as to_chars and printf write them.
DecimalParts partsOfScientific(const std::string& s) {
    DecimalParts p;
    const std::size_t e = s.find_first_of("eE");
    int digitsAfterPoint = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < e; ++i) {
        const char c = s[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            p.mantissa = p.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (afterPoint) ++digitsAfterPoint;
        }
    }
    p.exponent = (e == std::string::npos ? 0 : std::atoi(s.c_str() + e + 1)) - digitsAfterPoint;
    while (p.mantissa != 0 && p.mantissa % 10 == 0) {
        p.mantissa /= 10;
        ++p.exponent;
    }
    return p;
}

DecimalParts partsOf(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return partsOfScientific(std::string(buf, res.ptr));
}

using Wide = unsigned __int128;

// value * 10^power when it stays below 10^37, so that products of it compare without overflow.
std::optional<Wide> scaled(Wide value, int power) {
    const Wide limit = static_cast<Wide>(1000000000000000000ULL) * 10000000000000000000ULL;
    for (int k = 0; k < power; ++k) {
        if (value > limit / 10) return std::nullopt;
        value *= 10;
    }
    return value;
}

// Whether |r| * |b| == |a| exactly in decimal.
bool isExactQuotient(const DecimalParts& r, const DecimalParts& b, const DecimalParts& a) {
    const Wide product = static_cast<Wide>(r.mantissa) * b.mantissa;
    const int d = a.exponent - (r.exponent + b.exponent);
    if (d >= 0) {
        auto lhs = scaled(a.mantissa, d);
        return lhs && *lhs == product;
    }
    auto rhs = scaled(product, -d);
    return rhs && *rhs == a.mantissa;
}

using Signed = __int128;

// 10^37: exact mantissas stay below it, so that two of them add without overflow.
constexpr Signed kExactLimit = kExactDecimalLimit;

Signed magnitude(Signed v) {
    return v < 0 ? -v : v;
}

// value * 10^power, or nothing when the result would reach 10^37.
std::optional<Signed> scaledSigned(Signed value, int power) {
    for (int k = 0; k < power; ++k) {
        if (magnitude(value) >= kExactLimit / 10) return std::nullopt;
        value *= 10;
    }
    return value;
}

std::string decimalDigits(Signed v) {
    Wide m = static_cast<Wide>(magnitude(v));
    std::string out;
    do {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (v < 0) out.insert(out.begin(), '-');
    return out;
}

double nearestDouble(const ExactDecimal& d) {
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (d.mantissa == 0) return 0.0;
    // Both the mantissa and the power of ten are exact doubles: one rounding gives the nearest.
    if (magnitude(d.mantissa) <= static_cast<Signed>(kMaxExact) && d.exponent >= -22 && d.exponent <= 22) {
        const double m = static_cast<double>(d.mantissa);
        return d.exponent >= 0 ? m * kPowers[d.exponent] : m / kPowers[-d.exponent];
    }
    const std::string text = decimalDigits(d.mantissa) + "e" + std::to_string(d.exponent);
    return std::strtod(text.c_str(), nullptr);
}

template <class Exact, class Binary>
Number combine(const Number& a, const Number& b, Exact exact, Binary binary) {
    if (auto r = exact(exactOf(a), exactOf(b))) return numberOf(*r);
    return Number::of(binary(a.real, b.real));
}

} // namespace

// v's decimal value at k places (rtl::decimalAt).
static std::optional<ExactDecimal> decimalAt(double v, int k) {
    std::int64_t mantissa = 0;
    if (!decimalAt(v, k, mantissa)) return std::nullopt;
    return ExactDecimal{mantissa, -k};
}

// `places` is tried first (the places of the previous value of a column; `hinted` is v's decimal at
// them) and is set to the k found. A value with no more decimals than the hint is exact at the hint's
// scale too, so the search goes on only above it and a run of values keeps one scale however its
// decimals vary; a value too large for the hint's scale starts again from whole numbers.
static std::optional<ExactDecimal> fewDecimalsOf(double v, int& places,
                                                 const std::optional<ExactDecimal>& hinted) {
    if (hinted) return hinted;
    const bool fitsHintScale = std::fabs(v * kDecimalPowers[places]) < 4503599627370496.0;
    for (int k = fitsHintScale ? places + 1 : 0; k < 10; ++k) {
        if (!(std::fabs(v * kDecimalPowers[k]) < 4503599627370496.0)) return std::nullopt;
        if (auto found = decimalAt(v, k)) {
            places = k;
            return found;
        }
    }
    return std::nullopt;
}

// The places a sum tries first, within the ten the search knows.
static int validPlaces(int places) {
    return places < 0 || places >= 10 ? 0 : places;
}

static ExactDecimal exactOfReal(double v, int& places, const std::optional<ExactDecimal>& hinted) {
    if (auto few = fewDecimalsOf(v, places, hinted)) return *few;
    const DecimalParts p = partsOf(v);
    const Signed m = static_cast<Signed>(p.mantissa);
    return ExactDecimal{v < 0 ? -m : m, p.exponent};
}

static ExactDecimal exactOfReal(double v, int& places) {
    places = validPlaces(places);
    return exactOfReal(v, places, decimalAt(v, places));
}

ExactDecimal exactOf(const Number& n) {
    if (n.isInteger) return ExactDecimal{n.integer, 0};
    if (n.real == 0 || !std::isfinite(n.real)) return {};
    int places = 0;
    return exactOfReal(n.real, places);
}

std::optional<ExactDecimal> addExact(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.mantissa == 0) return b;
    if (b.mantissa == 0) return a;
    const ExactDecimal& high = a.exponent >= b.exponent ? a : b;
    const ExactDecimal& low = a.exponent >= b.exponent ? b : a;
    const auto aligned = scaledSigned(high.mantissa, high.exponent - low.exponent);
    if (!aligned) return std::nullopt;
    const Signed sum = *aligned + low.mantissa;
    if (magnitude(sum) >= kExactLimit) return std::nullopt;
    return ExactDecimal{sum, low.exponent};
}

Number numberOf(const ExactDecimal& d) {
    if (d.exponent >= 0) {
        if (auto whole = scaledSigned(d.mantissa, d.exponent);
            whole && *whole >= std::numeric_limits<std::int64_t>::min() &&
            *whole <= std::numeric_limits<std::int64_t>::max())
            return Number::of(static_cast<std::int64_t>(*whole));
    }
    const double v = nearestDouble(d);
    if (auto whole = exactInteger(v)) return Number::of(*whole);
    return Number::of(v);
}

void DecimalSum::add(const Number& n, int sign) {
    count += sign;
    binary += sign * n.real;
    if (inexact) return;
    ExactDecimal d;
    if (n.isInteger)
        d = ExactDecimal{n.integer, 0};
    else if (n.real != 0 && std::isfinite(n.real))
        d = exactOfReal(n.real, places);
    if (sign < 0) d.mantissa = -d.mantissa;
    addExactly(d);
}

void DecimalSum::addRead(SharedReal& v) {
    if (!v.readable()) {
        addExactly(ExactDecimal{});
        return;
    }
    places = validPlaces(places);
    if (v.triedPlaces_ != places) v.readAt(places);
    const std::optional<ExactDecimal> hinted =
        v.found_ ? std::optional<ExactDecimal>(ExactDecimal{v.mantissa_, -places}) : std::nullopt;
    addExactly(exactOfReal(v.real_, places, hinted));
}

void DecimalSum::addExactly(const ExactDecimal& d) {
    // Values of one scale add their mantissas (the usual case of a column).
    if (d.exponent == exact.exponent && exact.mantissa != 0) {
        const Signed together = exact.mantissa + d.mantissa;
        if (magnitude(together) < kExactLimit) {
            exact.mantissa = together;
            return;
        }
    }
    if (auto sum = addExact(exact, d))
        exact = *sum;
    else
        inexact = true;
}

Number addDecimal(const Number& a, const Number& b) {
    std::int64_t sum = 0;
    if (a.isInteger && b.isInteger && !__builtin_add_overflow(a.integer, b.integer, &sum))
        return Number::of(sum);
    return combine(
        a, b, [](const ExactDecimal& x, const ExactDecimal& y) { return addExact(x, y); },
        [](double x, double y) { return x + y; });
}

Number subtractDecimal(const Number& a, const Number& b) {
    std::int64_t difference = 0;
    if (a.isInteger && b.isInteger && !__builtin_sub_overflow(a.integer, b.integer, &difference))
        return Number::of(difference);
    return combine(
        a, b,
        [](const ExactDecimal& x, ExactDecimal y) {
            y.mantissa = -y.mantissa;
            return addExact(x, y);
        },
        [](double x, double y) { return x - y; });
}

Number multiplyDecimal(const Number& a, const Number& b) {
    std::int64_t product = 0;
    if (a.isInteger && b.isInteger && !__builtin_mul_overflow(a.integer, b.integer, &product))
        return Number::of(product);
    return combine(
        a, b,
        [](const ExactDecimal& x, const ExactDecimal& y) -> std::optional<ExactDecimal> {
            // Mantissas have at most 19 digits: their product stays within 128 bits.
            return ExactDecimal{x.mantissa * y.mantissa, x.exponent + y.exponent};
        },
        [](double x, double y) { return x * y; });
}

std::optional<std::int64_t> exactInteger(double v) {
    if (!std::isfinite(v) || std::trunc(v) != v || std::fabs(v) > kMaxExact) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

std::optional<Number> parseNumber(std::string_view text, bool* overflow) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    const std::string_view s = text.substr(b, e - b);
    const bool hasPoint = s.find('.') != std::string_view::npos;
    const auto commas = std::count(s.begin(), s.end(), ',');
    if ((hasPoint && commas > 0) || commas > 1) return std::nullopt;

    std::string normal;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal += s[i++];
    int digits = 0;
    bool separator = false, exponent = false;
    for (; i < s.size() && !exponent; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            normal += c;
            ++digits;
        } else if ((c == '.' || c == ',') && !separator) {
            normal += '.';
            separator = true;
        } else if ((c == 'e' || c == 'E') && digits > 0) {
            exponent = true;
            normal += 'e';
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    if (exponent) {
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal += s[i++];
        const std::size_t start = i;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            normal += s[i];
        }
        if (i == start) return std::nullopt;
    }
    if (!separator && !exponent) {
        std::int64_t v = 0;
        const char* first = normal.data() + (normal[0] == '+' ? 1 : 0);
        auto res = std::from_chars(first, normal.data() + normal.size(), v);
        if (res.ec == std::errc() && res.ptr == normal.data() + normal.size()) return Number::of(v);
    }
    const double v = std::strtod(normal.c_str(), nullptr);
    if (!std::isfinite(v)) {
        if (overflow) *overflow = true;
        return std::nullopt;
    }
    return Number::of(v);
}

int decimalPlaces(double v) {
    const std::string s = rtl::shortestDecimal(v);
    const std::size_t point = s.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
}

double truncDecimal(double value, int digits) {
    if (!std::isfinite(value)) return value;
    std::string s = rtl::shortestDecimal(value);
    const std::size_t point = std::min(s.find('.'), s.size());
    if (digits >= 0) {
        if (s.size() > point + 1 + static_cast<std::size_t>(digits))
            s.resize(point + 1 + static_cast<std::size_t>(digits));
    } else {
        s.resize(point);
        const std::size_t signWidth = s[0] == '-' ? 1 : 0;
        const auto zeros = std::min(static_cast<std::size_t>(-digits), s.size() - signWidth);
        std::fill(s.end() - static_cast<std::ptrdiff_t>(zeros), s.end(), '0');
    }
    const double cut = std::strtod(s.c_str(), nullptr);
    return cut == 0 ? 0.0 : cut;
}

Number divideDecimal(const Number& a, const Number& b) {
    if (a.isInteger && b.isInteger && b.integer != 0 &&
        !(a.integer == std::numeric_limits<std::int64_t>::min() && b.integer == -1) &&
        a.integer % b.integer == 0)
        return Number::of(a.integer / b.integer);
    const double q = a.real / b.real;
    if (!std::isfinite(q) || q == 0) return Number::of(q == 0 ? 0.0 : q);
    const DecimalParts pa = partsOf(a.real), pb = partsOf(b.real);
    for (int precision : {15, 16}) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, q);
        if (isExactQuotient(partsOfScientific(buf), pb, pa)) return Number::of(std::strtod(buf, nullptr));
    }
    return Number::of(q);
}

Number modulo(const Number& a, const Number& b) {
    if (a.isInteger && b.isInteger) {
        if (b.integer == 0) return a;
        if (b.integer == -1) return Number::of(std::int64_t{0});
        return Number::of(a.integer % b.integer);
    }
    if (b.real == 0) return a;
    const double whole = truncDecimal(divideDecimal(a, b).real, 0);
    const int places = std::max(decimalPlaces(a.real), decimalPlaces(b.real));
    const double r = rtl::roundHalfAway(a.real - b.real * whole, places);
    return Number::of(r == 0 ? 0.0 : r);
}

} // namespace rtl
