// A picture holder: the image bytes as stored (BMP, JPEG, PNG...), never decoded here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct TPicture {
    std::vector<std::uint8_t> data;

    bool empty() const { return data.empty(); }
    void clear() { data.clear(); }
    void loadFromBytes(std::vector<std::uint8_t> bytes) { data = std::move(bytes); }
    // "picture 1234 bytes" or "no picture", for descriptions.
    std::string describe() const {
        return empty() ? "no picture" : "picture " + std::to_string(data.size()) + " bytes";
    }
};

} // namespace ui
