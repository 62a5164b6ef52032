// Construction, raw access and typed reads of Variant; the conversions themselves are VarAsType's.
#include "platform/rtl/Variant.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/VariantConvert.h"

#include <utility>

namespace rtl {

Variant::Variant(bool value) : Variant(VarKind::Boolean, std::int64_t{value ? 1 : 0}) {}
Variant::Variant(char value) : Variant(VarKind::String, std::string(1, value)) {}
Variant::Variant(signed char value) : Variant(VarKind::ShortInt, std::int64_t{value}) {}
Variant::Variant(short value) : Variant(VarKind::SmallInt, std::int64_t{value}) {}
Variant::Variant(int value) : Variant(VarKind::Integer, std::int64_t{value}) {}
Variant::Variant(long value) : Variant(VarKind::Int64, std::int64_t{value}) {}
Variant::Variant(long long value) : Variant(VarKind::Int64, static_cast<std::int64_t>(value)) {}
Variant::Variant(unsigned char value) : Variant(VarKind::Byte, std::uint64_t{value}) {}
Variant::Variant(unsigned short value) : Variant(VarKind::Word, std::uint64_t{value}) {}
Variant::Variant(unsigned int value) : Variant(VarKind::LongWord, std::uint64_t{value}) {}
Variant::Variant(unsigned long value) : Variant(VarKind::UInt64, std::uint64_t{value}) {}
Variant::Variant(unsigned long long value) : Variant(VarKind::UInt64, static_cast<std::uint64_t>(value)) {}
// A Single keeps only a float's precision.
Variant::Variant(float value) : Variant(VarKind::Single, static_cast<double>(value)) {}
Variant::Variant(double value) : Variant(VarKind::Double, value) {}
Variant::Variant(Currency value) : Variant(VarKind::Currency, value.scaled()) {}
Variant::Variant(const char* value) : Variant(VarKind::String, std::string(value)) {}
Variant::Variant(std::string value) : Variant(VarKind::String, std::move(value)) {}
Variant::Variant(std::string_view value) : Variant(VarKind::String, std::string(value)) {}

Variant Variant::null() {
    return Variant(VarKind::Null, std::monostate{});
}

Variant Variant::fromDateTime(TDateTime value) {
    return Variant(VarKind::Date, value);
}

Variant Variant::text(std::string value, VarKind kind) {
    if (!isTextKind(kind))
        throw VariantError("Invalid variant type: " + VarTypeAsText(kind) + " is not text");
    return Variant(kind, std::move(value));
}

Variant Variant::array(std::vector<Variant> items) {
    return Variant(VarKind::Array, std::make_shared<const std::vector<Variant>>(std::move(items)));
}

std::string Variant::asString(const FormatSettings& fs) const {
    return isText() ? rawText() : VarAsType(*this, VarKind::String, fs).rawText();
}

double Variant::asDouble(const FormatSettings& fs) const {
    return VarAsType(*this, VarKind::Double, fs).rawFloat();
}

int Variant::asInteger(const FormatSettings& fs) const {
    return static_cast<int>(VarAsType(*this, VarKind::Integer, fs).rawSigned());
}

std::int64_t Variant::asInt64(const FormatSettings& fs) const {
    return VarAsType(*this, VarKind::Int64, fs).rawSigned();
}

bool Variant::asBoolean(const FormatSettings& fs) const {
    return VarAsType(*this, VarKind::Boolean, fs).rawSigned() != 0;
}

TDateTime Variant::asDateTime(const FormatSettings& fs) const {
    return VarAsType(*this, VarKind::Date, fs).rawFloat();
}

Currency Variant::asCurrency(const FormatSettings& fs) const {
    return Currency::fromScaled(VarAsType(*this, VarKind::Currency, fs).rawSigned());
}

const std::vector<Variant>& Variant::items() const {
    if (!isArray()) throw VariantError("Variant is not an array");
    return *std::get<Items>(value_);
}

std::int64_t Variant::rawSigned() const {
    const auto* v = std::get_if<std::int64_t>(&value_);
    return v ? *v : 0;
}

std::uint64_t Variant::rawUnsigned() const {
    const auto* v = std::get_if<std::uint64_t>(&value_);
    return v ? *v : 0;
}

double Variant::rawFloat() const {
    const auto* v = std::get_if<double>(&value_);
    return v ? *v : 0;
}

const std::string& Variant::rawText() const {
    static const std::string none;
    const auto* v = std::get_if<std::string>(&value_);
    return v ? *v : none;
}

Variant VarArrayOf(std::initializer_list<Variant> items) {
    return Variant::array(std::vector<Variant>(items));
}

Variant VarArrayOf(std::vector<Variant> items) {
    return Variant::array(std::move(items));
}

long long VarArrayLowBound(const Variant& v) {
    v.items();
    return 0;
}

long long VarArrayHighBound(const Variant& v) {
    return static_cast<long long>(v.items().size()) - 1;
}

} // namespace rtl
