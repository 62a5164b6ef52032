// Statement parameters: typed values by name (found without regard to case), bound to the engine when
// the statement runs; the list is rebuilt from the statement text, keeping values of names that stay.
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Variant.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class TField;

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
using enum TParamType;

class TParam {
public:
    explicit TParam(std::string name, TFieldType type = ftUnknown, TParamType paramType = ptUnknown);

    const std::string& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    void setDataType(TFieldType type) { dataType_ = type; }
    TParamType ParamType() const { return paramType_; }
    void setParamType(TParamType type) { paramType_ = type; }
    // Set by the code (any setter); a detail query fills only parameters that are not bound.
    bool Bound() const { return bound_; }
    void setBound(bool bound) { bound_ = bound; }

    const rtl::Variant& Value() const { return value_; }
    // Takes the variant's type when the parameter has none yet.
    void setValue(const rtl::Variant& value);
    bool IsNull() const { return value_.isNull() || value_.isEmpty(); }
    void Clear();

    std::string AsString() const;
    void setAsString(const std::string& value);
    int AsInteger() const;
    void setAsInteger(int value);
    void setAsSmallInt(int value);
    void setAsLargeInt(std::int64_t value);
    double AsFloat() const;
    void setAsFloat(double value);
    void setAsCurrency(double value);
    rtl::TDateTime AsDateTime() const;
    void setAsDateTime(rtl::TDateTime value);
    void setAsDate(rtl::TDateTime value);
    bool AsBoolean() const;
    void setAsBoolean(bool value);
    void setAsBlob(const db::Bytes& value);
    void setAsMemo(const std::string& value);

    // Takes the other parameter's type, direction, value and bound flag (not its name).
    void Assign(const TParam& other);

    // The field's type and value (the value may be given, as an update object gives old values).
    void AssignField(const TField& field);
    void AssignFieldValue(const TField& field, const rtl::Variant& value);

    // The engine's value; raises "No value for parameter 'X'" when the parameter was never given one.
    db::Value engineValue() const;
    // Takes back what the statement wrote into an output parameter.
    void takeOutput(const db::Value& value);

private:
    void set(TFieldType type, rtl::Variant value);

    std::string name_;
    TFieldType dataType_;
    TParamType paramType_;
    rtl::Variant value_;
    bool bound_ = false;
};

class TParams {
public:
    int Count() const { return static_cast<int>(params_.size()); }
    TParam& operator[](int index) const;
    TParam& Items(int index) const { return (*this)[index]; }
    TParam* FindParam(std::string_view name) const;
    // Raises "Parameter 'X' not found".
    TParam& ParamByName(std::string_view name) const;
    TParam& CreateParam(TFieldType type, std::string name, TParamType paramType = ptInput);
    void Clear() { params_.clear(); }

    // The parameters of a new statement text: one per name, the value and type of a name that was
    // there before kept.
    void rebuild(const std::vector<std::string>& names);

    // Every parameter as the engine binds it, into `out`, whose entries serve again (a name is copied
    // only where it differs); output parameters are written back by takeOutputs.
    void engineParams(db::Params& out) const;
    void takeOutputs(const db::Params& params);

    auto begin() const { return params_.begin(); }
    auto end() const { return params_.end(); }

private:
    std::vector<std::unique_ptr<TParam>> params_;
};

} // namespace data
