// Finding rows by field values: Locate (moves the cursor) and Lookup (reads a row without moving).
#include "platform/data/DataSet.h"
#include "platform/data/FieldValues.h"
#include "platform/data/Names.h"
#include "platform/rtl/Utf8.h"

namespace data {

namespace {

std::vector<std::string> splitFieldNames(std::string_view names) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string_view::npos) end = names.size();
        std::string name = rtl::utf8::trim(names.substr(start, end - start));
        if (!name.empty()) out.push_back(std::move(name));
        start = end + 1;
    }
    return out;
}

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

char foldAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares a stored text with the upper-cased key, case ignored.
bool foldedMatches(std::string_view stored, const std::string& key, bool partial) {
    if (isAscii(stored)) {
        if (partial ? stored.size() < key.size() : stored.size() != key.size()) return false;
        for (std::size_t i = 0; i < key.size(); ++i)
            if (foldAscii(stored[i]) != key[i]) return false;
        return true;
    }
    std::string upper = rtl::utf8::upper(stored);
    return partial ? upper.compare(0, key.size(), key) == 0 && upper.size() >= key.size() : upper == key;
}

// Compares a stored text with the key (already upper-cased when case is ignored); the exact
// comparison stays inline, as it runs once per row.
inline bool textMatches(std::string_view stored, const std::string& key, TLocateOptions options) {
    const bool partial = options.contains(loPartialKey);
    if (options.contains(loCaseInsensitive)) return foldedMatches(stored, key, partial);
    return partial ? stored.size() >= key.size() && stored.compare(0, key.size(), key) == 0 : stored == key;
}

inline bool cellMatches(TFieldType type, const CellView& stored, const db::Value& key,
                        const std::string& keyText, TLocateOptions options) {
    if (stored.kind() == db::Value::Kind::Text && type != ftBlob && type != ftGraphic && !key.isNull())
        return textMatches(stored.textView(), keyText, options);
    if (key.isNull()) return stored.isNull();
    if (stored.isNull()) return false;
    if (isTextType(type))
        return stored.kind() == db::Value::Kind::Text ? textMatches(stored.textView(), keyText, options)
                                                      : textMatches(stored.asText(), keyText, options);
    if (isBlobType(type)) return stored == CellView(key);
    if (isIntegerType(type) && stored.kind() == db::Value::Kind::Integer &&
        key.kind() == db::Value::Kind::Integer)
        return stored.asInteger() == key.asInteger();
    return stored.asReal() == key.asReal();
}

} // namespace

void TDataSet::prepareKeys(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues,
                           std::vector<TField*>& fields, std::vector<db::Value>& keys,
                           std::vector<std::string>& texts) const {
    for (const std::string& name : splitFieldNames(keyFields))
        fields.push_back(&FieldByName(name));
    if (fields.size() != keyValues.size())
        databaseError("Locate needs one value for each of the fields '" + std::string(keyFields) + "'");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        TFieldType type = fields[i]->DataType();
        db::Value key;
        try {
            key = variantToCell(type, keyValues[i]);
        } catch (const rtl::VariantError& e) {
            throw rtl::DatabaseError(std::string(e.what()) + " for field '" + fields[i]->DisplayName() + "'");
        }
        std::string text = isTextType(type) && !key.isNull() ? key.asText() : std::string();
        keys.push_back(std::move(key));
        texts.push_back(std::move(text));
    }
}

bool TDataSet::findRecord(const std::vector<TField*>& fields, const std::vector<db::Value>& keys,
                          const std::vector<std::string>& texts, TLocateOptions options, std::size_t& found) {
    struct Key {
        std::size_t slot;
        TFieldType type;
        const db::Value* value;
        std::string text; // upper-cased when case is ignored
    };
    std::vector<Key> plan;
    bool calculated = false;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        std::string text = options.contains(loCaseInsensitive) ? rtl::utf8::upper(texts[k]) : texts[k];
        plan.push_back(
            Key{static_cast<std::size_t>(fields[k]->slot()), fields[k]->DataType(), &keys[k], text});
        calculated = calculated || fields[k]->Kind() == fkCalculated;
    }
    bool plain = !filtered_ || (!filterExpr_ && !OnFilterRecord);
    for (std::size_t i = 0; i < store_.size(); ++i) {
        const Record& record = store_[i];
        if (record.deleted()) continue;
        std::optional<RecordScope> scope;
        if (calculated) scope.emplace(*this, i);
        bool match = true;
        for (const Key& key : plan) {
            if (!cellMatches(key.type, store_.cell(i, key.slot), *key.value, key.text, options)) {
                match = false;
                break;
            }
        }
        scope.reset();
        if (match && (plain || accepts(i))) {
            found = i;
            return true;
        }
    }
    return false;
}

bool TDataSet::Locate(std::string_view keyFields, const rtl::Variant& keyValue, TLocateOptions options) {
    if (keyValue.isArray()) return Locate(keyFields, keyValue.items(), options);
    return Locate(keyFields, std::vector<rtl::Variant>{keyValue}, options);
}

bool TDataSet::Locate(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues,
                      TLocateOptions options) {
    checkActive();
    if (BeforeScroll) BeforeScroll(*this);
    CheckBrowseMode();
    std::vector<TField*> fields;
    std::vector<db::Value> keys;
    std::vector<std::string> texts;
    prepareKeys(keyFields, keyValues, fields, keys, texts);
    std::size_t found = 0;
    if (!findRecord(fields, keys, texts, options, found)) return false;
    // Found where it stands: the record shows as it was unless calculated fields are made anew.
    const bool stays = found == current_ && !bof_ && !eof_ && !hasCalcFields_;
    current_ = found;
    bof_ = eof_ = false;
    calculateCurrent();
    sendSameValues(deDataSetChange, stays);
    if (AfterScroll) AfterScroll(*this);
    return true;
}

rtl::Variant TDataSet::Lookup(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues,
                              std::string_view resultField) {
    checkActive();
    CheckBrowseMode();
    std::vector<TField*> fields;
    std::vector<db::Value> keys;
    std::vector<std::string> texts;
    prepareKeys(keyFields, keyValues, fields, keys, texts);
    TField& result = FieldByName(rtl::utf8::trim(resultField));
    std::size_t found = 0;
    if (!findRecord(fields, keys, texts, {}, found)) return rtl::Null();
    RecordScope scope(*this, found);
    return result.Value();
}

} // namespace data
