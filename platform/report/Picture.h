// An image as stored (PNG, BMP or JPEG bytes); decoded only when a page is drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace report {

struct Picture {
    std::vector<std::uint8_t> bytes;
};
using PictureRef = std::shared_ptr<const Picture>;

enum class PictureFormat { unknown, png, bmp, jpeg };

// By the leading bytes.
PictureFormat pictureFormat(const std::vector<std::uint8_t>& bytes);

// The file's bytes; null when it cannot be read or is empty (a missing image prints as no image).
PictureRef loadPicture(const std::filesystem::path& file);
// Null for no bytes.
PictureRef makePicture(std::vector<std::uint8_t> bytes);

// Pictures read from files, each file read once per cache (once per report run).
class PictureCache {
public:
    PictureRef load(const std::string& file);

private:
    std::map<std::string, PictureRef> files_;
};

} // namespace report
