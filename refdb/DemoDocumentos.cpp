// Word-processor templates made by code.
#include "refdb/DemoDocumentos.h"

#include "platform/office/ZipPackage.h"

namespace refdb {

namespace {

std::string demoDocumentXmlText(const std::string& text) {
    std::string xml;
    for (char c : text) {
        if (c == '<')
            xml += "&lt;";
        else if (c == '>')
            xml += "&gt;";
        else if (c == '&')
            xml += "&amp;";
        else
            xml += c;
    }
    return xml;
}

} // namespace

db::Bytes openDocumentText(const std::vector<std::string>& paragraphs) {
    std::string body;
    for (const std::string& p : paragraphs)
        body += "<text:p>" + demoDocumentXmlText(p) + "</text:p>";
    office::ZipPackage zip;
    zip.entries.push_back({"mimetype", "application/vnd.oasis.opendocument.text", 0});
    zip.entries.push_back(
        {"content.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
         "<office:body><office:text>" +
             body + "</office:text></office:body></office:document-content>"});
    zip.entries.push_back({"META-INF/manifest.xml",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
                           "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                           "manifest:version=\"1.2\"><manifest:file-entry manifest:full-path=\"/\" "
                           "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
                           "<manifest:file-entry manifest:full-path=\"content.xml\" "
                           "manifest:media-type=\"text/xml\"/></manifest:manifest>"});
    const std::string bytes = zip.write();
    return db::Bytes(bytes.begin(), bytes.end());
}

db::Bytes demoCartaEmbarque() {
    return openDocumentText({
        "CARTA DE EMBARQUE",
        "Invoice <<NUMERO_INVOICE>> da ordem <<ORDEM>>.",
        "Navio <<NOME_NAVIO>>, reserva <<NUMERO_RESERVA>>.",
        "Favor citar a invoice <<NUMERO_INVOICE>> em toda correspondência.",
    });
}

} // namespace refdb
