// A read-only view of one stored cell (null, integer, real, text or bytes) without a copy, with the
// engine values' conversions; valid while the row or value it views is unchanged.
#pragma once

#include "platform/data/sqlite/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace data {

class CellView {
public:
    using Kind = db::Value::Kind;

    CellView() = default; // null
    CellView(const db::Value& value);
    static CellView integer(std::int64_t v) {
        CellView c;
        c.kind_ = Kind::Integer;
        c.integer_ = v;
        return c;
    }
    static CellView real(double v) {
        CellView c;
        c.kind_ = Kind::Real;
        c.real_ = v;
        return c;
    }
    static CellView text(std::string_view bytes) { return CellView(Kind::Text, bytes); }
    static CellView blob(std::string_view bytes) { return CellView(Kind::Blob, bytes); }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    // As db::Value converts: a null reads as 0 or empty, text as the number it starts with, numbers
    // as text in shortest form.
    std::int64_t asInteger() const;
    double asReal() const;
    std::string asText() const;
    // The stored text (empty unless text) and the stored bytes (empty unless bytes), without a copy.
    std::string_view textView() const { return kind_ == Kind::Text ? bytes_ : std::string_view(); }
    std::string_view bytesView() const { return kind_ == Kind::Blob ? bytes_ : std::string_view(); }
    db::Bytes asBytes() const;

    // An owning copy.
    db::Value value() const;

    bool operator==(const CellView& other) const;

private:
    CellView(Kind kind, std::string_view bytes) : kind_(kind), bytes_(bytes) {}

    Kind kind_ = Kind::Null;
    union {
        std::int64_t integer_;
        double real_ = 0;
    };
    std::string_view bytes_;
};

// Whether two stored values are the same value: nulls only with nulls, numbers by value whatever their
// storage, other values by their text or bytes.
bool sameStoredValue(const CellView& a, const CellView& b);

} // namespace data
