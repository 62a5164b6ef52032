// Packing and unpacking rows of cells.
#include "platform/data/PackedRow.h"

#include <algorithm>

namespace data::packed {

namespace {

std::size_t cellSize(const db::Value& cell) {
    switch (cell.kind()) {
    case db::Value::Kind::Null:
        return 1;
    case db::Value::Kind::Integer:
    case db::Value::Kind::Real:
        return 9;
    case db::Value::Kind::Text: {
        const std::size_t n = cell.textView().size();
        return n <= maxShortText ? 1 + n : 9 + n;
    }
    case db::Value::Kind::Blob:
        return 9 + cell.asBytes().size();
    }
    return 1;
}

std::uint8_t* store64(std::uint8_t* out, std::uint64_t v) {
    std::memcpy(out, &v, sizeof v);
    return out + sizeof v;
}

std::uint8_t* storeBytes(std::uint8_t* out, const void* bytes, std::size_t n) {
    if (n > 0) std::memcpy(out, bytes, n);
    return out + n;
}

std::uint8_t* packCell(const db::Value& cell, std::uint8_t* out) {
    switch (cell.kind()) {
    case db::Value::Kind::Null:
        *out++ = tagNull;
        return out;
    case db::Value::Kind::Integer:
        *out++ = tagInteger;
        return store64(out, static_cast<std::uint64_t>(cell.asInteger()));
    case db::Value::Kind::Real: {
        *out++ = tagReal;
        const double v = cell.asReal();
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return store64(out, bits);
    }
    case db::Value::Kind::Text: {
        const std::string_view text = cell.textView();
        if (text.size() <= maxShortText) {
            *out++ = static_cast<std::uint8_t>(tagShortText + text.size());
        } else {
            *out++ = tagLongText;
            out = store64(out, text.size());
        }
        return storeBytes(out, text.data(), text.size());
    }
    case db::Value::Kind::Blob: {
        const db::Bytes& bytes = cell.asBytes();
        *out++ = tagBlob;
        out = store64(out, bytes.size());
        return storeBytes(out, bytes.data(), bytes.size());
    }
    }
    return out;
}

} // namespace

std::size_t packedSize(const Cells& cells, std::size_t count) {
    std::size_t size = 0;
    const std::size_t given = std::min(count, cells.size());
    for (std::size_t i = 0; i < given; ++i)
        size += cellSize(cells[i]);
    return size + (count - given);
}

std::uint8_t* pack(const Cells& cells, std::size_t count, std::uint8_t* out) {
    const std::size_t given = std::min(count, cells.size());
    for (std::size_t i = 0; i < given; ++i)
        out = packCell(cells[i], out);
    for (std::size_t i = given; i < count; ++i)
        *out++ = tagNull;
    return out;
}

std::size_t sizeOf(const std::uint8_t* row, std::size_t count) {
    const std::uint8_t* p = row;
    for (std::size_t i = 0; i < count; ++i)
        p = skip(p);
    return static_cast<std::size_t>(p - row);
}

bool samePacked(const std::uint8_t* row, const Cells& cells, std::size_t count) {
    const std::size_t given = std::min(count, cells.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t tag = *row;
        if (i >= given) {
            if (tag != tagNull) return false;
            ++row;
            continue;
        }
        const db::Value& cell = cells[i];
        switch (cell.kind()) {
        case db::Value::Kind::Null:
            if (tag != tagNull) return false;
            break;
        case db::Value::Kind::Integer:
            if (tag != tagInteger || load64(row + 1) != static_cast<std::uint64_t>(cell.asInteger()))
                return false;
            break;
        case db::Value::Kind::Real: {
            const double v = cell.asReal();
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            if (tag != tagReal || load64(row + 1) != bits) return false;
            break;
        }
        case db::Value::Kind::Text: {
            const std::string_view text = cell.textView();
            const std::uint8_t* bytes = row + 1;
            if (text.size() <= maxShortText) {
                if (tag != tagShortText + text.size()) return false;
            } else {
                if (tag != tagLongText || load64(row + 1) != text.size()) return false;
                bytes += 8;
            }
            if (!text.empty() && std::memcmp(bytes, text.data(), text.size()) != 0) return false;
            break;
        }
        case db::Value::Kind::Blob: {
            const db::Bytes& blob = cell.asBytes();
            if (tag != tagBlob || load64(row + 1) != blob.size()) return false;
            if (!blob.empty() && std::memcmp(row + 9, blob.data(), blob.size()) != 0) return false;
            break;
        }
        }
        row = skip(row);
    }
    return true;
}

// Each cell read once, moving on as it is read.
Cells unpack(const std::uint8_t* row, std::size_t count) {
    Cells cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        cells.push_back(takeCell(row).value());
    return cells;
}

} // namespace data::packed
