// Playing a sound.
#include "platform/os/Sound.h"

namespace os {

namespace {
SoundRecorder* gravadorSom = nullptr;
}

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
    return false;
}

} // namespace os
