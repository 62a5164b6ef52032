// The field list of a dataset (in field order, found by name without regard to case) and the field
// definitions that in-memory datasets are made from.
#pragma once

#include "platform/data/DataTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {

class TField;
class TDataSet;

class TFields {
public:
    explicit TFields(const TDataSet& owner);

    int Count() const { return static_cast<int>(fields_.size()); }
    TField& operator[](int index) const;
    TField* FindField(std::string_view name) const;
    // Raises "Field 'X' not found" (prefixed by the dataset's name when it has one).
    TField& FieldByName(std::string_view name) const;

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    // Empties the list; the list it held is remembered for set().
    void clear();
    // Makes `fields` the list. When they are the very fields it held before it was last emptied (the
    // same field objects in the same order, as when a dataset opens its statement again), the list
    // takes that stamp back.
    void set(std::vector<TField*> fields);
    // The list held before it was last emptied (its fields may be gone since: the caller knows they
    // live), and taking it back as it was, with its stamp. Nothing to take back once set() came.
    const std::vector<TField*>& last() const { return last_; }
    void restoreLast();
    // Changes whenever the list does, unique among all field lists: what is worked out from a list
    // (which field a parameter reads) holds while its stamp is the same, and again when the same
    // fields come back.
    std::uint64_t stamp() const { return stamp_; }

private:
    struct NameKeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct NameKeyEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    // The first field of the name, spelt in any case.
    TField* findFirst(std::string_view name) const;

    const TDataSet* owner_;
    std::vector<TField*> fields_;
    std::uint64_t stamp_;
    // The fields of the list before it was last emptied, by serial, and its stamp then.
    std::vector<std::uint64_t> lastSerials_;
    std::uint64_t lastStamp_ = 0;
    std::vector<TField*> last_;
    // Long lists find names through an index of the first field of each name, made again when the
    // list's stamp moves (field names never change).
    mutable std::unordered_map<std::string, TField*, NameKeyHash, NameKeyEqual> index_;
    mutable std::uint64_t indexStamp_ = 0;
    // Fields found lately, by a few bytes of the name asked: a name finds its field again at the cost
    // of comparing them, while the list's stamp stays. Each set holds the two names last found there,
    // the latest first, so that two names a window reads in turn do not push each other out.
    struct Recent {
        TField* field = nullptr;
        std::uint64_t stamp = 0;
    };
    static constexpr std::size_t kRecentSets = 32;
    struct alignas(32) RecentSet {
        Recent way[2];
    };
    mutable std::array<RecentSet, kRecentSets> recent_{};
};

struct TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;
    bool Required = false;
    int Precision = 0;
};

class TFieldDefs {
public:
    void Add(std::string name, TFieldType type, int size = 0, bool required = false);
    void Clear() {
        defs_.clear();
        ++version_;
    }
    int Count() const { return static_cast<int>(defs_.size()); }
    const TFieldDef& operator[](int index) const { return defs_.at(static_cast<std::size_t>(index)); }
    const TFieldDef* Find(std::string_view name) const;
    int IndexOf(std::string_view name) const;

    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }
    const std::vector<TFieldDef>& items() const { return defs_; }
    // Moves with every change of the definitions.
    std::uint64_t version() const { return version_; }

private:
    std::vector<TFieldDef> defs_;
    std::uint64_t version_ = 0;
};

} // namespace data
