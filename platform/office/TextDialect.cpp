// The two document kinds' paragraph markup, named with the prefixes each part declares.
#include "platform/office/TextDialect.h"

#include <cstring>
#include <initializer_list>

namespace office {
namespace {

// The prefix `root` declares for `uri` (followed by ':'), `fallback` when it declares none; an empty
// prefix when the namespace is the default one.
std::string dialectPrefix(const pugi::xml_node& root, const char* uri, const std::string& fallback) {
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        if (std::strcmp(attribute.value(), uri) != 0) continue;
        std::string name = attribute.name();
        if (name == "xmlns") return "";
        if (name.rfind("xmlns:", 0) == 0) return name.substr(6) + ":";
    }
    return fallback + ":";
}

std::set<std::string> dialectNames(const std::string& prefix, std::initializer_list<const char*> locals) {
    std::set<std::string> names;
    for (const char* local : locals)
        names.insert(prefix + local);
    return names;
}

} // namespace

TextDialect TextDialect::openDocument(const pugi::xml_node& root) {
    std::string text = dialectPrefix(root, "urn:oasis:names:tc:opendocument:xmlns:text:1.0", "text");
    TextDialect dialect;
    dialect.paragraphs = dialectNames(text, {"p", "h"});
    dialect.wrappers = dialectNames(text, {"span", "a", "meta"});
    dialect.breaks = dialectNames(text, {"s", "tab", "line-break"});
    return dialect;
}

TextDialect TextDialect::wordProcessing(const pugi::xml_node& root) {
    std::string w = dialectPrefix(root, "http://schemas.openxmlformats.org/wordprocessingml/2006/main", "w");
    TextDialect dialect;
    dialect.paragraphs = dialectNames(w, {"p"});
    dialect.textElement = w + "t";
    dialect.wrappers = dialectNames(w, {"r", "hyperlink", "smartTag", "ins", "sdt", "sdtContent", "fldSimple",
                                        "customXml", "bdo", "dir"});
    dialect.breaks = dialectNames(w, {"tab", "br", "cr", "sym", "noBreakHyphen", "softHyphen", "ptab"});
    dialect.skipped = dialectNames(w, {"pPr", "rPr", "sdtPr", "sdtEndPr", "instrText", "fldChar"});
    return dialect;
}

} // namespace office
