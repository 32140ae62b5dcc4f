/*
 * Keeps the shared list of tweens, adds new ones to it and steps them once a frame. Create hands
 * out a shared pointer while the list keeps another, so killing a tween here only sets a flag.
 * OnLateFrame passes over flagged entries and is the one place that takes them off the list.
 */
#include "engine/tween/tween_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/small_object_pool.hpp"

namespace qv {

TweenSystem& TweenSystem::Of(Engine& engine) {
    if (auto* s = engine.GetSystem<TweenSystem>()) return *s;
    return engine.AddSystem<TweenSystem>(engine);
}

TweenSystem& TweenSystem::Current() { return Of(Engine::Current()); }

std::shared_ptr<TweenState> TweenSystem::Create(TweenState::Kind kind, double duration) {
    // From the engine's pool: tweens come and go all through play.
    auto s = MakePooled<TweenState>();
    s->kind = kind;
    s->duration = std::max(duration, 0.0);
    if (kind == TweenState::Kind::Sequence) s->ease = Ease::Linear;
    s->createdFrame = engine_.time().frameCount;
    tweens_.push_back(s);
    return s;
}

int TweenSystem::KillLinkedTo(const GameObject* object, bool complete) {
    if (!object) return 0;
    const ObjectRef target(object);
    int killed = 0;
    // By index: a completion callback may start new tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // Copies the pointer, since a callback that creates tweens may reallocate the list under a
        // reference.
        std::shared_ptr<TweenState> s = tweens_[i];
        if (s->killed || s->nested || !s->linked || !(s->link == target)) continue;
        ++killed;
        if (complete) tween_playback::Complete(*s);
        s->killed = true;
    }
    return killed;
}

size_t TweenSystem::playingCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                [](const auto& s) { return !s->killed && !s->nested; }));
}

void TweenSystem::OnLateFrame() {
    const Time& time = engine_.time();
    const size_t n = tweens_.size();  // tweens made during this pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> s = tweens_[i];
        if (s->killed || s->nested || s->createdFrame == time.frameCount) continue;
        s->elapsed += s->clock == TimeKind::Real ? time.unscaledDeltaTime : time.deltaTime;
        // The local time is negative while the delay runs: elapsed 0.2 with delay 0.5 gives -0.3.
        tween_playback::Goto(*s, s->elapsed - s->delay, true);
        if (s->killed || !tween_playback::Finished(*s)) continue;
        s->completed = true;
        s->killed = true;
        // Both flags are set by now, so a callback that calls KillLinkedTo passes over this tween.
        if (s->onComplete) s->onComplete();
    }
    // Removal waits for the end of the loop, so the indices stay valid during the pass.
    std::erase_if(tweens_, [](const auto& s) { return s->killed || s->nested; });
}

}  // namespace qv
