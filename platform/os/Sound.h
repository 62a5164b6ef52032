// Playing a short sound file through the desktop's sound, or the system's beep; recordable in tests.
#pragma once

#include <string>
#include <vector>

namespace os {

// Plays `path` when the file exists and the desktop has a player, without waiting for it to end;
// otherwise sounds the system's beep. Whether a sound was started. Never raises.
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
