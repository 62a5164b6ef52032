// Playing a sound: a player program found in PATH, else the terminal's beep.
#include "platform/os/Sound.h"

#include "platform/os/Programs.h"
#include "platform/os/UniqueFd.h"

#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

SoundRecorder* gravadorSom = nullptr;

bool soundIsFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The first player in PATH; relative folders of PATH are skipped, so that the working folder never
// supplies the program. Empty when there is none.
std::string soundPlayer() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    for (const char* player : {"paplay", "aplay", "pw-play"}) {
        std::string_view rest(path);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (folder.empty() || folder.front() != '/') continue;
            std::string candidate = std::string(folder) + "/" + player;
            if (soundIsFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    }
    return {};
}

void soundBeep() {
    const UniqueFd terminal(::open("/dev/tty", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!terminal.valid()) return;
    // A beep that cannot sound is no error.
    if (::write(terminal.get(), "\a", 1) < 0) return;
}

} // namespace

SoundRecorder::SoundRecorder() : previous_(gravadorSom) {
    gravadorSom = this;
}

SoundRecorder::~SoundRecorder() {
    gravadorSom = previous_;
}

bool playSound(const std::string& path) {
    if (gravadorSom != nullptr) {
        gravadorSom->played_.push_back(path);
        return true;
    }
    try {
        if (!path.empty() && soundIsFile(path)) {
            const std::string player = soundPlayer();
            // A name that begins with '-' must not read as an option of the player.
            if (!player.empty() && startProgram({player, path.front() == '-' ? "./" + path : path}))
                return true;
        }
    } catch (const std::exception&) {
        // A sound that cannot play falls back to the beep.
    }
    soundBeep();
    return false;
}

} // namespace os
