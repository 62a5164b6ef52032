// The framework's Currency: a fixed-point number with four decimals, held as an int64 scaled by 10000.
#pragma once

#include <compare>
#include <cstdint>

namespace rtl {

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromScaled(std::int64_t scaled) { return Currency(scaled); }
    // As the framework assigns a Double to a Currency: value × 10000 rounded to the nearest, ties to
    // even (the processor's rounding). Raises rtl::Error "Floating point overflow" outside the range.
    static Currency fromDouble(double value);
    static bool tryFromDouble(double value, Currency& out);

    constexpr std::int64_t scaled() const { return scaled_; }
    double toDouble() const { return static_cast<double>(scaled_) / kScale; }

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend Currency operator+(Currency a, Currency b) { return Currency(a.scaled_ + b.scaled_); }
    friend Currency operator-(Currency a, Currency b) { return Currency(a.scaled_ - b.scaled_); }
    Currency operator-() const { return Currency(-scaled_); }

private:
    constexpr explicit Currency(std::int64_t scaled) : scaled_(scaled) {}
    std::int64_t scaled_ = 0;
};

} // namespace rtl
