#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_device.hpp"

namespace qv {

struct AudioOutputOptions {
    std::string wavPath;     // --audio-out: write the sound to this file instead of a sound card
    bool headless = false;   // no sound card wanted
    std::string deviceName;  // a particular sound card; empty for the system's default
};

// The device a run plays into: the WAV file when one is named, else (unless headless) the sound
// card through OpenAL, else nothing. A missing sound card is not an error: the game runs silent
// and says so once. A WAV file that cannot be created throws std::runtime_error naming it.
std::unique_ptr<AudioDevice> OpenAudioOutput(const AudioOutputOptions& options);

}  // namespace qv
