// Writing a change through the update object's statements.
#include "platform/data/UpdateSQL.h"

#include "platform/data/Database.h"
#include "platform/data/Names.h"
#include "platform/data/Query.h"
#include "platform/data/SqlText.h"

namespace data {

TUpdateSQL::TUpdateSQL(std::string name) : name_(std::move(name)) {
    TStringList* lists[] = {&modify_, &insert_, &delete_};
    for (int i = 0; i < 3; ++i)
        lists[i]->OnChange = [this, i](TStringList&) { statements_[i].valid = false; };
}

const TUpdateSQL::Statement& TUpdateSQL::statement(TUpdateKind kind) const {
    Statement& s = statements_[static_cast<int>(kind)];
    if (!s.valid) {
        const TStringList& lines = kind == ukModify ? modify_ : kind == ukInsert ? insert_ : delete_;
        s.text = lines.Text();
        s.params = parameterNames(s.text);
        s.onlyComments = isOnlyComments(s.text);
        s.block = isBlock(s.text);
        s.target.reset();
        if (kind != ukInsert && !s.onlyComments && !s.block) {
            try {
                s.target = db::dialect::writeTarget(s.text);
            } catch (const rtl::DatabaseError&) {
                // a text the front end cannot read fails with its own error when it runs
            }
        }
        s.bindings.clear();
        s.fieldsStamp = 0;
        s.valid = true;
    }
    return s;
}

TUpdateSQL::~TUpdateSQL() {
    if (dataSet_ && dataSet_->UpdateObject() == this) dataSet_->setUpdateObject(nullptr);
}

TStringList& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
    case ukModify:
        return modify_;
    case ukInsert:
        return insert_;
    case ukDelete:
        break;
    }
    return delete_;
}

const std::vector<TUpdateSQL::Binding>& TUpdateSQL::bindings(TUpdateKind kind) const {
    statement(kind);
    Statement& bound = statements_[static_cast<int>(kind)];
    const std::uint64_t stamp = dataSet_->Fields().stamp();
    if (bound.fieldsStamp == stamp) return bound.bindings;
    bound.bindings.clear();
    bound.bindings.reserve(bound.params.size());
    for (const std::string& name : bound.params) {
        const std::string_view whole(name);
        const bool old = whole.size() > 4 && sameName(whole.substr(0, 4), "OLD_");
        bound.bindings.push_back(Binding{dataSet_->FindField(old ? whole.substr(4) : whole), old});
    }
    bound.fieldsStamp = stamp;
    return bound.bindings;
}

db::Params TUpdateSQL::SetParams(TUpdateKind kind) const {
    db::Params params;
    if (!dataSet_) return params;
    const Statement& s = statement(kind);
    const std::vector<Binding>& fields = bindings(kind);
    params.reserve(s.params.size());
    for (std::size_t i = 0; i < s.params.size(); ++i) {
        const Binding& binding = fields[i];
        if (!binding.field) throw rtl::DatabaseError("No value for parameter '" + s.params[i] + "'");
        const CellView cell = binding.old ? binding.field->oldCell() : binding.field->cell();
        params.push_back(db::Param{s.params[i], cell.value(), false});
    }
    return params;
}

std::optional<RowCheck> TUpdateSQL::Check(TUpdateKind kind, const db::Params& params) const {
    if (!dataSet_ || kind == ukInsert) return std::nullopt;
    const Statement& s = statement(kind);
    if (!s.target) return std::nullopt;
    const std::vector<Binding>& fields = bindings(kind);
    RowCheck check;
    check.table = s.target->table;
    check.alias = s.target->alias;
    check.where = s.target->where;
    check.wholeRow = s.target->remove;
    for (const std::string& name : parameterNames(check.where))
        for (const db::Param& param : params)
            if (sameName(param.name, name)) {
                check.params.push_back(param);
                break;
            }
    for (const db::dialect::WriteTarget::Column& column : s.target->columns) {
        if (column.param.empty()) continue;
        for (std::size_t i = 0; i < s.params.size(); ++i)
            if (sameName(s.params[i], column.param) && fields[i].field) {
                check.columns.push_back({column.name, fields[i].field, params[i].value});
                break;
            }
    }
    return check;
}

void TUpdateSQL::Apply(TUpdateKind kind) {
    if (!dataSet_) throw rtl::DatabaseError("Update object '" + name_ + "' has no dataset");
    const Statement& s = statement(kind);
    if (s.onlyComments) return;
    db::Params params = SetParams(kind);
    db::Connection& connection = dataSet_->database().connection();
    const std::optional<RowCheck> check = Check(kind, params);
    std::optional<SaveTransaction> transaction;
    if (check) {
        transaction.emplace(connection);
        checkRowUnchanged(connection, *dataSet_, *check);
    }
    db::Result result = connection.execute(s.text, params);
    if (!s.block && result.rowsAffected != 1) throw rtl::DatabaseError("Update failed");
    if (transaction) transaction->commit();
}

} // namespace data
