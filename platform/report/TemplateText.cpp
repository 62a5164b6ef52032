// Lines, tokens, quoting, numbers and base64 of report templates.
#include "platform/report/TemplateText.h"

#include "platform/rtl/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace report::templatetext {
namespace {

bool templateBlank(char c) {
    return c == ' ' || c == '\t';
}

int templateHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kTemplateBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int templateBase64Digit(char c) {
    const auto at = kTemplateBase64Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The quoted text starting at `at` (on the opening quote); `at` ends past the closing quote.
std::string templateReadQuoted(std::string_view line, std::size_t& at, int number) {
    std::string out;
    ++at;
    while (at < line.size()) {
        const char c = line[at++];
        if (c == '"') return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at >= line.size()) break;
        const char e = line[at++];
        switch (e) {
        case '\\':
        case '"':
            out += e;
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            const int hi = at < line.size() ? templateHexDigit(line[at]) : -1;
            const int lo = at + 1 < line.size() ? templateHexDigit(line[at + 1]) : -1;
            if (hi < 0 || lo < 0) fail(number, "\\x must be followed by two hexadecimal digits");
            out += static_cast<char>(hi * 16 + lo);
            at += 2;
            break;
        }
        default:
            fail(number, std::string("unknown escape \\") + e + " in a quoted text");
        }
    }
    fail(number, "a quoted text is not closed on its line");
}

} // namespace

void fail(int line, const std::string& reason) {
    throw rtl::Error("Report template, line " + std::to_string(line) + ": " + reason);
}

std::vector<Line> tokenize(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view raw = text.substr(start, stop - start);
        start = stop + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        Line line{number, {}};
        std::size_t at = 0;
        while (true) {
            while (at < raw.size() && templateBlank(raw[at]))
                ++at;
            if (at >= raw.size()) break;
            if (line.tokens.empty() && raw[at] == '#') break;
            Token token;
            if (raw[at] == '"') {
                token.text = templateReadQuoted(raw, at, number);
                token.quoted = true;
                if (at < raw.size() && !templateBlank(raw[at]))
                    fail(number, "a blank must follow a quoted text");
            } else {
                const std::size_t begin = at;
                while (at < raw.size() && !templateBlank(raw[at])) {
                    if (raw[at] == '"')
                        fail(number, "a quote inside a word (quoted texts start with a blank before them)");
                    ++at;
                }
                token.text = std::string(raw.substr(begin, at - begin));
            }
            line.tokens.push_back(std::move(token));
        }
        if (!line.tokens.empty()) lines.push_back(std::move(line));
        if (stop == text.size()) break;
    }
    return lines;
}

std::string quote(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string formatNumber(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatLength(Length length, Units units) {
    if (length == 0) return "0";
    const double value = toUnits(length, units);
    char buffer[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        double back = 0;
        if (parseNumber(buffer, back) && fromUnits(back, units) == length) return buffer;
    }
    return formatNumber(value);
}

std::string formatColor(Color color) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", color.r, color.g, color.b);
    return buffer;
}

bool parseNumber(std::string_view text, double& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool parseInteger(std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

bool parseColor(std::string_view text, Color& color) {
    if (text.size() != 7 || text[0] != '#') return false;
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = templateHexDigit(text[1 + 2 * i]), lo = templateHexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        channel[i] = hi * 16 + lo;
    }
    color = {static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
             static_cast<std::uint8_t>(channel[2])};
    return true;
}

std::string base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) v |= bytes[i + 2];
        out += kTemplateBase64Alphabet[v >> 18 & 63];
        out += kTemplateBase64Alphabet[v >> 12 & 63];
        out += n > 1 ? kTemplateBase64Alphabet[v >> 6 & 63] : '=';
        out += n > 2 ? kTemplateBase64Alphabet[v & 63] : '=';
    }
    return out;
}

bool base64Decode(std::string_view text, std::vector<std::uint8_t>& bytes) {
    if (text.size() % 4 != 0) return false;
    bytes.clear();
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = k >= 4 - pad ? 0 : templateBase64Digit(text[i + static_cast<std::size_t>(k)]);
            if (d < 0) return false;
            v = v << 6 | static_cast<std::uint32_t>(d);
        }
        bytes.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pad < 2) bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pad < 1) bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return true;
}

} // namespace report::templatetext
