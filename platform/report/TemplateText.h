// The lexical layer of report templates: lines of tokens (words and quoted texts), quoting with
// escapes, numbers written to read back exactly, base64 for image bytes, and the errors with line
// numbers.
#pragma once

#include "platform/report/Style.h"
#include "platform/report/Units.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace report::templatetext {

struct Token {
    std::string text; // unescaped when quoted
    bool quoted = false;
};

struct Line {
    int number = 0; // from 1, as in the text
    std::vector<Token> tokens;
};

// Raises rtl::Error "Report template, line N: <reason>".
[[noreturn]] void fail(int line, const std::string& reason);

// The statements of the text: one per line; blank lines and lines whose first character other than
// blanks is '#' are left out. Raises on an unclosed quote or an unknown escape.
std::vector<Line> tokenize(std::string_view text);

// The text in double quotes: '"', '\' and control characters escaped; every other byte as it is.
std::string quote(std::string_view text);

// The shortest decimal that reads back as the same double.
std::string formatNumber(double value);
// The length in the units, with the fewest decimals that read back (through fromUnits) as the same
// length.
std::string formatLength(Length length, Units units);
// "#RRGGBB".
std::string formatColor(Color color);

// Parsers of one token; false when the text is not one (nothing else accepted around it).
bool parseNumber(std::string_view text, double& value);
bool parseInteger(std::string_view text, int& value);
bool parseColor(std::string_view text, Color& color);

std::string base64Encode(const std::vector<std::uint8_t>& bytes);
// False on characters outside the alphabet or a length that is not a multiple of four.
bool base64Decode(std::string_view text, std::vector<std::uint8_t>& bytes);

} // namespace report::templatetext
