// The per-user preferences store and settings files: what they keep, where, and what they refuse.
#include "OsTestFolder.h"

#include "platform/os/Environment.h"
#include "platform/os/IniFile.h"
#include "platform/os/Registry.h"
#include "platform/rtl/Error.h"

#include <filesystem>

namespace {

using ostest::modeOf;
using ostest::readText;

const std::string preferenceKey = "\\Software\\Tolvarin\\Preferencias\\OrdemVendaExportacao";

struct Preferences : ::testing::Test {
    ostest::TestFolder folder;
    std::string file = folder.path + "/preferences.ini";
    os::PreferencesFileOverride store{file};
};

TEST_F(Preferences, KeysAreMadeOnRequestAndValuesComeBackExactly) {
    os::TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(preferenceKey, false));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(reg.OpenKey(preferenceKey, true));
    EXPECT_TRUE(std::filesystem::exists(file)); // the made key is written at once
    EXPECT_FALSE(reg.ValueExists("localizadorPrincipal"));
    EXPECT_EQ(reg.ReadString("localizadorPrincipal"), "");
    reg.WriteString("localizadorPrincipal", "\"INVOICE\"");
    EXPECT_EQ(modeOf(file), 0600u);

    os::TRegistry other; // another store, names in another case
    EXPECT_TRUE(other.OpenKey("\\software\\TOLVARIN\\preferencias\\ordemvendaexportacao\\", false));
    EXPECT_TRUE(other.ValueExists("LOCALIZADORPRINCIPAL"));
    EXPECT_EQ(other.ReadString("localizadorprincipal"), "\"INVOICE\"");

    const std::vector<std::pair<std::string, std::string>> values = {
        {"quebra", "linha 1\r\nlinha 2"},
        {"sinais", "a=b;[c]%20\\d"},
        {" brancos ", "  dentro  "},
        {"nome=com[sinais]", "x"},
        {"acentuação", "Ordem Venda Exportação"},
        {"vazio", ""},
    };
    for (const auto& [name, value] : values)
        reg.WriteString(name, value);
    other.WriteString("outro", "do segundo"); // written over a file the first store changed
    os::TRegistry reader;
    ASSERT_TRUE(reader.OpenKey(preferenceKey, false));
    for (const auto& [name, value] : values)
        EXPECT_EQ(reader.ReadString(name), value) << name;
    EXPECT_TRUE(reader.ValueExists("vazio"));
    EXPECT_EQ(reader.ReadString("localizadorPrincipal"), "\"INVOICE\"");
    EXPECT_EQ(reader.ReadString("outro"), "do segundo");
    EXPECT_NE(readText(file).find("localizadorPrincipal=\"INVOICE\"\r\n"), std::string::npos);
    EXPECT_THROW(reader.WriteString("", "x"), rtl::Error);
}

TEST_F(Preferences, RelativeKeysOpenBelowTheOpenKeyAndClosingReturnsToTheRoot) {
    os::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Tolvarin", true));
    ASSERT_TRUE(reg.OpenKey("Preferencias\\OrdemVendaExportacao", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Tolvarin\\Preferencias\\OrdemVendaExportacao");
    reg.WriteString("localizadorPrincipal", "\"CONTAINER\"");
    EXPECT_FALSE(reg.OpenKey("Inexistente", false));
    EXPECT_EQ(reg.ReadString("localizadorPrincipal"), "\"CONTAINER\""); // a failed open keeps the key
    reg.CloseKey();
    EXPECT_FALSE(reg.ValueExists("localizadorPrincipal"));
    ASSERT_TRUE(reg.OpenKey(preferenceKey, false));
    EXPECT_EQ(reg.ReadString("localizadorPrincipal"), "\"CONTAINER\"");
}

TEST_F(Preferences, LiveInTheUsersConfigurationFolderWhichMustBePrivate) {
    {
        os::PreferencesFileOverride nested(folder.path + "/other.ini");
        EXPECT_EQ(os::preferencesFile(), folder.path + "/other.ini");
    }
    EXPECT_EQ(os::preferencesFile(), file);
    ::chmod(folder.path.c_str(), 0755);
    os::TRegistry reg;
    EXPECT_THROW(reg.OpenKey(preferenceKey, true), rtl::Error);
    EXPECT_FALSE(std::filesystem::exists(file));
    ::chmod(folder.path.c_str(), 0700);

    ostest::TestFolder home;
    const std::string& h = home.path;
    struct Case {
        std::optional<std::string> configHome;
        std::string expected;
    };
    for (const Case& c : {Case{h + "/config", h + "/config/orvalis/preferences.ini"},
                          Case{"config", h + "/home/.config/orvalis/preferences.ini"},
                          Case{std::nullopt, h + "/home/.config/orvalis/preferences.ini"}}) {
        os::PreferencesFileOverride defaultPlace(std::nullopt);
        os::EnvOverride config("XDG_CONFIG_HOME", c.configHome), homeDir("HOME", h + "/home");
        EXPECT_EQ(os::preferencesFile(), c.expected);
        os::TRegistry inPlace;
        ASSERT_TRUE(inPlace.OpenKey(preferenceKey, true));
        inPlace.WriteString("localizadorPrincipal", "\"ORDEM VENDA\"");
        EXPECT_EQ(modeOf(c.expected.substr(0, c.expected.rfind('/'))), 0700u);
        EXPECT_EQ(modeOf(c.expected), 0600u);
    }
}

TEST(SettingsFile, WritesKeysAtOnceKeepingTheFilesOtherLines) {
    ostest::TestFolder folder;
    const std::string path = folder.path + "/ABRE.INI";
    os::TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Editor", "WinWord", "C:\\Office\\WINWORD.EXE"), "C:\\Office\\WINWORD.EXE");
    EXPECT_FALSE(ini.SectionExists("Editor"));
    ini.WriteString("Editor", "WinWord", "/usr/bin/lowriter");
    EXPECT_EQ(readText(path), "[Editor]\r\nWinWord=/usr/bin/lowriter\r\n");

    ostest::writeText(path,
                      "; feito à mão\n[Outra]\nchave = valor \n\n[editor]\nwinword=velho\nlinha solta\n\n");
    os::TIniFile again(path);
    EXPECT_TRUE(again.SectionExists("EDITOR"));
    EXPECT_EQ(again.ReadString("Outra", "CHAVE", ""), "valor");
    again.WriteString("Editor", "WinWord", "C:\\Arquivos de programas\\WINWORD.EXE");
    again.WriteString("Editor", "Novo", "1");
    again.WriteString("Terceira", "k", "v");
    EXPECT_EQ(readText(path),
              "; feito à mão\r\n[Outra]\r\nchave=valor\r\n\r\n[editor]\r\n"
              "winword=C:\\Arquivos de programas\\WINWORD.EXE\r\nlinha solta\r\nNovo=1\r\n\r\n"
              "[Terceira]\r\nk=v\r\n");
}

TEST(SettingsFile, RefusesWhatALineCannotHoldAndLosesNothing) {
    ostest::TestFolder folder;
    const std::string path = folder.path + "/ABRE.INI";
    os::TIniFile ini(path);
    ini.WriteString("Editor", "WinWord", "antigo");
    const std::string before = readText(path);
    struct Case {
        const char* name;
        std::string section, key, value;
    };
    const Case cases[] = {
        {"line break in the value", "Editor", "WinWord", "a\r\n[Injetada]\r\nx=y"},
        {"NUL in the value", "Editor", "WinWord", std::string("a\0b", 3)},
        {"empty section", "", "WinWord", "x"},
        {"bracket in the section", "Ed]itor", "WinWord", "x"},
        {"empty key", "Editor", " ", "x"},
        {"equals in the key", "Editor", "a=b", "x"},
        {"key read as a section", "Editor", "[x]", "x"},
        {"key read as a comment", "Editor", ";x", "x"},
        {"line break in the key", "Editor", "a\nb", "x"},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), rtl::Error) << c.name;
    EXPECT_EQ(readText(path), before);

    std::filesystem::create_directory(folder.path + "/pasta.ini");
    EXPECT_THROW(os::TIniFile(folder.path + "/pasta.ini").WriteString("Editor", "k", "v"), rtl::Error);
    EXPECT_THROW(os::TIniFile(folder.path + "/pasta.ini").ReadString("Editor", "k", ""), rtl::Error);
    EXPECT_THROW(os::TIniFile(folder.path + "/falta/ABRE.INI").WriteString("Editor", "k", "v"), rtl::Error);
}

} // namespace
