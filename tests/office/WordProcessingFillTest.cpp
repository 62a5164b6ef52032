// Filling Office Open XML documents: runs split over placeholders, headers and footers, bad input.
#include "tests/office/OfficeFixture.h"

#include "platform/office/FillTemplate.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

using namespace officetest;

namespace {

std::string runOf(const std::string& text, const std::string& properties = "") {
    return "<w:r>" + properties + "<w:t xml:space=\"preserve\">" + marked(text) + "</w:t></w:r>";
}

TEST(DocxFill, PlaceholderOverThreeRunsTakesTheFirstRunsFormatting) {
    std::string body = "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" +
                       runOf("Peso: &lt;", "<w:rPr><w:b/></w:rPr>") + "<w:proofErr w:type=\"spellStart\"/>" +
                       runOf("&lt;PE", "<w:rPr><w:i/></w:rPr>") + runOf("SO&gt;&gt; kg") + "</w:p>";
    Columns columns;
    columns.values = {{"PESO", "12 < 13 & \"ção\""}};
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        entryOf(office::FillTemplate(docxOf(body), std::ref(columns)), "word/document.xml").c_str(),
        pugi::parse_default | pugi::parse_ws_pcdata));
    pugi::xpath_node_set runs = document.select_nodes("//w:r");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].node().child("w:rPr").child("w:b"));
    EXPECT_STREQ(runs[0].node().child("w:t").text().get(), "Peso: 12 < 13 & \"ção\"");
    EXPECT_STREQ(runs[1].node().child("w:t").text().get(), "");
    EXPECT_STREQ(runs[2].node().child("w:t").text().get(), " kg");
    EXPECT_STREQ(runs[2].node().child("w:t").attribute("xml:space").value(), "preserve");
}

TEST(DocxFill, HeadersAndFootersAreFilledAndOtherPartsCopied) {
    auto part = [](const std::string& root, const std::string& text) {
        return "<w:" + root +
               " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:p>" + text +
               "</w:p></w:" + root + ">";
    };
    std::string settings = part("settings", runOf("<<NUM>>"));
    std::string bytes =
        docxOf("<w:p>" + runOf("<<NUM>>") + "<w:r><w:tab/></w:r>" + runOf("<<NUM>>") + "</w:p>",
               {{"word/header1.xml", part("hdr", runOf("Nº <<NU") + runOf("M>>"))},
                {"word/footer2.xml", part("ftr", runOf("<<NUM>> <<X>>"))},
                {"word/settings.xml", settings}});
    Columns columns;
    columns.values = {{"NUM", "42"}};
    std::string filled = office::FillTemplate(bytes, std::ref(columns));
    EXPECT_EQ(paragraphTexts(entryOf(filled, "word/document.xml"), "w:p"), std::vector<std::string>{"4242"});
    EXPECT_EQ(paragraphTexts(entryOf(filled, "word/header1.xml"), "w:p"), std::vector<std::string>{"Nº 42"});
    EXPECT_EQ(paragraphTexts(entryOf(filled, "word/footer2.xml"), "w:p"),
              std::vector<std::string>{"42 <<X>>"});
    EXPECT_EQ(entryOf(filled, "word/settings.xml"), settings);
    EXPECT_EQ(entryOf(filled, "[Content_Types].xml"), "<Types/>");
}

TEST(DocxFill, TextBoxParagraphIsFilledOnItsOwn) {
    std::string body = "<w:p>" + runOf("<<A") + "<w:r><w:drawing><w:txbxContent><w:p>" + runOf("<<A>>") +
                       "</w:p></w:txbxContent></w:drawing></w:r>" + runOf(">>") + "</w:p>";
    Columns columns;
    columns.values = {{"A", "1"}};
    EXPECT_EQ(
        paragraphTexts(entryOf(office::FillTemplate(docxOf(body), std::ref(columns)), "word/document.xml"),
                       "w:txbxContent/w:p"),
        std::vector<std::string>{"1"});
}

struct BadCase {
    const char* what;
    std::string bytes;
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.what;
}

class BadTemplates : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTemplates, RaiseAClearError) {
    Columns columns;
    try {
        office::FillTemplate(GetParam().bytes, std::ref(columns));
        FAIL() << "no error";
    } catch (const rtl::Error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplates,
    ::testing::Values(
        BadCase{"notZip", "plain text, no archive", "not a zip archive"},
        BadCase{"empty", "", "The template is empty."},
        BadCase{"neitherKind", zipOf({{"readme.txt", "hello"}}), "neither an OpenDocument text"},
        BadCase{"spreadsheet",
                zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                       {"content.xml", "<a/>"}}),
                "not a text document"},
        BadCase{"brokenContent", odtOf("<text:p>open", "<s/>"), "\"content.xml\" is not well-formed XML"},
        BadCase{"brokenHeader", docxOf("<w:p/>", {{"word/header1.xml", "<w:hdr><w:p></w:hdr>"}}),
                "\"word/header1.xml\" is not well-formed XML"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.what); });

} // namespace
