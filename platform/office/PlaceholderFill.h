// Replaces the placeholders of one parsed XML part, paragraph by paragraph.
#pragma once

#include "platform/office/FillTemplate.h"
#include "platform/office/TextDialect.h"

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace office {

class PlaceholderFill {
public:
    PlaceholderFill(const TextDialect& dialect, const ColumnValue& value)
        : dialect_(dialect), value_(value) {}

    // Fills every paragraph under `root`; returns whether any text changed.
    bool fill(const pugi::xml_node& root);

private:
    // One piece of a paragraph's text: a text node or text element, or a break (null node).
    struct Piece {
        pugi::xml_node node;
        std::string text;
        std::size_t start = 0;  // offset in the paragraph's merged text
        std::size_t length = 0; // length there, before any replacement
        bool changed = false;
    };

    void collect(const pugi::xml_node& parent, std::vector<Piece>& pieces) const;
    void collectParagraphs(const pugi::xml_node& node, std::vector<pugi::xml_node>& found) const;
    bool fillParagraph(const pugi::xml_node& paragraph);

    const TextDialect& dialect_;
    const ColumnValue& value_;
};

} // namespace office
