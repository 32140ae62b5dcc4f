/*
 * Hands out clips by name and keeps each one for later callers. A composing cache makes a clip on
 * the first request and parks other threads asking for the same name until it is stored. A silent
 * cache answers from Silence and composes nothing. Compose is Get with a ClipBuilder as the maker.
 */
#include "engine/audio/synth/clip_cache.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/audio/synth/clip_builder.hpp"

namespace qv {

ClipCache& ClipCache::Shared() {
    static ClipCache cache;
    return cache;
}

ClipCache& ClipCache::Silences() {
    static ClipCache cache(Making::Silent);
    return cache;
}

ClipCache& ClipCache::For(const AudioDevice& device) { return device.heard() ? Shared() : Silences(); }

AudioClipPtr ClipCache::Get(const std::string& name, double seconds, const std::function<AudioClip()>& make) {
    if (making_ == Making::Silent) return Silence(name, seconds);
    std::unique_lock lock(mutex_);
    // A maker must not ask for its own name, directly or through another clip: it would wait here
    // for itself.
    made_.wait(lock, [&] { return !inTheMaking_.contains(name); });
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    inTheMaking_.insert(name);
    lock.unlock();
    // Made without the lock: it may take a while, and may ask for other clips.
    AudioClip clip;
    try {
        clip = make();
    } catch (...) {
        lock.lock();
        // With the name cleared, one of the waiting threads finds no clip and tries making it
        // itself.
        inTheMaking_.erase(name);
        made_.notify_all();
        throw;
    }
    clip.name = name;
    auto made = std::make_shared<const AudioClip>(std::move(clip));
    lock.lock();
    clips_.emplace(name, made);
    inTheMaking_.erase(name);
    made_.notify_all();
    return made;
}

AudioClipPtr ClipCache::Compose(const std::string& name, double seconds, float peak,
                                const std::function<void(ClipBuilder&)>& lay) {
    return Get(name, seconds, [&] {
        ClipBuilder builder(seconds);
        lay(builder);
        return std::move(builder).Build(name, peak);
    });
}

AudioClipPtr ClipCache::Silence(const std::string& name, double seconds) {
    std::lock_guard lock(mutex_);
    // A new name gets a null entry here, which the next line fills.
    AudioClipPtr& silence = clips_[name];
    if (!silence) silence = std::make_shared<const AudioClip>(AudioClip{name, {}, AudioClip::FramesIn(seconds)});
    return silence;
}

size_t ClipCache::size() const {
    std::lock_guard lock(mutex_);
    return clips_.size();
}

}  // namespace qv
