// Filling OpenDocument texts: placeholders plain and split over spans, in the body and the header.
#include "tests/office/OfficeFixture.h"

#include "platform/office/FillTemplate.h"

#include <gtest/gtest.h>

using namespace officetest;

namespace {

Columns odtColumns() {
    Columns columns;
    columns.values = {{"NOME", "Frigorífico São João"}, {"PESO", "1.250,00"}, {"OBS", "a < b & c > \"d\""}};
    return columns;
}

struct OdtCase {
    const char* what;
    std::string paragraph;
    std::string expected;
};

void PrintTo(const OdtCase& c, std::ostream* out) {
    *out << c.what;
}

class OdtParagraphs : public ::testing::TestWithParam<OdtCase> {};

TEST_P(OdtParagraphs, FillsTheParagraphText) {
    Columns columns = odtColumns();
    std::string filled =
        office::FillTemplate(odtOf(GetParam().paragraph, "<office:document-styles/>"), std::ref(columns));
    EXPECT_EQ(paragraphTexts(entryOf(filled, "content.xml"), "text:p"),
              std::vector<std::string>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OdtParagraphs,
    ::testing::Values(
        OdtCase{"plain", "<text:p>Cliente: <<NOME>>.</text:p>", "Cliente: Frigorífico São João."},
        OdtCase{"twoSpans", "<text:p><text:span>Peso <<PE</text:span><text:span>SO>> kg</text:span></text:p>",
                "Peso 1.250,00 kg"},
        OdtCase{"threeSpans",
                "<text:p>x<text:span>&lt;</text:span><text:span>&lt;NO</text:span>ME&gt;&gt;y</text:p>",
                "xFrigorífico São Joãoy"},
        OdtCase{
            "splitPlaceholdersShareARun",
            "<text:p><text:span><<PE</text:span><text:span>SO>>-<<NO</text:span><text:span>ME>>!</text:span>"
            "</text:p>",
            "1.250,00-Frigorífico São João!"},
        OdtCase{"repeated", "<text:p><<PESO>>/<<PESO>>/<<PESO>></text:p>", "1.250,00/1.250,00/1.250,00"},
        OdtCase{"unknownStays", "<text:p><<NADA>> e <<PESO>></text:p>", "<<NADA>> e 1.250,00"},
        OdtCase{"escapedValue", "<text:p><<OBS>></text:p>", "a < b & c > \"d\""},
        OdtCase{"nestedOpening", "<text:p>&lt;<<PESO>>></text:p>", "<1.250,00>"},
        OdtCase{"tabBreaksIt", "<text:p><<PE<text:tab/>SO>></text:p>", "<<PESO>>"},
        OdtCase{"bookmarkIsTransparent", "<text:p><<PE<text:bookmark text:name=\"m\"/>SO>></text:p>",
                "1.250,00"}),
    [](const ::testing::TestParamInfo<OdtCase>& info) { return std::string(info.param.what); });

TEST(OdtFill, ValueTakesTheFormattingOfTheRunThePlaceholderStartsIn) {
    Columns columns = odtColumns();
    std::string body = "<text:p><text:span text:style-name=\"Negrito\">A <<NO</text:span>"
                       "<text:span text:style-name=\"Italico\">ME>> B</text:span></text:p>";
    pugi::xml_document content;
    ASSERT_TRUE(content.load_string(
        entryOf(office::FillTemplate(odtOf(body, "<x/>"), std::ref(columns)), "content.xml").c_str()));
    pugi::xml_node paragraph = content.select_node("//text:p").node();
    pugi::xml_node first = paragraph.first_child();
    EXPECT_STREQ(first.attribute("text:style-name").value(), "Negrito");
    EXPECT_STREQ(first.text().get(), "A Frigorífico São João");
    EXPECT_STREQ(first.next_sibling().attribute("text:style-name").value(), "Italico");
    EXPECT_STREQ(first.next_sibling().text().get(), " B");
}

TEST(OdtFill, HeaderInStylesIsFilledAndValuesAreNotSearchedAgain) {
    Columns columns;
    columns.values = {{"A", "<<B>>"}, {"B", "never"}};
    std::string styles =
        "<office:document-styles xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
        "<style:header><text:p>Fatura <<A>></text:p></style:header></office:document-styles>";
    std::string filled =
        office::FillTemplate(odtOf("<text:h>Título <<B>></text:h>", styles), std::ref(columns));
    EXPECT_EQ(paragraphTexts(entryOf(filled, "styles.xml"), "text:p"),
              std::vector<std::string>{"Fatura <<B>>"});
    EXPECT_EQ(paragraphTexts(entryOf(filled, "content.xml"), "text:h"),
              std::vector<std::string>{"Título never"});
}

TEST(OdtFill, MimetypeComesFirstStoredAndOtherEntriesAreCopied) {
    std::string picture("\x89PNG\0\x01\x02", 7);
    std::string bytes =
        zipOf({{"content.xml", kOdtContentHead + marked("<text:p><<PESO>></text:p>") + kOdtContentTail},
               {"Pictures/logo.png", picture, true},
               {"META-INF/manifest.xml", "<manifest/>"},
               {"mimetype", "application/vnd.oasis.opendocument.text"}});
    Columns columns = odtColumns();
    std::vector<ReadEntry> entries = unzip(office::FillTemplate(bytes, std::ref(columns)));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "mimetype");
    EXPECT_EQ(entries[0].method, ZIP_CM_STORE);
    EXPECT_EQ(entries[0].data, "application/vnd.oasis.opendocument.text");
    EXPECT_EQ(entries[1].name, "content.xml");
    EXPECT_EQ(entries[2].data, picture);
    EXPECT_EQ(entries[2].method, ZIP_CM_STORE);
    EXPECT_EQ(entries[3].data, "<manifest/>");
}

TEST(OdtFill, PartWithoutKnownPlaceholderKeepsItsBytes) {
    std::string styles =
        "<?xml version=\"1.0\"?>\n<office:document-styles>  <x a='1'/> </office:document-styles>";
    Columns columns = odtColumns();
    std::string filled = office::FillTemplate(odtOf("<text:p><<NADA>></text:p>", styles), std::ref(columns));
    EXPECT_EQ(entryOf(filled, "styles.xml"), styles);
    EXPECT_EQ(entryOf(filled, "content.xml"),
              kOdtContentHead + marked("<text:p><<NADA>></text:p>") + kOdtContentTail);
}

} // namespace

// XML 1.0 allows no control character other than tab, line feed and carriage return, not even as a
// character reference, so a value holding one loses it; the three allowed ones stay.
TEST(OdtFill, CharactersXmlForbidsAreDroppedFromValues) {
    for (int c = 0; c < 0x20; ++c) {
        SCOPED_TRACE("character " + std::to_string(c));
        const bool allowed = c == '\t' || c == '\n' || c == '\r';
        Columns columns;
        columns.values = {{"OBS", std::string("a") + static_cast<char>(c) + "b"}};
        for (const bool docx : {false, true}) {
            const std::string filled =
                docx ? office::FillTemplate(docxOf("<w:p><w:r><w:t><<OBS>>!</w:t></w:r></w:p>"),
                                            std::ref(columns))
                     : office::FillTemplate(odtOf("<text:p><<OBS>>!</text:p>", "<x/>"), std::ref(columns));
            const std::string part = entryOf(filled, docx ? "word/document.xml" : "content.xml");
            EXPECT_EQ(part.find("&#"), std::string::npos) << part;
            for (const unsigned char byte : part)
                if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') ADD_FAILURE() << part;
            // A reader takes a carriage return in text for a line feed, as XML says.
            const char kept = c == '\r' ? '\n' : static_cast<char>(c);
            const std::string expected = allowed ? std::string("a") + kept + "b!" : "ab!";
            EXPECT_EQ(paragraphTexts(part, docx ? "w:p" : "text:p"), std::vector<std::string>{expected});
        }
    }
}
