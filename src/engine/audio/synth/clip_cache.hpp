#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace qv {

// Clips by name, each made once: synthesizing music takes a while, so every scene and every
// engine in the process shares the result. Safe from any thread, so clips can be made ahead in
// the background: a clip being made by one thread is waited for by the others that ask for it,
// and asking for another clip meanwhile does not wait.
class ClipCache {
public:
    static ClipCache& Shared();

    // The clip of that name, made by `make` the first time it is asked for.
    AudioClipPtr Get(const std::string& name, const std::function<AudioClip()>& make);
    size_t size() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable made_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::set<std::string, std::less<>> making_;
};

}  // namespace qv
