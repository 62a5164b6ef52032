// The user's private folder: where it is, what it refuses, and stored files written into it.
#include "OsTestFolder.h"

#include "platform/os/Environment.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using ostest::modeOf;
using ostest::readText;

TEST(StoredFileNames, AreCutToTheirLastComponentOrRefused) {
    struct Case {
        const char* stored;
        const char* name; // nullptr: refused with a message holding `message`
        const char* message;
    };
    const Case cases[] = {
        {"nota fiscal.pdf", "nota fiscal.pdf", nullptr},
        {"C:\\Documentos\\Anexos\\contrato.doc", "contrato.doc", nullptr},
        {"../../.bashrc", ".bashrc", nullptr},
        {"/etc/passwd", "passwd", nullptr},
        {"pasta/sub\\etiqueta.jpg", "etiqueta.jpg", nullptr},
        {"Relatório ção.pdf", "Relatório ção.pdf", nullptr},
        {"", nullptr, "names no file"},
        {"C:\\Anexos\\", nullptr, "names no file"},
        {"docs/", nullptr, "names no file"},
        {".", nullptr, "names a folder"},
        {"..", nullptr, "names a folder"},
        {"a/..", nullptr, "names a folder"},
        {"linha\nnova.txt", nullptr, "control character"},
        {"tab\t.txt", nullptr, "control character"},
        {"del\x7f.txt", nullptr, "control character"},
    };
    for (const Case& c : cases) {
        if (c.name != nullptr) {
            EXPECT_EQ(os::fileNameOf(c.stored), c.name) << c.stored;
            continue;
        }
        try {
            os::fileNameOf(c.stored);
            ADD_FAILURE() << "accepted: " << c.stored;
        } catch (const rtl::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    const std::string withNul("a\0b", 3);
    EXPECT_THROW(os::fileNameOf(withNul), rtl::Error);
}

struct UserFolder : ::testing::Test {
    ostest::TestFolder base;
    os::EnvOverride runtime{"XDG_RUNTIME_DIR", base.path};
    std::string folder() const { return base.path + "/orvalis/files"; }
};

TEST_F(UserFolder, IsMadePrivateInTheFirstPerUserPlaceThatIsSet) {
    struct Case {
        const char* name;
        std::optional<std::string> runtime, cache, home;
        std::string expected;
    };
    const std::string b = base.path;
    const Case cases[] = {
        {"runtime folder", b + "/run", b + "/cache", b + "/home", b + "/run/orvalis/files/"},
        {"relative runtime folder", "run", b + "/cache", b + "/home", b + "/cache/orvalis/files/"},
        {"cache folder", std::nullopt, b + "/cache", b + "/home", b + "/cache/orvalis/files/"},
        {"home", "", std::nullopt, b + "/home", b + "/home/.cache/orvalis/files/"},
    };
    for (const Case& c : cases) {
        os::EnvOverride runtimeDir("XDG_RUNTIME_DIR", c.runtime), cacheDir("XDG_CACHE_HOME", c.cache),
            home("HOME", c.home);
        const os::PrivateFolder made = os::userFilesFolder();
        EXPECT_EQ(made.path(), c.expected) << c.name;
        EXPECT_EQ(modeOf(c.expected), 0700u) << c.name;
    }
    EXPECT_EQ(modeOf(b + "/home/.cache"), 0700u); // missing parents are private too
}

TEST_F(UserFolder, RefusesAFolderOthersCanReachAndNeverLoosensOrTakesItOver) {
    fs::create_directories(folder());
    ::chmod(folder().c_str(), 0755);
    EXPECT_THROW(os::userFilesFolder(), rtl::Error);
    EXPECT_THROW(os::writeUserFile("nota.pdf", "x"), rtl::Error);
    EXPECT_EQ(modeOf(folder()), 0755u);
    EXPECT_FALSE(fs::exists(folder() + "/nota.pdf"));

    // A link where the folder should be (someone pointing it elsewhere) is refused.
    fs::remove(folder());
    fs::create_directory(base.path + "/elsewhere");
    ::chmod((base.path + "/elsewhere").c_str(), 0700);
    fs::create_directory_symlink(base.path + "/elsewhere", folder());
    EXPECT_THROW(os::writeUserFile("nota.pdf", "x"), rtl::Error);
    EXPECT_FALSE(fs::exists(base.path + "/elsewhere/nota.pdf"));

    if (::geteuid() == 0) { // only root can give a folder away
        fs::remove(folder());
        fs::create_directory(folder());
        ::chmod(folder().c_str(), 0700);
        ASSERT_EQ(::chown(folder().c_str(), 65534, 65534), 0);
        try {
            os::userFilesFolder();
            ADD_FAILURE() << "a folder of another user was used";
        } catch (const rtl::Error& e) {
            EXPECT_NE(std::string(e.what()).find("another user"), std::string::npos) << e.what();
        }
    }
}

TEST_F(UserFolder, WritesAStoredFileUnderItsLastNameReplacingWithoutFollowingLinks) {
    const std::string written = os::writeUserFile("C:\\Anexos\\contrato.doc", "primeira");
    EXPECT_EQ(written, folder() + "/contrato.doc");
    EXPECT_EQ(readText(written), "primeira");
    EXPECT_EQ(modeOf(written), 0600u);
    EXPECT_EQ(os::writeUserFile("contrato.doc", std::string("segunda\0binário", 15)), written);
    EXPECT_EQ(readText(written), std::string("segunda\0binário", 15));

    // A name climbing out lands inside; a link at the name is replaced, its target left alone.
    EXPECT_EQ(os::writeUserFile("../../fora.txt", "dentro"), folder() + "/fora.txt");
    EXPECT_FALSE(fs::exists(base.path + "/fora.txt"));
    ostest::writeText(base.path + "/alvo.txt", "intocado");
    fs::create_symlink(base.path + "/alvo.txt", folder() + "/etiqueta.jpg");
    os::writeUserFile("etiqueta.jpg", "imagem");
    EXPECT_FALSE(fs::is_symlink(folder() + "/etiqueta.jpg"));
    EXPECT_EQ(readText(folder() + "/etiqueta.jpg"), "imagem");
    EXPECT_EQ(readText(base.path + "/alvo.txt"), "intocado");

    // A folder at the name cannot be replaced: a clear error, and nothing else is touched.
    fs::create_directory(folder() + "/pasta.pdf");
    EXPECT_THROW(os::writeUserFile("pasta.pdf", "x"), rtl::Error);
    EXPECT_TRUE(fs::is_directory(folder() + "/pasta.pdf"));
    EXPECT_THROW(os::writeUserFile("..", "x"), rtl::Error);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"contrato.doc", "etiqueta.jpg", "fora.txt", "pasta.pdf"}));
}

} // namespace
