// Parses a number picture into its parts and lays the rounded digits into it.
#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/FloatDigits.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/RecentByText.h"

#include <cmath>
#include <string>
#include <vector>

namespace rtl {
namespace {

enum class Part { IntegerDigit, FractionDigit, Point, Exponent, Literal };

struct Token {
    explicit Token(Part p, char c = 0) : part(p), placeholder(c) {}
    Part part;
    char placeholder; // '0' or '#' for digits; 'E' or 'e' for the exponent
    bool alwaysSign = false;
    int exponentDigits = 0;
    std::string text; // literal text
};

struct Picture {
    std::vector<Token> tokens;
    int integerDigits = 0;  // placeholders before the point
    int minInteger = 0;     // from the first '0' before the point to the point
    int fractionDigits = 0; // placeholders after the point
    int minFraction = 0;    // up to the last '0' after the point
    bool thousands = false;
    bool scientific = false;
    bool hasDigits() const { return integerDigits + fractionDigits > 0; }
};

// Splits at ';' outside quotes.
std::vector<std::string_view> sections(std::string_view format) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(format.substr(start));
    return out;
}

void addLiteral(Picture& p, std::string_view text) {
    if (!p.tokens.empty() && p.tokens.back().part == Part::Literal)
        p.tokens.back().text += text;
    else
        p.tokens.emplace_back(Part::Literal).text = std::string(text);
}

Picture parse(std::string_view section) {
    Picture p;
    bool afterPoint = false;
    int firstZero = -1;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = section.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? section.size() : end;
            addLiteral(p, section.substr(i + 1, stop - i - 1));
            i = stop;
        } else if ((c == '0' || c == '#') && !p.scientific) {
            if (afterPoint) {
                ++p.fractionDigits;
                if (c == '0') p.minFraction = p.fractionDigits;
                p.tokens.emplace_back(Part::FractionDigit, c);
            } else {
                if (c == '0' && firstZero < 0) firstZero = p.integerDigits;
                ++p.integerDigits;
                p.tokens.emplace_back(Part::IntegerDigit, c);
            }
        } else if (c == '0' || c == '#') {
            // Placeholders after the exponent have no digits left to show.
        } else if (c == '.') {
            if (!afterPoint && !p.scientific) p.tokens.emplace_back(Part::Point);
            afterPoint = true;
        } else if (c == ',') {
            p.thousands = true;
        } else if ((c == 'E' || c == 'e') && !p.scientific && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            Token t(Part::Exponent, c);
            t.alwaysSign = section[i + 1] == '+';
            i += 2;
            while (i < section.size() && section[i] == '0') {
                ++t.exponentDigits;
                ++i;
            }
            --i;
            if (t.exponentDigits > 4) t.exponentDigits = 4;
            p.scientific = true;
            p.tokens.push_back(t);
        } else {
            addLiteral(p, section.substr(i, 1));
        }
    }
    p.minInteger = firstZero < 0 ? 0 : p.integerDigits - firstZero;
    return p;
}

// Lays out digits (already rounded for the picture) with a '-' first when `minus`.
std::string layOut(const Picture& p, const FloatDigits& d, int exponent, bool minus,
                   const FormatSettings& fs) {
    std::string integer;
    std::string fraction;
    if (p.scientific) {
        const int shown = p.integerDigits + p.fractionDigits;
        std::string all = d.digits;
        all.resize(static_cast<std::size_t>(shown > 0 ? shown : 0), '0');
        integer = all.substr(0, static_cast<std::size_t>(p.integerDigits));
        fraction = all.substr(static_cast<std::size_t>(p.integerDigits));
    } else {
        integer = d.integerPart();
        fraction = d.fractionPart(p.fractionDigits);
    }
    if (static_cast<int>(integer.size()) < p.minInteger)
        integer.insert(0, static_cast<std::size_t>(p.minInteger) - integer.size(), '0');
    while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0')
        fraction.pop_back();

    const int len = static_cast<int>(integer.size());
    std::string out = minus ? "-" : "";
    auto digitAt = [&](int fromRight) { // 1-based position from the right of the integer digits
        out += integer[static_cast<std::size_t>(len - fromRight)];
        if (p.thousands && fs.ThousandSeparator != '\0' && fromRight > 1 && (fromRight - 1) % 3 == 0)
            out += fs.ThousandSeparator;
    };
    int integerSeen = 0;
    int fractionSeen = 0;
    bool integerShown = false;
    for (const Token& t : p.tokens) {
        switch (t.part) {
        case Part::IntegerDigit: {
            const int fromRight = p.integerDigits - integerSeen;
            if (integerSeen == 0)
                for (int r = len; r > p.integerDigits; --r)
                    digitAt(r);
            if (fromRight <= len) digitAt(fromRight);
            ++integerSeen;
            integerShown = true;
            break;
        }
        case Part::Point:
            if (!integerShown) {
                for (int r = len; r >= 1; --r)
                    digitAt(r);
                integerShown = true;
            }
            if (!fraction.empty()) out += fs.DecimalSeparator;
            break;
        case Part::FractionDigit:
            if (fractionSeen < static_cast<int>(fraction.size()))
                out += fraction[static_cast<std::size_t>(fractionSeen)];
            ++fractionSeen;
            break;
        case Part::Exponent: {
            out += t.placeholder;
            if (exponent < 0)
                out += '-';
            else if (t.alwaysSign)
                out += '+';
            std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
            if (static_cast<int>(e.size()) < t.exponentDigits)
                e.insert(0, static_cast<std::size_t>(t.exponentDigits) - e.size(), '0');
            out += e;
            break;
        }
        case Part::Literal:
            out += t.text;
            break;
        }
    }
    return out;
}

// Rounds `d` for the picture; returns the exponent shown by a scientific picture.
int roundFor(const Picture& p, FloatDigits& d) {
    if (!p.scientific) {
        roundToDecimals(d, p.fractionDigits);
        return 0;
    }
    roundToSignificant(d, p.integerDigits + p.fractionDigits > 0 ? p.integerDigits + p.fractionDigits : 1);
    return d.isZero() ? 0 : d.exponent - p.integerDigits;
}

// A picture split into its sections, each parsed. Pictures repeat (a column's or a field's format is
// the same for every value), so the last few parsed are kept per thread.
struct ParsedPicture {
    std::vector<Picture> sections;
    std::vector<char> empty; // per section: nothing in it
};

const ParsedPicture& parsedPicture(std::string_view picture) {
    thread_local RecentByText<ParsedPicture, 8> kept;
    return kept.get(picture, [](std::string_view text) {
        ParsedPicture made;
        for (std::string_view section : sections(text)) {
            made.sections.push_back(parse(section));
            made.empty.push_back(section.empty() ? 1 : 0);
        }
        return made;
    });
}

std::string format(std::string_view picture, FloatDigits d, const FormatSettings& fs) {
    const ParsedPicture& parts = parsedPicture(picture);
    if (parts.empty[0]) return FloatDigitsToStrF(d, FloatFormat::General, 15, 0, fs);
    auto sectionFor = [&](std::size_t index) {
        return index < parts.sections.size() && !parts.empty[index] ? index : 0;
    };
    const bool negative = d.negative && !d.isZero();
    d.negative = false;
    std::size_t index = sectionFor(d.isZero() ? 2 : negative ? 1 : 0);
    const Picture* p = &parts.sections[index];
    if (!p->scientific && d.exponent > 18) {
        d.negative = negative;
        return FloatDigitsToStrF(d, FloatFormat::General, 15, 0, fs);
    }
    FloatDigits rounded = d;
    int exponent = roundFor(*p, rounded);
    if (rounded.isZero() && !d.isZero()) {
        index = sectionFor(2);
        p = &parts.sections[index];
        rounded = FloatDigits{};
        exponent = 0;
    }
    const bool minus = negative && !rounded.isZero() && index == 0;
    return layOut(*p, rounded, exponent, minus, fs);
}

} // namespace

std::string FormatFloat(std::string_view picture, double value, const FormatSettings& fs) {
    if (!std::isfinite(value)) return FloatToStr(value, fs);
    return format(picture, floatDigits(value), fs);
}

std::string FormatCurr(std::string_view picture, Currency value, const FormatSettings& fs) {
    return format(picture, currencyDigits(value.scaled()), fs);
}

} // namespace rtl
