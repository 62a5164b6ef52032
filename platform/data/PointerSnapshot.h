// A copy of a list of pointers taken before calling each of them, so that the calls may change the list:
// small lists (the usual case) are copied onto the stack, larger ones onto the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace data {

template <class T, std::size_t Inline = 32> class PointerSnapshot {
public:
    explicit PointerSnapshot(const std::vector<T*>& from) : size_(from.size()) {
        if (size_ > Inline)
            heap_.assign(from.begin(), from.end());
        else
            std::copy(from.begin(), from.end(), inline_.begin());
    }
    PointerSnapshot(const PointerSnapshot&) = delete;
    PointerSnapshot& operator=(const PointerSnapshot&) = delete;

    T* const* begin() const { return size_ > Inline ? heap_.data() : inline_.data(); }
    T* const* end() const { return begin() + size_; }

private:
    std::size_t size_;
    std::array<T*, Inline> inline_;
    std::vector<T*> heap_;
};

} // namespace data
