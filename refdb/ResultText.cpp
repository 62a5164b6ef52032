// Formatting of result values and rows.
#include "refdb/ResultText.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Decimal.h"

#include <cmath>
#include <cstdio>

namespace refdb {
namespace {

std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string hex(const db::Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\\x";
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

} // namespace

std::string dateTimeText(double days) {
    // The framework keeps the time as the absolute fraction, also before 1899-12-30.
    const double whole = std::trunc(days);
    const double seconds = std::round(std::fabs(days - whole) * 86400.0);
    const double rounded = whole + (days < 0 ? -seconds : seconds) / 86400.0;
    const auto d = rtl::decodeDate(rounded);
    const auto t = rtl::decodeTime(rounded);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

std::string cellText(const db::Value& value, const db::ColumnInfo& column) {
    using Kind = db::Value::Kind;
    switch (value.kind()) {
    case Kind::Null:
        return "\\N";
    case Kind::Integer:
        if (column.type == db::ColumnType::Date) return dateTimeText(static_cast<double>(value.asInteger()));
        return std::to_string(value.asInteger());
    case Kind::Real:
        if (column.type == db::ColumnType::Date) return dateTimeText(value.asReal());
        return rtl::shortestDecimal(value.asReal());
    case Kind::Text:
        return escaped(value.asText());
    case Kind::Blob:
        return hex(value.asBytes());
    }
    return {};
}

std::string resultText(const db::Result& result) {
    if (!result.isQuery) return {};
    std::string out;
    for (std::size_t i = 0; i < result.columns.size(); ++i) {
        if (i > 0) out += '\t';
        out += escaped(result.columns[i].name);
    }
    out += '\n';
    for (const auto& row : result.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += '\t';
            out += i < result.columns.size() ? cellText(row[i], result.columns[i]) : cellText(row[i], {});
        }
        out += '\n';
    }
    return out;
}

} // namespace refdb
