// Reading a cell view as the engine's values read.
#include "platform/data/CellView.h"

#include "platform/rtl/Decimal.h"

#include <cstdlib>

namespace data {

CellView::CellView(const db::Value& value) : kind_(value.kind()) {
    switch (kind_) {
    case Kind::Integer:
        integer_ = value.asInteger();
        break;
    case Kind::Real:
        real_ = value.asReal();
        break;
    case Kind::Text:
        bytes_ = value.textView();
        break;
    case Kind::Blob: {
        const db::Bytes& bytes = value.asBytes();
        bytes_ = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        break;
    }
    case Kind::Null:
        break;
    }
}

std::int64_t CellView::asInteger() const {
    switch (kind_) {
    case Kind::Integer:
        return integer_;
    case Kind::Real:
        return static_cast<std::int64_t>(real_);
    case Kind::Text:
        return std::strtoll(std::string(bytes_).c_str(), nullptr, 10);
    default:
        return 0;
    }
}

double CellView::asReal() const {
    switch (kind_) {
    case Kind::Integer:
        return static_cast<double>(integer_);
    case Kind::Real:
        return real_;
    case Kind::Text:
        return std::strtod(std::string(bytes_).c_str(), nullptr);
    default:
        return 0;
    }
}

std::string CellView::asText() const {
    switch (kind_) {
    case Kind::Integer:
        return std::to_string(integer_);
    case Kind::Real:
        return rtl::shortestDecimal(real_);
    case Kind::Text:
    case Kind::Blob:
        return std::string(bytes_);
    case Kind::Null:
        break;
    }
    return {};
}

db::Bytes CellView::asBytes() const {
    if (kind_ != Kind::Blob) return {};
    return db::Bytes(bytes_.begin(), bytes_.end());
}

db::Value CellView::value() const {
    switch (kind_) {
    case Kind::Integer:
        return db::Value(integer_);
    case Kind::Real:
        return db::Value(real_);
    case Kind::Text:
        return db::Value(std::string(bytes_));
    case Kind::Blob:
        return db::Value(asBytes());
    case Kind::Null:
        break;
    }
    return db::Value();
}

bool CellView::operator==(const CellView& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::Integer:
        return integer_ == other.integer_;
    case Kind::Real:
        return real_ == other.real_;
    case Kind::Text:
    case Kind::Blob:
        return bytes_ == other.bytes_;
    case Kind::Null:
        break;
    }
    return true;
}

bool sameStoredValue(const CellView& a, const CellView& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.kind() == b.kind()) return a == b;
    const bool numbers = (a.kind() == db::Value::Kind::Integer || a.kind() == db::Value::Kind::Real) &&
                         (b.kind() == db::Value::Kind::Integer || b.kind() == db::Value::Kind::Real);
    return numbers ? a.asReal() == b.asReal() : a.asText() == b.asText();
}

} // namespace data
