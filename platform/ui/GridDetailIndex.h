// A detail level's rows by the values of its detail key fields, so that a master row finds its
// detail rows without a pass over the detail dataset each time.
#pragma once

#include "platform/rtl/Variant.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

class GridDataController;

class GridDetailIndex {
public:
    // Key field names are separated by ';' as the framework writes them.
    static std::vector<std::string> splitKeyNames(const std::string& names);

    // One pass over `data`'s rows reading `keyFields`; rows keep the dataset's order. A row with a
    // null key belongs to no master.
    void build(const GridDataController& data, const std::vector<std::string>& keyFields);
    // The rows whose key equals `key` (one value per key field); empty for none.
    const std::vector<int>& rowsOf(const std::vector<rtl::Variant>& key) const;
    bool valid() const { return valid_; }
    void invalidate() {
        valid_ = false;
        rows_.clear();
    }

private:
    struct KeyHash {
        std::size_t operator()(const std::vector<rtl::Variant>& key) const;
    };
    struct KeyEqual {
        bool operator()(const std::vector<rtl::Variant>& a, const std::vector<rtl::Variant>& b) const;
    };

    std::unordered_map<std::vector<rtl::Variant>, std::vector<int>, KeyHash, KeyEqual> rows_;
    bool valid_ = false;
};

} // namespace ui
