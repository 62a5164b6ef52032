// Running decimal sums: a value shared by several sums adds to each exactly as it adds alone.
#include "platform/rtl/DecimalArith.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using rtl::DecimalSum;

std::string stateOf(const DecimalSum& s) {
    const auto low = static_cast<std::uint64_t>(s.exact.mantissa);
    const auto high = static_cast<std::uint64_t>(s.exact.mantissa >> 64);
    return std::to_string(s.count) + (s.inexact ? " inexact" : " exact") + " places " +
           std::to_string(s.places) + " mantissa " + std::to_string(high) + ":" + std::to_string(low) + "e" +
           std::to_string(s.exact.exponent) + " binary " +
           std::to_string(std::bit_cast<std::uint64_t>(s.binary));
}

// Three sums over one run of values: the first takes every value, the second every other one, the
// third every value after one of another scale. Shared, each value is read once for all three.
TEST(DecimalSum, ASharedValueAddsToEachSumAsItAddsAlone) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double below52 = 4503599627370495.0; // 2^52 - 1
    // 9e36 + 9e35 + ... + 9 = 10^37 - 1 exactly, then whole numbers that take it past 37 digits.
    std::vector<double> upTo37Digits;
    for (int power = 36; power >= 0; --power)
        upTo37Digits.push_back(std::stod("9e" + std::to_string(power)));
    upTo37Digits.insert(upTo37Digits.end(), {5.0, 2.0});
    struct Case {
        const char* name;
        std::vector<double> values;
        double total = nan; // of the first sum, where it is checked
    };
    const Case cases[] = {
        {"money", {1200.5, 80.25, 19.75, -0.01, 0.1, 0.2, -1200.5, 999.99}, 1100.28},
        {"scales that change", {1.5, 3.0, 0.001, 2.25, 7, 0.125, 10, 0.000000001, 4.5}, 28.376000001},
        {"many decimals", {0.1 + 0.2, 1.0 / 3, 123.456789012, -2.0 / 7, 1e-12, 5e-324}},
        {"near 2^52 at each scale",
         {below52, -below52, below52 / 10, 450359962737049.6, 45035996273704.96, 4503599627.370497,
          4503599627370497.0, 0.5}},
        {"beyond a double's integers", {9007199254740993.0, 1e20, -1e20, 1.5e300, 2.5}},
        {"zeros, infinities and NaN", {0.0, -0.0, 2.5, inf, -inf, 1.25, nan, nan, 0.75}},
        {"a sum past 37 digits", {9e36, 9e36, 0.5, 1.25, -9e36}},
        {"a sum just below 10^37", {3e36, 1.0, 5.0, 6e36, 7.0, -2.0, 0.5}},
        {"whole numbers taking a sum to 10^37", upTo37Digits},
    };
    for (const Case& c : cases) {
        std::vector<DecimalSum> alone(3), shared(3);
        alone[2].add(rtl::Number::of(0.001)); // another scale first
        shared[2].add(rtl::Number::of(0.001));
        for (std::size_t row = 0; row < c.values.size(); ++row) {
            const double v = c.values[row];
            rtl::SharedReal value(v);
            for (std::size_t i = 0; i < 3; ++i) {
                if (i == 1 && row % 2 == 1) continue;
                alone[i].add(rtl::Number::of(v));
                shared[i].add(value);
                EXPECT_EQ(stateOf(shared[i]), stateOf(alone[i]))
                    << c.name << ", sum " << i << ", row " << row;
            }
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(shared[i].total().real),
                      std::bit_cast<std::uint64_t>(alone[i].total().real))
                << c.name << ", sum " << i;
        if (c.total == c.total) {
            EXPECT_EQ(shared[0].total().real, c.total) << c.name;
        }
    }
}

} // namespace
