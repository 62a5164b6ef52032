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

db::Bytes demoPackingList() {
    const std::string modelo = "orvalis-report 1\n"
                               "# The demo's packing list: the invoice (master query INVOICE) and its "
                               "containers (detail CONTAINERS).\n"
                               "report \"PACKING LIST\"\n"
                               "  units mm\n"
                               "  title \"Packing list\"\n"
                               "  pipeline \"rbpl_CONTAINERS\"\n"
                               "  band title 32\n"
                               "    item dbText\n"
                               "      box 0 0 190 9\n"
                               "      pipeline \"rbpl_INVOICE\"\n"
                               "      field \"TITULO\"\n"
                               "      font \"Arial\" 16 bold\n"
                               "      alignment center\n"
                               "    end\n"
                               "    item label\n"
                               "      box 0 12 30 5\n"
                               "      text \"Invoice\"\n"
                               "      font \"Arial\" 10 bold\n"
                               "    end\n"
                               "    item dbText\n"
                               "      box 30 12 120 5\n"
                               "      pipeline \"rbpl_INVOICE\"\n"
                               "      field \"NUMERO_INVOICE\"\n"
                               "    end\n"
                               "    item label\n"
                               "      box 0 17 30 5\n"
                               "      text \"Ordem\"\n"
                               "      font \"Arial\" 10 bold\n"
                               "    end\n"
                               "    item dbText\n"
                               "      box 30 17 120 5\n"
                               "      pipeline \"rbpl_INVOICE\"\n"
                               "      field \"ORDEM\"\n"
                               "    end\n"
                               "    item label\n"
                               "      box 0 22 30 5\n"
                               "      text \"Navio\"\n"
                               "      font \"Arial\" 10 bold\n"
                               "    end\n"
                               "    item dbText\n"
                               "      box 30 22 120 5\n"
                               "      pipeline \"rbpl_INVOICE\"\n"
                               "      field \"NOME_NAVIO\"\n"
                               "    end\n"
                               "    item label\n"
                               "      box 0 27 30 5\n"
                               "      text \"Reserva\"\n"
                               "      font \"Arial\" 10 bold\n"
                               "    end\n"
                               "    item dbText\n"
                               "      box 30 27 120 5\n"
                               "      pipeline \"rbpl_INVOICE\"\n"
                               "      field \"NUMERO_RESERVA\"\n"
                               "    end\n"
                               "  end\n"
                               "  band columnHeader 7\n"
                               "    item label\n"
                               "      box 0 0 60 6\n"
                               "      text \"Container\"\n"
                               "      font \"Arial\" 10 bold\n"
                               "    end\n"
                               "    item label\n"
                               "      box 60 0 60 6\n"
                               "      text \"Lacre\"\n"
                               "      font \"Arial\" 10 bold\n"
                               "    end\n"
                               "    item label\n"
                               "      box 120 0 60 6\n"
                               "      text \"Lacre SIF\"\n"
                               "      font \"Arial\" 10 bold\n"
                               "    end\n"
                               "  end\n"
                               "  band detail 6\n"
                               "    item dbText\n"
                               "      box 0 0 60 5\n"
                               "      field \"NUMERO_CONTAINER\"\n"
                               "    end\n"
                               "    item dbText\n"
                               "      box 60 0 60 5\n"
                               "      field \"LACRE\"\n"
                               "    end\n"
                               "    item dbText\n"
                               "      box 120 0 60 5\n"
                               "      field \"LACRE_SIF\"\n"
                               "    end\n"
                               "  end\n"
                               "  band summary 8\n"
                               "    item calc\n"
                               "      box 0 1 60 5\n"
                               "      field \"NUMERO_CONTAINER\"\n"
                               "      calc count\n"
                               "      displayFormat \"0 container(s)\"\n"
                               "    end\n"
                               "  end\n"
                               "end\n";
    return db::Bytes(modelo.begin(), modelo.end());
}

} // namespace refdb
