// Finds "<<COLUMN>>" in the merged text of a paragraph's runs and writes each value into the run the
// placeholder starts in, taking the rest of the placeholder out of the runs it spans.
#include "platform/office/PlaceholderFill.h"

#include <algorithm>

namespace office {
namespace {

// Stands for a break in the merged text; never part of a column name.
constexpr char kPieceBreak = '\n';

struct PlaceholderMatch {
    std::size_t begin;
    std::size_t end;
    std::string value;
};

// The value without the characters XML 1.0 forbids (U+0000 to U+001F other than tab, line feed and
// carriage return), which no character reference may stand for either: a word processor refuses a
// document holding one. Bytes below 0x20 are never part of a longer UTF-8 character.
std::string xmlAllowedText(std::string value) {
    std::erase_if(value, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    });
    return value;
}

} // namespace

void PlaceholderFill::collectParagraphs(const pugi::xml_node& node,
                                        std::vector<pugi::xml_node>& found) const {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (dialect_.paragraphs.count(child.name())) found.push_back(child);
        collectParagraphs(child, found);
    }
}

void PlaceholderFill::collect(const pugi::xml_node& parent, std::vector<Piece>& pieces) const {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            if (dialect_.textElement.empty()) pieces.push_back({child, child.value()});
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        std::string name = child.name();
        if (!dialect_.textElement.empty() && name == dialect_.textElement)
            pieces.push_back({child, child.text().get()});
        else if (dialect_.wrappers.count(name))
            collect(child, pieces);
        else if (dialect_.skipped.count(name))
            continue;
        else if (dialect_.breaks.count(name) || dialect_.paragraphs.count(name) || child.first_child())
            pieces.push_back({pugi::xml_node(), std::string(1, kPieceBreak)});
        // any other empty element (a bookmark, a proofing mark) is transparent
    }
}

bool PlaceholderFill::fillParagraph(const pugi::xml_node& paragraph) {
    std::vector<Piece> pieces;
    collect(paragraph, pieces);
    std::string merged;
    for (Piece& piece : pieces) {
        piece.start = merged.size();
        piece.length = piece.text.size();
        merged += piece.text;
    }

    std::vector<PlaceholderMatch> matches;
    std::size_t from = 0;
    while (true) {
        std::size_t open = merged.find("<<", from);
        if (open == std::string::npos) break;
        std::size_t close = merged.find(">>", open + 2);
        if (close == std::string::npos) break;
        std::string_view column(merged.data() + open + 2, close - open - 2);
        if (column.empty() ||
            column.find_first_of(std::string("<>") + kPieceBreak) != std::string_view::npos) {
            from = open + 1;
            continue;
        }
        if (std::optional<std::string> value = value_(column))
            matches.push_back({open, close + 2, xmlAllowedText(std::move(*value))});
        from = close + 2;
    }
    if (matches.empty()) return false;

    // From the last match back, so the offsets of earlier matches stay those of the merged text.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        auto first = std::upper_bound(pieces.begin(), pieces.end(), match->begin,
                                      [](std::size_t at, const Piece& piece) { return at < piece.start; }) -
                     1;
        for (auto piece = first; piece != pieces.end() && piece->start < match->end; ++piece) {
            std::size_t originalEnd = piece->start + piece->length;
            if (piece == first) {
                std::string rest =
                    match->end < originalEnd ? piece->text.substr(match->end - piece->start) : "";
                piece->text = piece->text.substr(0, match->begin - piece->start) + match->value + rest;
            } else {
                piece->text.erase(0, std::min(match->end, originalEnd) - piece->start);
            }
            piece->changed = true;
        }
    }
    for (Piece& piece : pieces) {
        if (!piece.changed) continue;
        if (piece.node.type() == pugi::node_element) {
            piece.node.text().set(piece.text.c_str());
            pugi::xml_attribute space = piece.node.attribute("xml:space");
            (space ? space : piece.node.append_attribute("xml:space")).set_value("preserve");
        } else {
            piece.node.set_value(piece.text.c_str());
        }
    }
    return true;
}

bool PlaceholderFill::fill(const pugi::xml_node& root) {
    std::vector<pugi::xml_node> paragraphs;
    collectParagraphs(root, paragraphs);
    bool changed = false;
    for (const pugi::xml_node& paragraph : paragraphs)
        changed = fillParagraph(paragraph) || changed;
    return changed;
}

} // namespace office
