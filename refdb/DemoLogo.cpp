// A BMP file made of a diagonal band over a plain background.
#include "refdb/DemoLogo.h"

#include <cstdint>

namespace refdb {
namespace {

void put32(db::Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(db::Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

} // namespace

db::Bytes demoLogo(int empresa) {
    constexpr std::uint32_t size = 32;
    constexpr std::uint32_t rowBytes = size * 3; // already a multiple of 4: no row padding
    constexpr std::uint32_t pixelBytes = rowBytes * size;
    constexpr std::uint32_t headerBytes = 14 + 40;
    // Blue, green, red of the band; the background is white.
    const std::uint8_t band[3] = {static_cast<std::uint8_t>(empresa == 1 ? 0x80 : 0x20), 0x30,
                                  static_cast<std::uint8_t>(empresa == 1 ? 0x10 : 0xA0)};
    db::Bytes out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + pixelBytes);
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, size);
    put32(out, size);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, pixelBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (std::uint32_t y = 0; y < size; ++y) {
        for (std::uint32_t x = 0; x < size; ++x) {
            const bool inBand = (x + y) % size < 10;
            for (int c = 0; c < 3; ++c)
                out.push_back(inBand ? band[c] : 0xFF);
        }
    }
    return out;
}

} // namespace refdb
