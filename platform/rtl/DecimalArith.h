// Numbers as Oracle's NUMBER reads and computes them: text read as a number, exact decimal sums,
// decimal cuts and division. The engine's operators and the grids' summaries share them.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rtl {

// A number as it crosses a function: exact when the engine gave an integer; `real` is always set.
struct Number {
    bool isInteger = false;
    std::int64_t integer = 0;
    double real = 0;

    static Number of(std::int64_t v) { return {true, v, static_cast<double>(v)}; }
    static Number of(double v) { return {false, 0, v}; }
};

// The whole value of `v` when it is one that a double holds exactly (|v| <= 2^53).
std::optional<std::int64_t> exactInteger(double v);

// Reads a number from text: blanks around, an optional sign, digits with '.' as the decimal
// separator, or ',' when it is the only separator, and an optional exponent. Nothing when the text
// is not a number, or is one too large for a double (then `overflow`, when given, is set).
std::optional<Number> parseNumber(std::string_view text, bool* overflow = nullptr);

// A number as an exact decimal: mantissa * 10^exponent.
struct ExactDecimal {
    __int128 mantissa = 0;
    int exponent = 0;
};

// The exact decimal of an integer, or of the shortest decimal text of a real.
ExactDecimal exactOf(const Number& n);
// a + b exactly; nothing when the aligned sum would not stay below 10^37.
std::optional<ExactDecimal> addExact(const ExactDecimal& a, const ExactDecimal& b);
// The value nearest an exact decimal: an integer when it is whole and fits, else the nearest double.
Number numberOf(const ExactDecimal& d);

// a + b, a - b and a * b on the decimal values of the operands, as Oracle's NUMBER computes them: the
// result is the number nearest the exact decimal result (1.15 * 100 = 115, 0.1 + 0.2 = 0.3); integers
// stay integers while they fit. Where the exact result cannot be held the binary result stands; a
// result beyond the range of a double is infinite (the caller refuses it as an overflow).
Number addDecimal(const Number& a, const Number& b);
Number subtractDecimal(const Number& a, const Number& b);
Number multiplyDecimal(const Number& a, const Number& b);

// 10^37: a decimal sum stays exact while its mantissa stays below it.
inline constexpr __int128 kExactDecimalLimit =
    static_cast<__int128>(1000000000000000000LL) * 10000000000000000000ULL;

// 10^0 to 10^9, for the places decimalAt reads at.
inline constexpr double kDecimalPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Most values carry few decimals. A k <= 9 for which v * 10^k rounds to a whole m that reads back as v
// (m / 10^k == v, a correctly rounded division) gives v's decimal value m * 10^-k without printing it:
// while |m| < 2^52 the doubles around v lie closer together than 10^-k, so no other decimal of at most
// k places reads back as v. True with `mantissa` = m when v is such a value at k places.
inline bool decimalAt(double v, int k, std::int64_t& mantissa) {
    const double scaledValue = v * kDecimalPowers[k];
    if (!(std::fabs(scaledValue) < 4503599627370496.0)) return false; // 2^52
    // Rounded through a 64-bit integer (exact below 2^52), which compiles to two instructions.
    const auto rounded = static_cast<std::int64_t>(scaledValue + (scaledValue < 0 ? -0.5 : 0.5));
    if (static_cast<double>(rounded) / kDecimalPowers[k] != v) return false;
    mantissa = rounded;
    return true;
}

// A real value added to several decimal sums (one field's sum in a footer and in a group): what a sum
// reads of it at the places it tries first is kept for the next sum that tries the same places, so the
// value is read as a decimal once however many sums take it.
class SharedReal {
public:
    explicit SharedReal(double v = 0) : real_(v) {}
    double value() const { return real_; }

private:
    friend struct DecimalSum;
    // Reads the value at `places` (0 to 9).
    void readAt(int places) {
        triedPlaces_ = places;
        found_ = decimalAt(real_, places, mantissa_);
    }

    // Not zero and finite: the values a sum reads as decimals.
    bool readable() const { return real_ != 0 && std::isfinite(real_); }

    double real_;
    int triedPlaces_ = -1; // the places it was read at; -1 before a sum read it
    bool found_ = false;   // it is mantissa_ * 10^-triedPlaces_
    std::int64_t mantissa_ = 0;
};

// A running sum of numbers on their decimal values (SUM over NUMBER): exact while the sum fits in 37
// digits, the binary sum from then on. Trivially copyable, so it can live in a C library's memory.
struct DecimalSum {
    std::int64_t count = 0; // values in the sum
    bool inexact = false;
    int places = 0; // decimal places of the last value added, tried first for the next
    ExactDecimal exact;
    double binary = 0;

    // Adds `n` (sign 1) or takes it out again (sign -1).
    void add(const Number& n, int sign = 1);
    // Adds `v.value()` as add(Number::of(v.value())) does, with what other sums read of it. A value
    // read at the sum's places has its scale: its mantissa adds here while the sum stays well below
    // 10^37, and the rest is left to addRead.
    void add(SharedReal& v) {
        // Which of two NaNs a sum keeps is up to the compiler: a NaN is added as add(Number) adds it.
        if (std::isnan(v.real_)) [[unlikely]] {
            add(Number::of(v.real_));
            return;
        }
        ++count;
        binary += v.real_;
        if (inexact) return;
        if (v.triedPlaces_ != places && static_cast<unsigned>(places) < 10 && v.readable()) v.readAt(places);
        // An empty sum of this scale ends up holding the value, as addExactly would leave it.
        if (v.triedPlaces_ == places && v.found_ && exact.exponent == -places) {
            // Within 2^119 before and so within 2^120 after, well below 10^37.
            const auto high = static_cast<std::uint64_t>(static_cast<std::int64_t>(exact.mantissa >> 64));
            if (high + (std::uint64_t{1} << 55) < (std::uint64_t{1} << 56)) {
                exact.mantissa += v.mantissa_;
                return;
            }
        }
        addRead(v);
    }
    Number total() const { return inexact ? Number::of(binary) : numberOf(exact); }

private:
    // The rest of add(SharedReal&) after the count and the binary sum.
    void addRead(SharedReal& v);
    void addExactly(const ExactDecimal& d);
};

// Number of decimals in the shortest decimal text of `v`.
int decimalPlaces(double v);

// Cuts `value` at `digits` decimals (negative digits cut to tens, hundreds...) on its shortest
// decimal text, so TRUNC(0.29, 2) stays 0.29.
double truncDecimal(double value, int digits);

// a / b read as decimals: an integer when both are integers and the quotient is exact; otherwise the
// double nearest the decimal quotient when that has at most 16 digits (1.21 / 1.1 = 1.1), else the
// binary quotient. `b` must not be zero.
Number divideDecimal(const Number& a, const Number& b);

// Oracle's MOD: a - b * TRUNC(a / b), so the sign is the dividend's; MOD(a, 0) = a.
Number modulo(const Number& a, const Number& b);

} // namespace rtl
