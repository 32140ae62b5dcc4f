#include "engine/audio/synth/clip_cache.hpp"

namespace qv {

ClipCache& ClipCache::Shared() {
    static ClipCache cache;
    return cache;
}

AudioClipPtr ClipCache::Get(const std::string& name, const std::function<AudioClip()>& make) {
    std::unique_lock lock(mutex_);
    made_.wait(lock, [&] { return !making_.contains(name); });
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    making_.insert(name);
    lock.unlock();
    // Made without the lock: it may take a while, and may ask for other clips.
    AudioClip clip;
    try {
        clip = make();
    } catch (...) {
        lock.lock();
        making_.erase(name);
        made_.notify_all();
        throw;
    }
    clip.name = name;
    auto made = std::make_shared<const AudioClip>(std::move(clip));
    lock.lock();
    clips_.emplace(name, made);
    making_.erase(name);
    made_.notify_all();
    return made;
}

size_t ClipCache::size() const {
    std::lock_guard lock(mutex_);
    return clips_.size();
}

}  // namespace qv
