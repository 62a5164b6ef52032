// Reading pictures and telling their format.
#include "platform/report/Picture.h"

#include <fstream>
#include <iterator>

namespace report {

PictureFormat pictureFormat(const std::vector<std::uint8_t>& b) {
    if (b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return PictureFormat::png;
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return PictureFormat::bmp;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return PictureFormat::jpeg;
    return PictureFormat::unknown;
}

PictureRef makePicture(std::vector<std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->bytes = std::move(bytes);
    return picture;
}

PictureRef loadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return makePicture(std::move(bytes));
}

PictureRef PictureCache::load(const std::string& file) {
    const auto found = files_.find(file);
    if (found != files_.end()) return found->second;
    return files_[file] = loadPicture(file);
}

} // namespace report
