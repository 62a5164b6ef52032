// How one document kind marks up a paragraph's text: which elements are paragraphs, which hold the
// text, which are inline wrappers to look through and which break the text.
#pragma once

#include <pugixml.hpp>

#include <set>
#include <string>

namespace office {

struct TextDialect {
    std::set<std::string> paragraphs; // elements whose text is searched as one line
    std::string textElement;          // element holding a run's text; empty: the text nodes themselves
    std::set<std::string> wrappers;   // inline elements whose content belongs to the paragraph
    std::set<std::string> breaks;     // elements no placeholder may span (tabs, breaks, frames...)
    std::set<std::string> skipped;    // elements without text that never break the text (properties)

    // OpenDocument text, with the prefixes `root` binds to the text and office namespaces.
    static TextDialect openDocument(const pugi::xml_node& root);
    // Office Open XML word-processing, with the prefix `root` binds to its main namespace.
    static TextDialect wordProcessing(const pugi::xml_node& root);
};

} // namespace office
