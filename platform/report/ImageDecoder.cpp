// Picture decoding.
#include "platform/report/ImageDecoder.h"

#include <cstdlib>
#include <cstring>

namespace report {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t le32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::uint16_t be16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]);
}

constexpr int maxSide = 20000;

SurfacePtr checked(cairo_surface_t* surface) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return SurfacePtr(surface);
}

struct PngReader {
    const Bytes& bytes;
    std::size_t at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

SurfacePtr decodePng(const Bytes& bytes) {
    PngReader reader{bytes};
    return checked(cairo_image_surface_create_from_png_stream(readPng, &reader));
}

// The colour of one pixel of a BMP row, as 0x00RRGGBB.
class BmpRow {
public:
    BmpRow(const Bytes& b, std::size_t start, int bpp, const std::vector<std::uint32_t>& palette)
        : b_(b), start_(start), bpp_(bpp), palette_(palette) {}

    std::uint32_t pixel(int x) const {
        const auto ux = static_cast<std::size_t>(x);
        switch (bpp_) {
        case 32:
        case 24: {
            const std::size_t at = start_ + ux * static_cast<std::size_t>(bpp_ / 8);
            return static_cast<std::uint32_t>(b_[at + 2]) << 16 |
                   static_cast<std::uint32_t>(b_[at + 1]) << 8 | b_[at];
        }
        case 8:
            return indexed(b_[start_ + ux]);
        case 4:
            return indexed((b_[start_ + ux / 2] >> (ux % 2 ? 0 : 4)) & 0x0F);
        case 1:
            return indexed((b_[start_ + ux / 8] >> (7 - ux % 8)) & 0x01);
        default:
            return 0;
        }
    }

private:
    std::uint32_t indexed(unsigned index) const { return index < palette_.size() ? palette_[index] : 0; }

    const Bytes& b_;
    std::size_t start_;
    int bpp_;
    const std::vector<std::uint32_t>& palette_;
};

SurfacePtr decodeBmp(const Bytes& b) {
    if (b.size() < 54) return nullptr;
    const std::uint32_t dataOffset = le32(b, 10);
    const std::uint32_t headerSize = le32(b, 14);
    if (headerSize < 40) return nullptr;
    const auto width = static_cast<std::int32_t>(le32(b, 18));
    const auto rawHeight = static_cast<std::int32_t>(le32(b, 22));
    const int bpp = le16(b, 28);
    const std::uint32_t compression = le32(b, 30);
    const std::uint32_t colorsUsed = le32(b, 46);
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return nullptr;
    const bool plain = compression == 0 && (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32);
    const bool fields = compression == 3 && bpp == 32; // the usual BGRX masks
    if (!plain && !fields) return nullptr;

    std::vector<std::uint32_t> palette;
    if (bpp <= 8) {
        const std::size_t count = colorsUsed ? colorsUsed : (1u << bpp);
        const std::size_t at = 14 + headerSize;
        if (count > 256 || at + count * 4 > b.size()) return nullptr;
        for (std::size_t i = 0; i < count; ++i)
            palette.push_back(le32(b, at + i * 4) & 0x00FFFFFF);
    }
    const std::size_t stride =
        ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp) + 31) / 32) * 4;
    if (dataOffset > b.size() || (b.size() - dataOffset) / stride < static_cast<std::size_t>(height))
        return nullptr;

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, static_cast<int>(height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int outStride = cairo_image_surface_get_stride(surface);
    for (std::int64_t row = 0; row < height; ++row) {
        const BmpRow source(b, dataOffset + static_cast<std::size_t>(row) * stride, bpp, palette);
        const std::int64_t y = topDown ? row : height - 1 - row;
        auto* out = reinterpret_cast<std::uint32_t*>(data + y * outStride);
        for (int x = 0; x < width; ++x)
            out[x] = source.pixel(x);
    }
    cairo_surface_mark_dirty(surface);
    return SurfacePtr(surface);
}

// The size in the first start-of-frame marker; false when there is none.
bool jpegSize(const Bytes& b, int& width, int& height) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return false;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;
        const std::size_t length = be16(b, at + 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return false;
            height = be16(b, at + 5);
            width = be16(b, at + 7);
            return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
        }
        at += 2 + length;
    }
    return false;
}

SurfacePtr decodeJpeg(const Bytes& b) {
    int width = 0, height = 0;
    if (!jpegSize(b, width, height)) return nullptr;
    SurfacePtr surface = checked(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (!surface) return nullptr;
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 0.87, 0.87, 0.87);
    cairo_paint(cr);
    cairo_destroy(cr);
    auto* copy = static_cast<unsigned char*>(std::malloc(b.size()));
    if (!copy) return nullptr;
    std::memcpy(copy, b.data(), b.size());
    cairo_surface_set_mime_data(surface.get(), CAIRO_MIME_TYPE_JPEG, copy, b.size(), std::free, copy);
    return surface;
}

} // namespace

SurfacePtr decodePicture(const Picture& picture) {
    switch (pictureFormat(picture.bytes)) {
    case PictureFormat::png:
        return decodePng(picture.bytes);
    case PictureFormat::bmp:
        return decodeBmp(picture.bytes);
    case PictureFormat::jpeg:
        return decodeJpeg(picture.bytes);
    case PictureFormat::unknown:
        break;
    }
    return nullptr;
}

} // namespace report
