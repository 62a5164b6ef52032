// The database module's creation: the grid translation file beside the host program, its languages,
// and a file that does not load, which the framework's default error box reports.
#include "frame/DataModule_Library.h"
#include "frame/IniFile.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A program folder holding a translation file, or none.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::optional<std::string>& translation)
        : path_((std::filesystem::temp_directory_path() / ("orvalis-program-" + std::to_string(::getpid())))
                    .string() +
                "/") {
        std::filesystem::create_directories(path_);
        if (translation) std::ofstream(path_ + "traducaodevexpress.ini") << *translation;
    }
    ~ProgramFolder() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct Loaded {
    bool active;
    int index;
    std::string text; // the resource "cxSFilterBoxAll" with the built-in text "(All)"
};

Loaded load(const std::optional<std::string>& translation, ui::ScriptedDriver& script) {
    ProgramFolder folder(translation);
    ui::TApplication app;
    app.setTitle("Orvalis");
    app.setModalDriver(&script);
    frame::TDataModule_Library* module = nullptr;
    frame::CreateDataModule(app, module, folder.path());
    return {module->cxLocalizer().Active(), module->cxLocalizer().LanguageIndex(),
            module->cxLocalizer().text("cxSFilterBoxAll", "(All)")};
}

TEST(DataModule, TheTranslationFileSelectsItsSecondLanguageOrItsOnlyOne) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        Loaded expected;
    };
    for (const Case& c :
         std::vector<Case>{{"NoFile", std::nullopt, {false, 0, "(All)"}},
                           {"OneLanguage", "[1046]\ncxSFilterBoxAll=(Todos)\n", {true, 0, "(Todos)"}},
                           {"ThreeLanguages",
                            "[1046]\ncxSFilterBoxAll=(Todos)\n[3082]\ncxSFilterBoxAll=\"(Todas) "
                            "\"\n[1033]\ncxSFilterBoxAll=(All)\n",
                            {true, 1, "(Todas) "}},
                           {"LanguageWithoutTheText", "[1046]\n[3082]\nOutro=x\n", {true, 1, "(All)"}}}) {
        SCOPED_TRACE(c.name);
        ui::ScriptedDriver script;
        const Loaded loaded = load(c.file, script);
        EXPECT_EQ(loaded.active, c.expected.active);
        EXPECT_EQ(loaded.index, c.expected.index);
        EXPECT_EQ(loaded.text, c.expected.text);
        script.verifyDone();
    }
}

TEST(DataModule, AFileThatDoesNotLoadShowsTheDefaultErrorBoxAndTheLoadGoesOn) {
    for (const std::string& file : {std::string("[1046]\nsem igual\n"), std::string("; only a comment\n")}) {
        SCOPED_TRACE(file);
        ui::ScriptedDriver script;
        const std::string path =
            (std::filesystem::temp_directory_path() / ("orvalis-program-" + std::to_string(::getpid())) /
             "traducaodevexpress.ini")
                .string();
        script.box(ui::BoxKind::Error,
                   file.starts_with(";") ? "The translation file " + path + " holds no language."
                                         : path + ", line 2: not a [section] or a NAME=value line.",
                   std::nullopt, "Orvalis");
        const Loaded loaded = load(file, script);
        EXPECT_FALSE(loaded.active);
        script.verifyDone();
    }
}

TEST(IniFile, SectionsAndEntriesInFileOrder) {
    const frame::IniFile file = frame::IniFile::parse(
        "\xEF\xBB\xBFTOP=1\r\n# comment\n[ A ]\n k = v \n; other comment\nq=\"  \"\n[B]\n", "x");
    EXPECT_EQ(file.top().value("top"), "1");
    const auto sections = file.namedSections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0]->name, "A");
    EXPECT_EQ(sections[0]->value("K"), "v");
    EXPECT_EQ(sections[0]->value("q"), "  ");
    EXPECT_EQ(sections[1]->entries.size(), 0u);
    EXPECT_THROW(frame::IniFile::parse("[A]\n=v\n", "x"), rtl::Error);
    EXPECT_THROW(frame::IniFile::load("/nonexistent/file.ini"), rtl::Error);
}

} // namespace
