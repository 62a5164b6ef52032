// Names and classes of the dataset layer's enumerations.
#include "platform/data/DataTypes.h"

namespace data {

std::string_view fieldClassName(TFieldType type) {
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
        return "TStringField";
    case TFieldType::ftShortint:
        return "TShortintField";
    case TFieldType::ftSmallint:
        return "TSmallintField";
    case TFieldType::ftInteger:
        return "TIntegerField";
    case TFieldType::ftWord:
        return "TWordField";
    case TFieldType::ftLargeint:
        return "TLargeintField";
    case TFieldType::ftBoolean:
        return "TBooleanField";
    case TFieldType::ftFloat:
        return "TFloatField";
    case TFieldType::ftCurrency:
        return "TCurrencyField";
    case TFieldType::ftBCD:
        return "TBCDField";
    case TFieldType::ftFMTBcd:
        return "TFMTBCDField";
    case TFieldType::ftDate:
        return "TDateField";
    case TFieldType::ftTime:
        return "TTimeField";
    case TFieldType::ftDateTime:
        return "TDateTimeField";
    case TFieldType::ftTimeStamp:
        return "TSQLTimeStampField";
    case TFieldType::ftMemo:
        return "TMemoField";
    case TFieldType::ftBlob:
        return "TBlobField";
    case TFieldType::ftGraphic:
        return "TGraphicField";
    case TFieldType::ftUnknown:
        break;
    }
    return "TField";
}

std::string_view fieldTypeName(TFieldType type) {
    switch (type) {
    case TFieldType::ftString:
        return "String";
    case TFieldType::ftFixedChar:
        return "FixedChar";
    case TFieldType::ftShortint:
        return "Shortint";
    case TFieldType::ftSmallint:
        return "Smallint";
    case TFieldType::ftInteger:
        return "Integer";
    case TFieldType::ftWord:
        return "Word";
    case TFieldType::ftLargeint:
        return "Largeint";
    case TFieldType::ftBoolean:
        return "Boolean";
    case TFieldType::ftFloat:
        return "Float";
    case TFieldType::ftCurrency:
        return "Currency";
    case TFieldType::ftBCD:
        return "BCD";
    case TFieldType::ftFMTBcd:
        return "FMTBcd";
    case TFieldType::ftDate:
        return "Date";
    case TFieldType::ftTime:
        return "Time";
    case TFieldType::ftDateTime:
        return "DateTime";
    case TFieldType::ftTimeStamp:
        return "TimeStamp";
    case TFieldType::ftMemo:
        return "Memo";
    case TFieldType::ftBlob:
        return "Blob";
    case TFieldType::ftGraphic:
        return "Graphic";
    case TFieldType::ftUnknown:
        break;
    }
    return "Unknown";
}

bool isIntegerType(TFieldType type) {
    switch (type) {
    case TFieldType::ftShortint:
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftLargeint:
        return true;
    default:
        return false;
    }
}

bool isFloatType(TFieldType type) {
    switch (type) {
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        return true;
    default:
        return false;
    }
}

bool isNumericType(TFieldType type) {
    return isIntegerType(type) || isFloatType(type);
}

bool isDateTimeType(TFieldType type) {
    switch (type) {
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return true;
    default:
        return false;
    }
}

bool isTextType(TFieldType type) {
    return type == TFieldType::ftString || type == TFieldType::ftFixedChar || type == TFieldType::ftMemo;
}

bool isBlobType(TFieldType type) {
    return type == TFieldType::ftMemo || type == TFieldType::ftBlob || type == TFieldType::ftGraphic;
}

std::string_view stateName(TDataSetState state) {
    switch (state) {
    case TDataSetState::dsInactive:
        return "dsInactive";
    case TDataSetState::dsBrowse:
        return "dsBrowse";
    case TDataSetState::dsEdit:
        return "dsEdit";
    case TDataSetState::dsInsert:
        return "dsInsert";
    case TDataSetState::dsCalcFields:
        return "dsCalcFields";
    case TDataSetState::dsFilter:
        return "dsFilter";
    case TDataSetState::dsNewValue:
        return "dsNewValue";
    case TDataSetState::dsOldValue:
        return "dsOldValue";
    }
    return "";
}

std::string_view updateKindName(TUpdateKind kind) {
    switch (kind) {
    case TUpdateKind::ukModify:
        return "Modify";
    case TUpdateKind::ukInsert:
        return "Insert";
    case TUpdateKind::ukDelete:
        return "Delete";
    }
    return "";
}

} // namespace data
