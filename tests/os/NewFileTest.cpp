// New files in a private folder: never replacing one, a taken name gets the next free one, links are
// not followed.
#include "OsTestFolder.h"

#include "platform/os/ExecutableFile.h"
#include "platform/os/NewFile.h"
#include "platform/rtl/Error.h"

#include <filesystem>
#include <unistd.h>

namespace {

using ostest::modeOf;
using ostest::readText;

TEST(NewFile, TakenNamesGetTheNextFreeOneAndNothingIsReplaced) {
    ostest::TestFolder base;
    const os::PrivateFolder folder(base.path + "/files");
    const std::string first = os::createNewFile(folder, "C:\\modelos\\relatorio.pdf", "um");
    const std::string second = os::createNewFile(folder, "relatorio.pdf", "dois");
    ostest::writeText(folder.path() + "relatorio (3).pdf", "de outro");
    const std::string fourth = os::createNewFile(folder, "relatorio.pdf", "quatro");
    const std::string hidden = os::createNewFile(folder, ".oculto", "a");
    const std::string hiddenAgain = os::createNewFile(folder, ".oculto", "b");

    EXPECT_EQ(first, folder.path() + "relatorio.pdf");
    EXPECT_EQ(second, folder.path() + "relatorio (2).pdf");
    EXPECT_EQ(fourth, folder.path() + "relatorio (4).pdf");
    EXPECT_EQ(hiddenAgain, folder.path() + ".oculto (2)");
    EXPECT_EQ(readText(first), "um");
    EXPECT_EQ(readText(second), "dois");
    EXPECT_EQ(readText(folder.path() + "relatorio (3).pdf"), "de outro");
    EXPECT_EQ(readText(fourth), "quatro");
    EXPECT_EQ(readText(hidden), "a");
    EXPECT_EQ(modeOf(first), 0600u);
}

TEST(NewFile, ALinkAtTheNameIsPassedOverNotFollowed) {
    ostest::TestFolder base;
    const os::PrivateFolder folder(base.path + "/files");
    ostest::writeText(base.path + "/alvo", "intacto");
    ASSERT_EQ(::symlink((base.path + "/alvo").c_str(), (folder.path() + "doc.odt").c_str()), 0);
    EXPECT_EQ(os::createNewFile(folder, "doc.odt", "novo"), folder.path() + "doc (2).odt");
    EXPECT_EQ(readText(base.path + "/alvo"), "intacto");
    EXPECT_THROW(os::createNewFile(folder, "pasta/..", "x"), rtl::Error);
}

TEST(ExecutableFile, OnlyAnAbsoluteExecutableRegularFileIsAProgram) {
    ostest::TestFolder base;
    const std::string programa = base.path + "/editor";
    const std::string texto = base.path + "/nota.txt";
    ostest::writeText(programa, "#!/bin/sh\n");
    ostest::writeText(texto, "nota");
    std::filesystem::permissions(programa, std::filesystem::perms::owner_all);
    EXPECT_TRUE(os::isExecutableFile(programa));
    EXPECT_FALSE(os::isExecutableFile(texto));
    EXPECT_FALSE(os::isExecutableFile(base.path));
    EXPECT_FALSE(os::isExecutableFile(base.path + "/falta"));
    EXPECT_FALSE(os::isExecutableFile("editor"));
    EXPECT_FALSE(os::isExecutableFile(""));
}

} // namespace
