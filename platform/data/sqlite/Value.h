// One value as it crosses the engine: null, integer, real, text (UTF-8) or bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace db {

using Bytes = std::vector<std::uint8_t>;

class Value {
public:
    enum class Kind { Null, Integer, Real, Text, Blob };

    Value() = default;
    Value(std::int64_t v) : v_(v) {}
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(Bytes v) : v_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions never throw: a null reads as 0 or empty, text as the number it starts with.
    std::int64_t asInteger() const;
    double asReal() const;
    std::string asText() const; // numbers in shortest form with '.', bytes as they are
    const Bytes& asBytes() const;

    // The stored text without a copy (empty unless the value is text); valid while the value lives.
    std::string_view textView() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Bytes> v_;
};

} // namespace db
