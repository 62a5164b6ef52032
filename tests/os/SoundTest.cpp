// Playing a sound: the player found in PATH started without a shell, the beep otherwise, the recorder.
#include "OsTestFolder.h"

#include "platform/os/Programs.h"
#include "platform/os/Sound.h"

#include <sys/stat.h>

namespace {

// PATH replaced for one test.
struct SoundPath {
    std::string saved = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    explicit SoundPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
    ~SoundPath() { ::setenv("PATH", saved.c_str(), 1); }
};

void soundFakePlayer(const std::string& folder, const std::string& name) {
    ostest::writeText(folder + "/" + name, "#!/bin/sh\n");
    ::chmod((folder + "/" + name).c_str(), 0700);
}

TEST(Sound, AFileGoesToTheFirstPlayerInPathAsOneWord) {
    ostest::TestFolder folder;
    const std::string players = folder.path + "/bin";
    const std::string later = folder.path + "/later";
    std::filesystem::create_directory(players);
    std::filesystem::create_directory(later);
    soundFakePlayer(later, "paplay");
    soundFakePlayer(players, "aplay");
    soundFakePlayer(players, "pw-play");
    const std::string sound = folder.path + "/Erro; rm -rf x.wav";
    ostest::writeText(sound, "RIFF");
    SoundPath path("relative:" + players + ":" + later);
    os::ProgramRecorder recorder;
    EXPECT_TRUE(os::playSound(sound));
    ASSERT_EQ(recorder.calls().size(), 1u);
    EXPECT_EQ(recorder.calls()[0].argv, (std::vector<std::string>{later + "/paplay", sound}));
    EXPECT_FALSE(recorder.calls()[0].waited);
}

TEST(Sound, WithoutTheFileOrAPlayerNothingStartsAndTheBeepStandsIn) {
    ostest::TestFolder folder;
    soundFakePlayer(folder.path, "aplay");
    const std::string sound = folder.path + "/Erro.wav";
    ostest::writeText(sound, "RIFF");
    const std::string notExecutable = folder.path + "/plain";
    std::filesystem::create_directory(notExecutable);
    ostest::writeText(notExecutable + "/paplay", "");
    os::ProgramRecorder recorder;
    {
        SoundPath path(folder.path);
        EXPECT_FALSE(os::playSound(folder.path + "/missing.wav"));
        EXPECT_FALSE(os::playSound(folder.path)) << "a folder is not a sound";
        EXPECT_FALSE(os::playSound(""));
    }
    {
        SoundPath path(notExecutable + ":.");
        EXPECT_FALSE(os::playSound(sound));
    }
    {
        // A player that cannot start.
        os::ProgramRecorder failing(std::nullopt);
        SoundPath path(folder.path);
        EXPECT_FALSE(os::playSound(sound));
        EXPECT_EQ(failing.calls().size(), 1u);
    }
    EXPECT_TRUE(recorder.calls().empty());
}

TEST(Sound, ARecorderTakesThePathsAndPlaysNothing) {
    os::ProgramRecorder programs;
    os::SoundRecorder outer;
    {
        os::SoundRecorder inner;
        EXPECT_TRUE(os::playSound("C:\\Work\\Erro.wav"));
        EXPECT_EQ(inner.played(), std::vector<std::string>{"C:\\Work\\Erro.wav"});
    }
    os::playSound("b.wav");
    EXPECT_EQ(outer.played(), std::vector<std::string>{"b.wav"});
    EXPECT_TRUE(programs.calls().empty());
}

} // namespace
