// The template's kind told by its entries; its text parts parsed, filled and written back in place.
#include "platform/office/FillTemplate.h"

#include "platform/office/PlaceholderFill.h"
#include "platform/office/TextDialect.h"
#include "platform/office/ZipPackage.h"
#include "platform/rtl/Error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace office {
namespace {

constexpr const char* kOpenDocumentTextType = "application/vnd.oasis.opendocument.text";

enum class TemplateKind { OpenDocument, WordProcessing };

bool templateNameMatches(const std::string& name, const std::string& prefix, const std::string& suffix) {
    return name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TemplateKind templateKindOf(ZipPackage& package) {
    if (package.find("word/document.xml")) return TemplateKind::WordProcessing;
    if (package.find("content.xml")) {
        const ZipPackage::Entry* mimetype = package.find("mimetype");
        if (!mimetype || mimetype->data.rfind(kOpenDocumentTextType, 0) == 0)
            return TemplateKind::OpenDocument;
        throw rtl::Error("The template is an OpenDocument of type \"" + mimetype->data +
                         "\", not a text document.");
    }
    throw rtl::Error("The template is neither an OpenDocument text (content.xml) nor an Office Open XML "
                     "document (word/document.xml).");
}

bool templateIsTextPart(TemplateKind kind, const std::string& name) {
    if (kind == TemplateKind::OpenDocument) return name == "content.xml" || name == "styles.xml";
    return name == "word/document.xml" || templateNameMatches(name, "word/header", ".xml") ||
           templateNameMatches(name, "word/footer", ".xml");
}

// Fills one XML part in place; leaves its bytes untouched when no placeholder was replaced.
void templateFillPart(TemplateKind kind, ZipPackage::Entry& part, const ColumnValue& value) {
    pugi::xml_document document;
    constexpr unsigned kParse = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype |
                                pugi::parse_pi | pugi::parse_comments | pugi::parse_ws_pcdata;
    pugi::xml_parse_result parsed = document.load_buffer(part.data.data(), part.data.size(), kParse);
    if (!parsed)
        throw rtl::Error("The template's part \"" + part.name + "\" is not well-formed XML (" +
                         parsed.description() + " at byte " + std::to_string(parsed.offset) + ").");
    pugi::xml_node root = document.document_element();
    TextDialect dialect = kind == TemplateKind::OpenDocument ? TextDialect::openDocument(root)
                                                             : TextDialect::wordProcessing(root);
    if (!PlaceholderFill(dialect, value).fill(root)) return;
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    part.data = out.str();
}

} // namespace

std::string FillTemplate(const std::string& templateBytes, const ColumnValue& value) {
    if (templateBytes.empty()) throw rtl::Error("The template is empty.");
    ZipPackage package = ZipPackage::read(templateBytes);
    TemplateKind kind = templateKindOf(package);
    for (ZipPackage::Entry& entry : package.entries)
        if (templateIsTextPart(kind, entry.name)) templateFillPart(kind, entry, value);
    if (kind == TemplateKind::OpenDocument) {
        auto mimetype = std::find_if(package.entries.begin(), package.entries.end(),
                                     [](const ZipPackage::Entry& entry) { return entry.name == "mimetype"; });
        if (mimetype != package.entries.end()) {
            mimetype->method = 0;
            std::rotate(package.entries.begin(), mimetype, mimetype + 1);
        }
    }
    return package.write();
}

} // namespace office
