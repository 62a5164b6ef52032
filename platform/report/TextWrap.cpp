// Word wrapping.
#include "platform/report/TextWrap.h"

namespace report {
namespace {

// Byte length of the UTF-8 character starting at text[i].
std::size_t charLength(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return i + n <= text.size() ? n : 1;
}

class Wrapper {
public:
    Wrapper(Length width, const Font& font, const TextMeasurer& measurer, std::vector<std::string>& out)
        : width_(width), font_(font), measurer_(measurer), out_(out) {}

    void paragraph(std::string_view text) {
        line_.clear();
        std::size_t i = 0;
        std::string blanks;
        while (i < text.size()) {
            const std::size_t start = i;
            while (i < text.size() && text[i] == ' ')
                ++i;
            blanks.assign(text.substr(start, i - start));
            const std::size_t wordStart = i;
            while (i < text.size() && text[i] != ' ')
                ++i;
            const std::string_view word = text.substr(wordStart, i - wordStart);
            if (word.empty()) break; // trailing blanks
            addWord(blanks, word);
        }
        out_.push_back(line_);
    }

private:
    bool fits(std::string_view candidate) const { return measurer_.width(candidate, font_) <= width_; }

    void addWord(const std::string& blanks, std::string_view word) {
        const std::string candidate = line_ + blanks + std::string(word);
        if (fits(candidate)) {
            line_ = candidate;
            return;
        }
        if (!line_.empty()) {
            out_.push_back(line_);
            line_.clear();
        } else if (!blanks.empty() && fits(blanks + std::string(word))) {
            line_ = blanks + std::string(word); // leading blanks of the paragraph
            return;
        }
        if (fits(word)) {
            line_ = word;
            return;
        }
        breakWord(word);
    }

    // Fills lines with as many characters as fit (at least one each); the rest stays on line_.
    void breakWord(std::string_view word) {
        std::size_t i = 0;
        while (i < word.size()) {
            std::string piece;
            while (i < word.size()) {
                const std::size_t n = charLength(word, i);
                const std::string longer = piece + std::string(word.substr(i, n));
                if (!piece.empty() && !fits(longer)) break;
                piece = longer;
                i += n;
            }
            if (i < word.size())
                out_.push_back(piece);
            else
                line_ = piece;
        }
    }

    Length width_;
    const Font& font_;
    const TextMeasurer& measurer_;
    std::vector<std::string>& out_;
    std::string line_;
};

} // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> wrapText(std::string_view text, Length width, const Font& font,
                                  const TextMeasurer& measurer) {
    std::vector<std::string> paragraphs = splitLines(text);
    if (width <= 0) return paragraphs;
    std::vector<std::string> lines;
    Wrapper wrapper(width, font, measurer, lines);
    for (const auto& p : paragraphs)
        wrapper.paragraph(p);
    return lines;
}

} // namespace report
