// Numbers as Oracle's NUMBER reads and computes them: text read as a number, exact decimal sums,
// decimal cuts and division. The engine's operators and the grids' summaries share them.
#pragma once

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
    Number total() const { return inexact ? Number::of(binary) : numberOf(exact); }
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
