#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace qv {

// Clips by name, each made once: synthesizing music takes a while, so every scene and every
// engine in the process shares the result.
class ClipCache {
public:
    static ClipCache& Shared();

    // The clip of that name, made by `make` the first time it is asked for.
    AudioClipPtr Get(const std::string& name, const std::function<AudioClip()>& make);
    size_t size() const;

private:
    mutable std::recursive_mutex mutex_;  // a clip may be made of other cached clips
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace qv
