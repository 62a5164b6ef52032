// Text to integer, float, currency and Boolean, and back.
#include "platform/rtl/StrConv.h"

#include "platform/rtl/Error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rtl {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the magnitude and sign; `hex` tells which base was used (hex may wrap to the type's width).
bool readInteger(std::string_view s, bool& negative, std::uint64_t& magnitude, bool& hex) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    }
    if (i >= s.size()) return false;
    magnitude = 0;
    const std::uint64_t base = hex ? 16 : 10;
    for (; i < s.size(); ++i) {
        const int v = hex ? hexValue(s[i]) : (isDigit(s[i]) ? s[i] - '0' : -1);
        if (v < 0) return false;
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(v)) / base)
            return false;
        magnitude = magnitude * base + static_cast<std::uint64_t>(v);
    }
    return true;
}

template <typename T> bool tryInteger(std::string_view text, T& out) {
    using U = std::make_unsigned_t<T>;
    bool negative = false, hex = false;
    std::uint64_t m = 0;
    if (!readInteger(text, negative, m, hex)) return false;
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (hex) {
        if (m > static_cast<std::uint64_t>(std::numeric_limits<U>::max())) return false;
        const U bits = static_cast<U>(negative ? ~m + 1 : m);
        out = static_cast<T>(bits);
        return true;
    }
    if (negative ? m > limit + 1 : m > limit) return false;
    out = negative ? static_cast<T>(~m + 1) : static_cast<T>(m);
    return true;
}

std::string quotedStrConv(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

std::string UIntToHex(std::uint64_t value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), hex[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(out.size()) < digits)
        out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
    return out;
}

bool TryStrToInt(std::string_view text, int& out) {
    return tryInteger(text, out);
}

bool TryStrToInt64(std::string_view text, std::int64_t& out) {
    return tryInteger(text, out);
}

int StrToInt(std::string_view text) {
    int v = 0;
    if (!TryStrToInt(text, v)) throw ConvertError(quotedStrConv(text) + " is not a valid integer value");
    return v;
}

std::int64_t StrToInt64(std::string_view text) {
    std::int64_t v = 0;
    if (!TryStrToInt64(text, v)) throw ConvertError(quotedStrConv(text) + " is not a valid integer value");
    return v;
}

int StrToIntDef(std::string_view text, int fallback) {
    int v = 0;
    return TryStrToInt(text, v) ? v : fallback;
}

std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback) {
    std::int64_t v = 0;
    return TryStrToInt64(text, v) ? v : fallback;
}

bool TryStrToFloat(std::string_view s, double& out, const FormatSettings& fs) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    std::size_t end = s.size();
    while (end > i && s[end - 1] == ' ')
        --end;
    std::string plain; // the number with '.' as the decimal point, for from_chars
    if (i < end && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool point = false;
    for (; i < end; ++i) {
        if (isDigit(s[i])) {
            plain += s[i];
            ++mantissaDigits;
        } else if (s[i] == fs.DecimalSeparator && !point) {
            plain += '.';
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (s[i] == '-' || s[i] == '+')) {
            if (s[i] == '-') plain += '-';
            ++i;
        }
        int exponentDigits = 0;
        for (; i < end && isDigit(s[i]); ++i, ++exponentDigits)
            plain += s[i];
        if (exponentDigits == 0) return false;
    }
    if (i != end) return false;
    double v = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double StrToFloat(std::string_view text, const FormatSettings& fs) {
    double v = 0;
    if (!TryStrToFloat(text, v, fs))
        throw ConvertError(quotedStrConv(text) + " is not a valid floating point value");
    return v;
}

double StrToFloatDef(std::string_view text, double fallback, const FormatSettings& fs) {
    double v = 0;
    return TryStrToFloat(text, v, fs) ? v : fallback;
}

bool TryStrToCurr(std::string_view text, Currency& out, const FormatSettings& fs) {
    double v = 0;
    return TryStrToFloat(text, v, fs) && Currency::tryFromDouble(v, out);
}

Currency StrToCurr(std::string_view text, const FormatSettings& fs) {
    Currency c;
    if (!TryStrToCurr(text, c, fs))
        throw ConvertError(quotedStrConv(text) + " is not a valid floating point value");
    return c;
}

std::string BoolToStr(bool value, bool useBoolStrs) {
    if (useBoolStrs) return value ? "True" : "False";
    return value ? "-1" : "0";
}

bool TryStrToBool(std::string_view text, bool& out, const FormatSettings& fs) {
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char a = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 32) : text[i];
            const char b = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 32) : word[i];
            if (a != b) return false;
        }
        return true;
    };
    if (same("True")) {
        out = true;
        return true;
    }
    if (same("False")) {
        out = false;
        return true;
    }
    double v = 0;
    if (!TryStrToFloat(text, v, fs)) return false;
    out = v != 0;
    return true;
}

bool StrToBool(std::string_view text, const FormatSettings& fs) {
    bool v = false;
    if (!TryStrToBool(text, v, fs)) throw ConvertError(quotedStrConv(text) + " is not a valid boolean value");
    return v;
}

} // namespace rtl
