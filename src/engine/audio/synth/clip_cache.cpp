#include "engine/audio/synth/clip_cache.hpp"

namespace qv {

ClipCache& ClipCache::Shared() {
    static ClipCache cache;
    return cache;
}

AudioClipPtr ClipCache::Get(const std::string& name, const std::function<AudioClip()>& make) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClip clip = make();
    clip.name = name;
    auto made = std::make_shared<const AudioClip>(std::move(clip));
    clips_.emplace(name, made);
    return made;
}

size_t ClipCache::size() const {
    std::lock_guard lock(mutex_);
    return clips_.size();
}

}  // namespace qv
