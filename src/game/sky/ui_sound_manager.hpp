#pragma once
#include <array>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"
#include "game/sky/music_manager.hpp"

namespace qv {

class AudioSource;

// The interface's sounds, the click of every button and the camera's shutter, on one source; at
// most seven sound at once, so a burst of clicks never piles up.
class UISoundManager : public MonoSingletion<UISoundManager> {
public:
    static constexpr int maxSimultaneousSounds = 7;

    struct Sound {
        ClipSource clip;
        int playCount = 0;
    };

    Sound button;
    Sound photo;
    Ref<AudioSource> audioSource;

    // Once on the source, unless seven sounds still ring.
    void PlaySound(Sound& sound);
    void ButtonSound() { PlaySound(button); }
    void PhotoSound() { PlaySound(photo); }
    // Stored as the sound volume.
    static void SetVolumn(float v);

private:
    std::array<double, maxSimultaneousSounds> endsAt_{};  // real time each voice falls silent
};

}  // namespace qv
