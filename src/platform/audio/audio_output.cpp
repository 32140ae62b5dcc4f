/*
 * Chooses the audio device for a run by trying the options in a fixed order, and ends with a
 * silent device, so the caller gets a usable object rather than null.
 */
#include "platform/audio/audio_output.hpp"

#include "engine/audio/null_audio_device.hpp"
#include "engine/core/log.hpp"
#include "platform/audio/openal_audio_device.hpp"
#include "platform/audio/wav_file_audio_device.hpp"

namespace qv {

std::unique_ptr<AudioDevice> OpenAudioOutput(const AudioOutputOptions& options) {
    // Tested first, so a named file is written even in a headless run.
    if (!options.wavPath.empty()) return std::make_unique<WavFileAudioDevice>(options.wavPath);
    if (options.headless) return std::make_unique<NullAudioDevice>();
    std::string error;
    if (auto device = OpenAlAudioDevice::Open(options.deviceName.empty() ? nullptr : options.deviceName.c_str(), error)) return device;
    // Static, so opening the output again in the same process does not repeat the warning.
    static bool told = false;
    if (!told) {
        told = true;
        Log::Warning(error + "; the game runs without sound");
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace qv
