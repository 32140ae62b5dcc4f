#pragma once
#include "engine/audio/audio_clip.hpp"

namespace qv {

// One clip playing: where it stands in the clip, in samples.
struct AudioVoice {
    AudioClipPtr clip;
    double position = 0;
    float volumeScale = 1;

    // Adds `frames` stereo frames into `out` at `gain`, reading `rate` clip samples per frame
    // (linearly interpolated). With a null `out`, a zero gain or a silence it only moves on. Returns false
    // once a clip that does not loop has played out.
    bool Mix(float* out, int frames, double rate, float gain, bool loop);
};

}  // namespace qv
