// Detail rows indexed by their key values.
#include "platform/ui/GridDetailIndex.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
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
    std::vector<rtl::Variant> key(fields.size());
    data.forEachRow([&](int row) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i]->IsNull()) return;
            key[i] = fields[i]->Value();
        }
        rows_[key].push_back(row);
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
