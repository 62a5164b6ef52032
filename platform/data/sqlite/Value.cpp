// Conversions of engine values.
#include "platform/data/sqlite/Value.h"

#include "platform/rtl/Decimal.h"

#include <cstdlib>

namespace db {

std::int64_t Value::asInteger() const {
    switch (kind()) {
    case Kind::Integer:
        return std::get<std::int64_t>(v_);
    case Kind::Real:
        return static_cast<std::int64_t>(std::get<double>(v_));
    case Kind::Text:
        return std::strtoll(std::get<std::string>(v_).c_str(), nullptr, 10);
    default:
        return 0;
    }
}

double Value::asReal() const {
    switch (kind()) {
    case Kind::Integer:
        return static_cast<double>(std::get<std::int64_t>(v_));
    case Kind::Real:
        return std::get<double>(v_);
    case Kind::Text:
        return std::strtod(std::get<std::string>(v_).c_str(), nullptr);
    default:
        return 0;
    }
}

std::string Value::asText() const {
    switch (kind()) {
    case Kind::Integer:
        return std::to_string(std::get<std::int64_t>(v_));
    case Kind::Real:
        return rtl::shortestDecimal(std::get<double>(v_));
    case Kind::Text:
        return std::get<std::string>(v_);
    case Kind::Blob: {
        const auto& b = std::get<Bytes>(v_);
        return std::string(b.begin(), b.end());
    }
    default:
        return {};
    }
}

const Bytes& Value::asBytes() const {
    static const Bytes empty;
    return kind() == Kind::Blob ? std::get<Bytes>(v_) : empty;
}

std::string_view Value::textView() const {
    return kind() == Kind::Text ? std::string_view(std::get<std::string>(v_)) : std::string_view();
}

} // namespace db
