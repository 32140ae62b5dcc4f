#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/tween/tween_state.hpp"

namespace qv {

class Engine;

// Plays every running tween once a frame, after the late frame calls, each on its own clock
// (scaled game time unless the tween asked for real time). A tween first moves in the frame after
// the one that created it, so its duration counts from the end of that frame.
class TweenSystem : public EngineSystem {
public:
    // Room for the tweens of a busy screen from the start, so that play never grows the list.
    explicit TweenSystem(Engine& engine) : engine_(engine) { tweens_.reserve(kFirstTweens); }

    // The engine's tween system, added on first use.
    static TweenSystem& Of(Engine& engine);
    static TweenSystem& Current();

    std::shared_ptr<TweenState> Create(TweenState::Kind kind, double duration);
    // Kills every tween linked to the object; returns how many.
    int KillLinkedTo(const GameObject* object, bool complete);
    size_t playingCount() const;

    // Shakes draw from this so a seeded run repeats.
    std::minstd_rand& random() { return random_; }
    void Seed(uint32_t seed) { random_.seed(seed); }

    void OnLateFrame() override;

private:
    Engine& engine_;
    static constexpr size_t kFirstTweens = 512;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::minstd_rand random_{0x5eed};
};

}  // namespace qv
