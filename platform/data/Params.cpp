// Parameters and the parameter list.
#include "platform/data/Params.h"

#include "platform/data/Field.h"
#include "platform/data/FieldValues.h"
#include "platform/data/Names.h"
#include "platform/rtl/Error.h"

namespace data {

// Holds typed statement parameters and carries their values to the engine and back. The typed
// setters end in set, which changes type, value and bound flag together, while the typed getters
// turn a null or empty value into a zero, false or an empty string. For an execution engineParams
// converts the list through engineValue, and takeOutputs then hands written values to takeOutput
// by name. The list owns its parameters on the heap, so a reference survives added parameters but
// not a rebuild or Clear.
TParam::TParam(std::string name, TFieldType type, TParamType paramType)
    : name_(std::move(name)), dataType_(type), paramType_(paramType) {}

void TParam::set(TFieldType type, rtl::Variant value) {
    dataType_ = type;
    // A direction already chosen stays; only an undecided parameter becomes an input.
    if (paramType_ == ptUnknown) paramType_ = ptInput;
    value_ = std::move(value);
    // A null still counts as bound, so a master's field will not replace it; only an empty variant
    // leaves the parameter unbound.
    bound_ = !value_.isEmpty();
}

void TParam::Assign(const TParam& other) {
    dataType_ = other.dataType_;
    paramType_ = other.paramType_;
    value_ = other.value_;
    bound_ = other.bound_;
}

void TParam::setValue(const rtl::Variant& value) {
    set(dataType_ == ftUnknown ? fieldTypeOfVariant(value) : dataType_, value);
}

void TParam::Clear() {
    // Type, direction and bound flag stay, so a bound parameter is not refilled from the master
    // after this.
    value_ = rtl::Null();
}

std::string TParam::AsString() const {
    return IsNull() ? std::string() : value_.asString();
}

void TParam::setAsString(const std::string& value) {
    set(ftString, rtl::Variant(value));
}

int TParam::AsInteger() const {
    return IsNull() ? 0 : value_.asInteger();
}

void TParam::setAsInteger(int value) {
    set(ftInteger, rtl::Variant(value));
}

void TParam::setAsSmallInt(int value) {
    set(ftSmallint, rtl::Variant(static_cast<short>(value)));
}

void TParam::setAsLargeInt(std::int64_t value) {
    set(ftLargeint, rtl::Variant(static_cast<long long>(value)));
}

double TParam::AsFloat() const {
    return IsNull() ? 0 : value_.asDouble();
}

void TParam::setAsFloat(double value) {
    set(ftFloat, rtl::Variant(value));
}

void TParam::setAsCurrency(double value) {
    set(ftCurrency, rtl::Variant(rtl::Currency::fromDouble(value)));
}

rtl::TDateTime TParam::AsDateTime() const {
    return IsNull() ? 0 : value_.asDateTime();
}

void TParam::setAsDateTime(rtl::TDateTime value) {
    set(ftDateTime, rtl::VarFromDateTime(value));
}

void TParam::setAsDate(rtl::TDateTime value) {
    set(ftDate, rtl::VarFromDateTime(rtl::datePart(value)));
}

bool TParam::AsBoolean() const {
    return !IsNull() && value_.asBoolean();
}

void TParam::setAsBoolean(bool value) {
    set(ftBoolean, rtl::Variant(value));
}

void TParam::setAsBlob(const db::Bytes& value) {
    set(ftBlob, rtl::Variant(std::string(value.begin(), value.end())));
}

void TParam::setAsMemo(const std::string& value) {
    set(ftMemo, rtl::Variant(value));
}

void TParam::AssignField(const TField& field) {
    AssignFieldValue(field, field.Value());
}

void TParam::AssignFieldValue(const TField& field, const rtl::Variant& value) {
    // Going through set marks the parameter bound, which is why a detail query resets the flag
    // after filling it from the master.
    TFieldType type = field.DataType();
    set(type == ftFixedChar ? ftString : type, value);
}

db::Value TParam::engineValue() const {
    // Both must hold to raise: a typed parameter without a value goes on to the conversion, and so
    // does an untyped one set to null.
    if (dataType_ == ftUnknown && value_.isEmpty())
        throw rtl::DatabaseError("No value for parameter '" + name_ + "'");
    try {
        return variantToCell(dataType_, value_);
    } catch (const rtl::VariantError& e) {
        // The conversion error does not say which parameter failed, so it is raised again with the
        // name added.
        throw rtl::DatabaseError(std::string(e.what()) + " for parameter '" + name_ + "'");
    }
}

void TParam::takeOutput(const db::Value& value) {
    TFieldType type = dataType_;
    // An untyped parameter is first read as text, and that result stands for kinds other than the
    // two below.
    value_ = value.isNull() ? rtl::Null() : cellToVariant(type == ftUnknown ? ftString : type, value);
    // With no type, an integer 42 becomes a 64-bit integer variant, not text. dataType_ stays
    // unknown, so the next output is judged afresh.
    if (type == ftUnknown && !value.isNull()) {
        switch (value.kind()) {
        case db::Value::Kind::Integer:
            value_ = rtl::Variant(static_cast<long long>(value.asInteger()));
            break;
        case db::Value::Kind::Real:
            value_ = rtl::Variant(value.asReal());
            break;
        default:
            break;
        }
    }
}

TParam& TParams::operator[](int index) const {
    // Checked before the cast, since a negative index would become a huge unsigned one.
    if (index < 0 || index >= Count())
        throw rtl::Error("List index out of bounds (" + std::to_string(index) + ")");
    return *params_[static_cast<std::size_t>(index)];
}

TParam* TParams::FindParam(std::string_view name) const {
    // The first match wins; CreateParam does not look for duplicates.
    for (const auto& param : params_)
        if (sameName(param->Name(), name)) return param.get();
    return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const {
    TParam* param = FindParam(name);
    if (!param) throw rtl::DatabaseError("Parameter '" + std::string(name) + "' not found");
    return *param;
}

TParam& TParams::CreateParam(TFieldType type, std::string name, TParamType paramType) {
    params_.push_back(std::make_unique<TParam>(std::move(name), type, paramType));
    return *params_.back();
}

void TParams::rebuild(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<TParam>> rebuilt;
    rebuilt.reserve(names.size());
    for (const std::string& name : names) {
        auto param = std::make_unique<TParam>(name);
        // Reads the old list, which must stay whole until the loop ends. With B and C before and A
        // and B now, A starts untyped and unbound, B keeps its state and C is dropped.
        if (TParam* old = FindParam(name)) param->Assign(*old);
        rebuilt.push_back(std::move(param));
    }
    params_ = std::move(rebuilt);
}

void TParams::engineParams(db::Params& out) const {
    out.resize(params_.size());
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const TParam& param = *params_[i];
        db::Param& bound = out[i];
        if (bound.name != param.Name()) bound.name = param.Name();
        // A pure output without a value skips engineValue, which would raise if the parameter had
        // no type either.
        bound.value = param.ParamType() == ptOutput && param.IsNull() ? db::Value() : param.engineValue();
        bound.output = param.ParamType() == ptOutput || param.ParamType() == ptInputOutput ||
                       param.ParamType() == ptResult;
    }
}

void TParams::takeOutputs(const db::Params& params) {
    for (const db::Param& p : params)
        if (p.output)
            if (TParam* param = FindParam(p.name)) param->takeOutput(p.value);
}

} // namespace data
