// Generating the purchase connection's update statements from field flags.
#include "platform/data/UpdateFlags.h"

#include "platform/data/DataSet.h"
#include "platform/data/Names.h"
#include "platform/data/RowCheck.h"

namespace data {

namespace {

std::string columnName(const TField& field) {
    if (!isIdentifier(field.FieldName()))
        throw rtl::DatabaseError("Field '" + field.FieldName() +
                                 "' cannot be written: its name is not a column name");
    return field.FieldName();
}

void whereClause(const TDataSet& dataSet, GeneratedUpdate& out) {
    bool keys = false;
    for (const TField* field : dataSet.Fields())
        keys = keys || (field->Kind() == fkData && field->ProviderFlags().contains(pfInKey));
    std::string where;
    int n = 0;
    out.whereFrom = out.params.size();
    for (const TField* field : dataSet.Fields()) {
        if (field->Kind() != fkData || isBlobType(field->DataType())) continue;
        if (!field->ProviderFlags().contains(keys ? pfInKey : pfInWhere)) continue;
        where += where.empty() ? " WHERE " : " AND ";
        const CellView old = field->oldCell();
        if (old.isNull()) {
            where += columnName(*field) + " IS NULL";
        } else {
            std::string param = "OLD_" + std::to_string(++n);
            where += columnName(*field) + " = :" + param;
            out.params.push_back(db::Param{param, old.value(), false});
        }
    }
    if (where.empty()) throw rtl::DatabaseError("No key fields to find the row to write");
    out.sql += where;
    out.where = where.substr(7); // without " WHERE "
}

} // namespace

GeneratedUpdate generateUpdate(const TDataSet& dataSet, const std::string& table, TUpdateKind kind) {
    if (!isIdentifier(table, true)) throw rtl::DatabaseError("'" + table + "' is not a table name");
    GeneratedUpdate out;
    std::vector<const TField*> written;
    for (const TField* field : dataSet.Fields())
        if (field->Kind() == fkData && field->ProviderFlags().contains(pfInUpdate)) written.push_back(field);
    int n = 0;
    switch (kind) {
    case ukInsert: {
        std::vector<const TField*> given;
        for (const TField* field : written)
            if (!field->cell().isNull()) given.push_back(field);
        if (given.empty()) given = written;
        if (given.empty()) throw rtl::DatabaseError("No fields to write into " + table);
        std::string columns, values;
        for (const TField* field : given) {
            std::string param = "NEW_" + std::to_string(++n);
            columns += (columns.empty() ? "" : ", ") + columnName(*field);
            values += (values.empty() ? ":" : ", :") + param;
            out.params.push_back(db::Param{param, field->cell().value(), false});
        }
        out.sql = "INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")";
        return out;
    }
    case ukModify: {
        std::string sets;
        for (const TField* field : written) {
            if (sameStoredValue(field->cell(), field->oldCell())) continue;
            std::string param = "NEW_" + std::to_string(++n);
            sets += (sets.empty() ? "" : ", ") + columnName(*field) + " = :" + param;
            out.params.push_back(db::Param{param, field->cell().value(), false});
            out.written.push_back(field);
        }
        if (sets.empty()) return {};
        out.sql = "UPDATE " + table + " SET " + sets;
        whereClause(dataSet, out);
        return out;
    }
    case ukDelete:
        out.sql = "DELETE FROM " + table;
        whereClause(dataSet, out);
        return out;
    }
    return out;
}

void setKeyFields(TDataSet& dataSet, const std::vector<std::string>& keys) {
    for (TField* field : dataSet.Fields()) {
        bool key = false;
        for (const std::string& name : keys)
            key = key || field->FieldName() == name;
        TProviderFlags flags = field->ProviderFlags();
        if (key)
            flags = TProviderFlags{pfInUpdate, pfInWhere, pfInKey};
        else
            flags.remove(pfInWhere);
        field->setProviderFlags(flags);
    }
}

void setFieldFlags(TDataSet& dataSet, const std::vector<std::string>& fields, TProviderFlags flags) {
    for (const std::string& name : fields) {
        TField& field = dataSet.FieldByName(name);
        field.setProviderFlags(flags);
        field.setRequired(false);
    }
}

} // namespace data
