#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace qv {

class AudioDevice;
class ClipBuilder;

// Clips by name, each made once: synthesizing music takes a while, so every scene and every
// engine in the process shares the result. Safe from any thread, so clips can be made ahead in
// the background: a clip being made by one thread is waited for by the others that ask for it,
// and asking for another clip meanwhile does not wait.
class ClipCache {
public:
    enum class Making { Composed, Silent };

    explicit ClipCache(Making making = Making::Composed) : making_(making) {}

    // The composed clips, shared by the process.
    static ClipCache& Shared();
    // Silences of the same names and lengths, for runs nobody hears: nothing is composed there.
    static ClipCache& Silences();
    // The clips for a run that plays into `device`: composed only where someone hears them.
    static ClipCache& For(const AudioDevice& device);

    // The clip of that name, `seconds` long, made by `make` the first time it is asked for; in a
    // cache of silences, a silence that long and `make` never called.
    AudioClipPtr Get(const std::string& name, double seconds, const std::function<AudioClip()>& make);
    // A clip laid on a timeline of `seconds` and scaled to `peak` (ClipBuilder::Build).
    AudioClipPtr Compose(const std::string& name, double seconds, float peak, const std::function<void(ClipBuilder&)>& lay);
    size_t size() const;

private:
    AudioClipPtr Silence(const std::string& name, double seconds);

    const Making making_;
    mutable std::mutex mutex_;
    std::condition_variable made_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::set<std::string, std::less<>> inTheMaking_;
};

}  // namespace qv
