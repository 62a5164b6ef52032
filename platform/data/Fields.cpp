// The field list and the field definitions.
#include "platform/data/Fields.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Names.h"

#include <atomic>

namespace data {

std::uint64_t newStamp() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

TFields::TFields(const TDataSet& owner) : owner_(&owner), stamp_(newStamp()) {}

void TFields::clear() {
    // A list restored as it was last (same stamp) has its serials noted already.
    if (!fields_.empty() && stamp_ != lastStamp_) {
        lastSerials_.clear();
        for (const TField* field : fields_)
            lastSerials_.push_back(field->serial());
        lastStamp_ = stamp_;
    }
    if (!fields_.empty()) last_ = std::move(fields_);
    fields_.clear();
    stamp_ = newStamp();
}

void TFields::restoreLast() {
    fields_ = std::move(last_);
    last_.clear();
    stamp_ = lastStamp_;
}

void TFields::set(std::vector<TField*> fields) {
    last_.clear();
    bool same = !fields.empty() && fields.size() == lastSerials_.size();
    for (std::size_t i = 0; same && i < fields.size(); ++i)
        same = fields[i]->serial() == lastSerials_[i];
    fields_ = std::move(fields);
    stamp_ = same ? lastStamp_ : newStamp();
}

TField& TFields::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw rtl::Error("List index out of bounds (" + std::to_string(index) + ")");
    return *fields_[static_cast<std::size_t>(index)];
}

std::size_t TFields::NameKeyHash::operator()(std::string_view name) const {
    return nameHash(name);
}

bool TFields::NameKeyEqual::operator()(std::string_view a, std::string_view b) const {
    return sameName(a, b);
}

TField* TFields::FindField(std::string_view name) const {
    if (name.empty()) return findFirst(name);
    // The set: the name's length and its first, middle and last bytes, mixed.
    std::uint32_t key = static_cast<std::uint32_t>(name.size()) << 24 ^
                        static_cast<std::uint32_t>(static_cast<unsigned char>(name.front())) << 16 ^
                        static_cast<std::uint32_t>(static_cast<unsigned char>(name[name.size() / 2])) << 8 ^
                        static_cast<unsigned char>(name.back());
    RecentSet& set = recent_[(key * 0x9E3779B1u) >> 27];
    static_assert(kRecentSets == 32, "the set is the mix's top five bits");
    // Names are matched without regard to case: a name spelt in another case finds its field too.
    const auto holds = [&](const Recent& recent) {
        return recent.stamp == stamp_ &&
               (recent.field->FieldName() == name || sameName(recent.field->FieldName(), name));
    };
    if (holds(set.way[0])) return set.way[0].field;
    if (holds(set.way[1])) {
        std::swap(set.way[0], set.way[1]);
        return set.way[0].field;
    }
    TField* found = findFirst(name);
    if (found != nullptr) {
        set.way[1] = set.way[0];
        set.way[0] = {found, stamp_};
    }
    return found;
}

TField* TFields::findFirst(std::string_view name) const {
    constexpr std::size_t kIndexedFrom = 12;
    if (fields_.size() < kIndexedFrom) {
        for (TField* field : fields_)
            if (sameName(field->FieldName(), name)) return field;
        return nullptr;
    }
    if (indexStamp_ != stamp_) {
        index_.clear();
        index_.reserve(fields_.size());
        for (TField* field : fields_)
            index_.emplace(field->FieldName(), field);
        indexStamp_ = stamp_;
    }
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : found->second;
}

TField& TFields::FieldByName(std::string_view name) const {
    TField* field = FindField(name);
    if (!field) owner_->databaseError("Field '" + std::string(name) + "' not found");
    return *field;
}

void TFieldDefs::Add(std::string name, TFieldType type, int size, bool required) {
    TFieldDef def;
    def.Name = std::move(name);
    def.DataType = type;
    def.Size = size;
    def.Required = required;
    defs_.push_back(std::move(def));
    ++version_;
}

const TFieldDef* TFieldDefs::Find(std::string_view name) const {
    int index = IndexOf(name);
    return index < 0 ? nullptr : &defs_[static_cast<std::size_t>(index)];
}

int TFieldDefs::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < defs_.size(); ++i)
        if (sameName(defs_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

} // namespace data
