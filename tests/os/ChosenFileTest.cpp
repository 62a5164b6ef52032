// Reading a file a person chose, through a link as the person sees it, while the files the system
// reads back itself are never read through one.
#include "OsTestFolder.h"

#include "platform/os/FileReplace.h"
#include "platform/rtl/Error.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

TEST(ChosenFile, IsReadThroughALinkWhereTheSystemsOwnFilesAreNot) {
    ostest::TestFolder folder;
    const std::string file = folder.path + "/nota.pdf", link = folder.path + "/atalho.pdf";
    ostest::writeText(file, "%PDF-1.4 nota");
    std::filesystem::create_symlink(file, link);
    std::filesystem::create_symlink(folder.path + "/sumiu.pdf", folder.path + "/quebrado.pdf");
    ASSERT_EQ(::mkfifo((folder.path + "/fila").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder.path + "/fila", folder.path + "/fila.pdf");

    std::string content;
    EXPECT_TRUE(os::readChosenFile(link, content));
    EXPECT_EQ(content, "%PDF-1.4 nota");
    EXPECT_TRUE(os::readChosenFile(file, content));
    EXPECT_EQ(content, "%PDF-1.4 nota");
    EXPECT_FALSE(os::readChosenFile(folder.path + "/quebrado.pdf", content));         // dangling: not there
    EXPECT_THROW(os::readChosenFile(folder.path + "/fila.pdf", content), rtl::Error); // never blocks
    EXPECT_THROW(os::readChosenFile(folder.path, content), rtl::Error);

    EXPECT_THROW(os::readWholeFile(link, content), rtl::Error); // the system's own: no link followed
    EXPECT_TRUE(os::readWholeFile(file, content));
}

} // namespace
