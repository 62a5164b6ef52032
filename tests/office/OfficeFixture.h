// Test scaffolding: small documents zipped with libzip, entries read back, and a column table.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace officetest {

struct ZipItem {
    std::string name;
    std::string data;
    bool stored = false;
};

// A zip archive of `items` in order, each deflated unless marked stored.
inline std::string zipOf(const std::vector<ZipItem>& items) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const ZipItem& item : items) {
        zip_source_t* data = zip_source_buffer(archive, item.data.data(), item.data.size(), 0);
        zip_int64_t index = zip_file_add(archive, item.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 item.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(zip_source_tell(target)), '\0');
    zip_source_seek(target, 0, SEEK_SET);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

struct ReadEntry {
    std::string name;
    std::string data;
    std::uint16_t method;
};

// Every entry of the archive `bytes`, in archive order.
inline std::vector<ReadEntry> unzip(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    std::vector<ReadEntry> entries;
    if (!archive) {
        ADD_FAILURE() << "not a zip archive";
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string data(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (stat.size > 0) zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        entries.push_back({stat.name, data, stat.comp_method});
    }
    zip_discard(archive);
    zip_error_fini(&error);
    return entries;
}

inline std::string entryOf(const std::string& bytes, const std::string& name) {
    for (const ReadEntry& entry : unzip(bytes))
        if (entry.name == name) return entry.data;
    ADD_FAILURE() << "no entry " << name;
    return "";
}

// Looks columns up in a fixed table.
struct Columns {
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::string> operator()(std::string_view column) const {
        auto found = values.find(column);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

// The text of every paragraph element named `paragraph` in `xml`, in document order.
inline std::vector<std::string> paragraphTexts(const std::string& xml, const char* paragraph) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    std::vector<std::string> texts;
    for (const pugi::xpath_node& found : document.select_nodes((std::string("//") + paragraph).c_str())) {
        std::string text;
        for (const pugi::xpath_node& node : found.node().select_nodes(".//text()"))
            text += node.node().value();
        texts.push_back(text);
    }
    return texts;
}

inline const std::string kOdtContentHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>";
inline const std::string kOdtContentTail = "</office:text></office:body></office:document-content>";

inline const std::string kDocxHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
inline const std::string kDocxTail = "</w:body></w:document>";

// `xml` with each "<<" and ">>" written as character references, as a document stores placeholder text.
inline std::string marked(std::string xml) {
    for (auto [from, to] : {std::pair<std::string, std::string>{"<<", "&lt;&lt;"}, {">>", "&gt;&gt;"}})
        for (std::size_t at = xml.find(from); at != std::string::npos; at = xml.find(from, at + to.size()))
            xml.replace(at, from.size(), to);
    return xml;
}

// An OpenDocument text whose body is `body` and whose styles part is `styles`.
inline std::string odtOf(const std::string& body, const std::string& styles) {
    return zipOf({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                  {"content.xml", kOdtContentHead + marked(body) + kOdtContentTail},
                  {"styles.xml", marked(styles)},
                  {"META-INF/manifest.xml", "<manifest/>"}});
}

// An Office Open XML document whose body is `body`, with `parts` added as further entries.
inline std::string docxOf(const std::string& body, std::vector<ZipItem> parts = {}) {
    parts.insert(parts.begin(), {{"[Content_Types].xml", "<Types/>"},
                                 {"word/document.xml", kDocxHead + marked(body) + kDocxTail}});
    return zipOf(parts);
}

} // namespace officetest
