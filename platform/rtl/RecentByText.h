// The values last made from a few texts, each kept beside its text so that the same text gives it
// again without making it anew. The oldest gives way to a new text. One per thread.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

template <class Value, std::size_t Kept> class RecentByText {
public:
    // The value of `text`, made with make(text) when it is not among those kept. A value given
    // serves until Kept other texts are asked for.
    template <class Make> const Value& get(std::string_view text, Make&& make) {
        for (std::size_t i = 0; i < used_; ++i)
            if (entries_[i].text == text) return entries_[i].value;
        Value made = make(text);
        Entry& slot = entries_[next_];
        slot.text.assign(text);
        slot.value = std::move(made);
        next_ = (next_ + 1) % Kept;
        if (used_ < Kept) ++used_;
        return slot.value;
    }

private:
    struct Entry {
        std::string text;
        Value value;
    };
    std::array<Entry, Kept> entries_;
    std::size_t used_ = 0;
    std::size_t next_ = 0;
};

} // namespace rtl
