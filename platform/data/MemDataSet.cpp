// The in-memory dataset's columns, from its field definitions.
#include "platform/data/MemDataSet.h"

namespace data {

namespace {

db::ColumnType columnTypeOf(TFieldType type) {
    if (isIntegerType(type) || type == ftBoolean) return db::ColumnType::Integer;
    if (isFloatType(type)) return db::ColumnType::Number;
    if (isDateTimeType(type)) return db::ColumnType::Date;
    if (type == ftMemo) return db::ColumnType::Clob;
    if (type == ftBlob || type == ftGraphic) return db::ColumnType::Blob;
    return db::ColumnType::Text;
}

} // namespace

void TMemDataSet::internalOpen(OpenResult& result) {
    if (FieldDefs().Count() == 0)
        for (const auto& field : declaredFields())
            if (field->Kind() == fkData)
                FieldDefs().Add(field->FieldName(), field->DataType(), field->Size(), field->Required());
    if (FieldDefs().Count() == 0) databaseError("Missing data provider or data packet");
    for (const TFieldDef& def : FieldDefs()) {
        db::ColumnInfo column;
        column.name = def.Name;
        column.declaredType = std::string(fieldTypeName(def.DataType));
        column.type = columnTypeOf(def.DataType);
        column.size = def.Size;
        column.scale = def.DataType == ftBCD ? def.Size : 0;
        column.precision = def.Precision;
        result.columns.push_back(std::move(column));
    }
}

TFieldType TMemDataSet::fieldTypeOf(const db::ColumnInfo& column) const {
    const TFieldDef* def = FieldDefs().Find(column.name);
    return def ? def->DataType : ftString;
}

void TMemDataSet::initField(TField& field, const db::ColumnInfo& column) const {
    TDataSet::initField(field, column);
    if (const TFieldDef* def = FieldDefs().Find(column.name)) {
        field.setSize(def->Size);
        field.setRequired(def->Required);
    }
}

} // namespace data
