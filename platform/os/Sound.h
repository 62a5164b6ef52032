// Playing a short sound file through the desktop's sound, or the system's beep; recordable in tests.
#pragma once

#include <string>
#include <vector>

namespace os {

// Plays `path` when it is a file and the machine has a player (paplay, aplay or pw-play, looked up
// in the absolute folders of PATH, in that order): the player starts through an argument vector and
// is not waited for. Otherwise, or when the player cannot start, the system's beep goes to the
// controlling terminal (nothing when there is none). Whether a player was started. Never raises.
bool playSound(const std::string& path);

// While alive, playSound records the path here and plays nothing. Recorders nest; the latest records.
class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    const std::vector<std::string>& played() const { return played_; }

private:
    friend bool playSound(const std::string& path);
    std::vector<std::string> played_;
    SoundRecorder* previous_;
};

} // namespace os
