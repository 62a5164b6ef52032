// A row's cells packed into one run of bytes: per cell a tag byte, then 8 bytes for an integer or a
// real, the bytes of a short text inline (the tag holds its length), a length and the bytes of a long
// text or of bytes, nothing for a null. Reading a cell skips the cells before it.
#pragma once

#include "platform/data/CellView.h"
#include "platform/data/sqlite/Value.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace data {

using Cells = std::vector<db::Value>;

namespace packed {

enum Tag : std::uint8_t { tagNull, tagInteger, tagReal, tagBlob, tagLongText, tagShortText };
// Texts of up to this many bytes keep their length in the tag.
constexpr std::size_t maxShortText = 255 - tagShortText;

// Bytes that `count` cells take packed: the first cells of `cells`, nulls past its end.
std::size_t packedSize(const Cells& cells, std::size_t count);
// Packs them at `out` (packedSize bytes); returns the end.
std::uint8_t* pack(const Cells& cells, std::size_t count, std::uint8_t* out);
// The bytes a packed row of `count` cells takes.
std::size_t sizeOf(const std::uint8_t* row, std::size_t count);
// Every cell of a packed row of `count` cells, as owning values.
Cells unpack(const std::uint8_t* row, std::size_t count);
// Whether the packed row of `count` cells holds what packing `cells` would write, byte for byte.
bool samePacked(const std::uint8_t* row, const Cells& cells, std::size_t count);

inline std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The cell after the one at `p`.
inline const std::uint8_t* skip(const std::uint8_t* p) {
    const std::uint8_t tag = *p++;
    if (tag >= tagShortText) return p + (tag - tagShortText);
    if (tag == tagNull) return p;
    if (tag == tagInteger || tag == tagReal) return p + 8;
    return p + 8 + load64(p);
}

// The cell at `p`, moving `p` on to the next one.
inline CellView takeCell(const std::uint8_t*& p) {
    const std::uint8_t tag = *p++;
    const auto* chars = reinterpret_cast<const char*>(p);
    if (tag >= tagShortText) {
        const std::size_t size = tag - tagShortText;
        p += size;
        return CellView::text(std::string_view(chars, size));
    }
    switch (tag) {
    case tagInteger: {
        const std::uint64_t v = load64(p);
        p += 8;
        return CellView::integer(static_cast<std::int64_t>(v));
    }
    case tagReal: {
        double v;
        std::memcpy(&v, p, sizeof v);
        p += 8;
        return CellView::real(v);
    }
    case tagBlob:
    case tagLongText: {
        const std::uint64_t size = load64(p);
        p += 8 + size;
        const std::string_view bytes(chars + 8, size);
        return tag == tagBlob ? CellView::blob(bytes) : CellView::text(bytes);
    }
    default:
        return CellView();
    }
}

// The cell at `p`.
inline CellView cellAt(const std::uint8_t* p) {
    return takeCell(p);
}

// Cell `slot` of a packed row (the row has more than `slot` cells).
inline CellView read(const std::uint8_t* row, std::size_t slot) {
    for (; slot > 0; --slot)
        row = skip(row);
    return cellAt(row);
}

} // namespace packed
} // namespace data
