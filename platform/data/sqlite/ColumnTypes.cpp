// Reads Oracle type names as the schema declares them, and the kinds that values show.
#include "platform/data/sqlite/ColumnTypes.h"

#include "platform/data/sqlite/SqliteUtil.h"

#include <cctype>
#include <cstdlib>

namespace db::engine {
namespace {

// Decides the kind of a result column from whichever source is at hand: a declared type text, a
// hint, or the values themselves. The declared text is trimmed, upper-cased and split into a name
// and up to two numeric arguments, and the name then picks the type. Hints map one to one, except
// those that leave the decision to the values. The value scan ranks the kinds it meets and falls
// back to the caller's choice when it sees only nulls.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The whole number a type argument starts with ("60 CHAR" -> 60); -1 for "*" or none.
int argument(std::string_view text) {
    text = trim(text);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return -1;
    // Conversion stops at the first character that is not a digit, which drops a trailing CHAR or
    // BYTE.
    return std::atoi(std::string(text).c_str());
}

bool oneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (auto n : names)
        if (name == n) return true;
    return false;
}

} // namespace

bool describeDeclaredType(std::string_view declared, ColumnInfo& column) {
    declared = trim(declared);
    const std::string upper = upperAscii(declared);
    const auto open = upper.find('(');
    // Without a parenthesis the whole text is the name. The views point into `upper`, which must
    // outlive them.
    std::string_view name = trim(std::string_view(upper).substr(0, open));
    int first = -1, second = -1;
    bool hasArgs = false;
    if (open != std::string::npos) {
        const auto close = upper.find(')', open);
        std::string_view args = std::string_view(upper).substr(
            open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        hasArgs = true;
        const auto comma = args.find(',');
        first = argument(args.substr(0, comma));
        if (comma != std::string_view::npos) second = argument(args.substr(comma + 1));
    }
    // Works on a copy so that an unknown type leaves the caller's column untouched, and so that
    // its name and origin carry over when the type is known.
    ColumnInfo info = column;
    info.declaredType = std::string(declared);
    info.precision = info.scale = info.size = 0;
    if (oneOf(name, {"NUMBER", "NUMERIC", "DECIMAL", "DEC"})) {
        info.precision = first > 0 ? first : 0;
        info.scale = second > 0 ? second : 0;
        // A number is whole when it has a precision and no positive scale, or an explicit scale of
        // 0. NUMBER(10) and NUMBER(*,0) give Integer, while NUMBER(15,2), NUMBER(*) and plain
        // NUMBER give Number.
        const bool whole = hasArgs && second <= 0 && (first > 0 || second == 0);
        info.type = whole ? ColumnType::Integer : ColumnType::Number;
    } else if (oneOf(name, {"INTEGER", "INT", "SMALLINT"})) {
        info.type = ColumnType::Integer;
        info.precision = 38;
    } else if (oneOf(name, {"FLOAT", "REAL", "DOUBLE PRECISION", "BINARY_FLOAT", "BINARY_DOUBLE"})) {
        info.type = ColumnType::Number;
        info.precision = first > 0 ? first : 0;
    } else if (name == "DATE" || name.substr(0, 9) == "TIMESTAMP") {
        info.type = ColumnType::Date;
    } else if (oneOf(name, {"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR", "CHARACTER", "TEXT"})) {
        info.type = ColumnType::Text;
        // CHAR without a length holds one character, as in Oracle. For the other text types 0
        // means that no length was given.
        info.size = first > 0 ? first : (oneOf(name, {"CHAR", "NCHAR", "CHARACTER"}) ? 1 : 0);
    } else if (oneOf(name, {"CLOB", "NCLOB", "LONG"})) {
        info.type = ColumnType::Clob;
    } else if (oneOf(name, {"BLOB", "RAW", "LONG RAW", "BFILE"})) {
        info.type = ColumnType::Blob;
        info.size = first > 0 ? first : 0;
    } else {
        return false;
    }
    column = std::move(info);
    return true;
}

bool typeFromHint(ColumnHint hint, ColumnType& type) {
    switch (hint) {
    case ColumnHint::Integer:
        type = ColumnType::Integer;
        return true;
    case ColumnHint::Number:
        type = ColumnType::Number;
        return true;
    case ColumnHint::Date:
        type = ColumnType::Date;
        return true;
    case ColumnHint::Text:
        type = ColumnType::Text;
        return true;
    case ColumnHint::Blob:
        type = ColumnType::Blob;
        return true;
    // These two leave `type` as it was, so the caller must test the result before using it.
    case ColumnHint::Numeric:
    case ColumnHint::Unknown:
        break;
    }
    return false;
}

ColumnType typeFromValues(const std::vector<std::vector<Value>>& rows, std::size_t index,
                          ColumnType whenNone) {
    bool integer = false, real = false, blob = false;
    // Text outranks everything and ends the scan at once. The other kinds only set flags, because
    // a later row may still hold a higher one: 1, null, 2.5 gives Number. Each row must have a
    // value at `index`.
    for (const auto& row : rows) {
        switch (row[index].kind()) {
        case Value::Kind::Text:
            return ColumnType::Text;
        case Value::Kind::Blob:
            blob = true;
            break;
        case Value::Kind::Real:
            real = true;
            break;
        case Value::Kind::Integer:
            integer = true;
            break;
        case Value::Kind::Null:
            break;
        }
    }
    if (blob) return ColumnType::Blob;
    if (real) return ColumnType::Number;
    return integer ? ColumnType::Integer : whenNone;
}

} // namespace db::engine
