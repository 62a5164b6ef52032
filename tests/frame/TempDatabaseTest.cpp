// The test database's file: never one left behind by an earlier process, gone with its journals.
#include "tests/frame/FrameDatabase.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(TempDatabase, NeverOpensWhatAnEarlierProcessLeftAndLeavesNothing) {
    // An earlier process with this id died before removing its files, under names made of the id.
    std::vector<fs::path> leftovers;
    for (int i = 0; i < 64; ++i) {
        leftovers.push_back(fs::temp_directory_path() / ("orvalis-frame-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(i) + ".db"));
        std::ofstream(leftovers.back()) << "not a database";
    }
    fs::path folder;
    {
        frametest::TempDatabase first;
        frametest::TempDatabase second;
        EXPECT_NE(first.path(), second.path());
        auto connection = db::Connection::open(first.path());
        EXPECT_EQ(frametest::render(connection->execute("SELECT COUNT(*) FROM NOVRA_VEN.ENTIDADE")), "0");
        folder = fs::path(first.path()).parent_path();
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(folder));
    for (const fs::path& leftover : leftovers) {
        EXPECT_EQ(fs::file_size(leftover), 14u); // untouched
        fs::remove(leftover);
    }
}

} // namespace
