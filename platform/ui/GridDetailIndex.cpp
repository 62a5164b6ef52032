// Detail rows indexed by their key values.
#include "platform/ui/GridDetailIndex.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldValues.h"
#include "platform/ui/DBGridData.h"

#include <functional>

namespace ui {

namespace {

// Keys match as the database matches them: texts by their bytes, numbers and dates by value.
std::size_t gridKeyPartHash(const rtl::Variant& v) {
    if (v.isText()) return std::hash<std::string>()(v.rawText());
    return std::hash<double>()(v.asDouble());
}

bool gridKeyPartEqual(const rtl::Variant& a, const rtl::Variant& b) {
    if (a.isText() != b.isText()) return a.asString() == b.asString();
    return a.isText() ? a.rawText() == b.rawText() : a.asDouble() == b.asDouble();
}

} // namespace

std::vector<std::string> GridDetailIndex::splitKeyNames(const std::string& names) {
    std::vector<std::string> out;
    std::string part;
    for (char c : names + ";") {
        if (c != ';') {
            if (c != ' ') part += c;
            continue;
        }
        if (!part.empty()) out.push_back(part);
        part.clear();
    }
    return out;
}

std::size_t GridDetailIndex::KeyHash::operator()(const std::vector<rtl::Variant>& key) const {
    std::size_t hash = key.size();
    for (const rtl::Variant& part : key)
        hash = hash * 31 + gridKeyPartHash(part);
    return hash;
}

bool GridDetailIndex::KeyEqual::operator()(const std::vector<rtl::Variant>& a,
                                           const std::vector<rtl::Variant>& b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!gridKeyPartEqual(a[i], b[i])) return false;
    return true;
}

void GridDetailIndex::build(const GridDataController& data, const std::vector<std::string>& keyFields) {
    rows_.clear();
    valid_ = true;
    data::TDataSet* ds = data.dataSet();
    if (ds == nullptr || keyFields.empty()) return;
    std::vector<const data::TField*> fields;
    for (const std::string& name : keyFields)
        fields.push_back(&ds->FieldByName(name)); // an unknown key field is the form's mistake: it raises
    // Detail rows mostly come in runs of one master's key: a row with the previous row's key joins
    // its list without a lookup.
    std::vector<rtl::Variant> key(fields.size());
    std::vector<int>* run = nullptr;
    data.forEachRow([&](int row) {
        bool sameKey = run != nullptr;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const data::CellView cell = fields[i]->cell();
            if (cell.isNull()) {
                run = nullptr; // `key` may hold part of this row's key now
                return;
            }
            rtl::Variant part = data::cellToVariant(fields[i]->DataType(), cell);
            if (sameKey && gridKeyPartEqual(part, key[i])) continue;
            sameKey = false;
            key[i] = std::move(part);
        }
        if (!sameKey) run = &rows_[key];
        run->push_back(row);
    });
}

const std::vector<int>& GridDetailIndex::rowsOf(const std::vector<rtl::Variant>& key) const {
    static const std::vector<int> none;
    for (const rtl::Variant& part : key)
        if (part.isNull() || part.isEmpty()) return none;
    auto found = rows_.find(key);
    return found == rows_.end() ? none : found->second;
}

} // namespace ui
