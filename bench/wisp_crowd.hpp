// A crowd of homing wisps on top of a piloted round's own waves, for the benchmarks.
#pragma once
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/signal.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/flight/health_signals.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv::bench {

// A fixed crowd of homing wisps besides the waves: whenever fewer are chasing the bird, more
// come from a ring round it, already on its trail. The bird takes every hit, with all that a hit
// does, but the crowd cannot end the round: each hit is given back as it lands (a hit takes at
// most 3 points) and the bird is at full health after every frame. So a run with the crowd flies
// the same round, and the same sky, as one without it, instead of measuring restarts.
class Crowd {
public:
    static constexpr int kMostAHitTakes = 3;

    explicit Crowd(int size) : size_(size) {
        if (size_ == 0) return;
        healing_ = HealthSignals::injured.Add([] {
            if (auto* health = BirdHealth()) health->health = health->GetMaxHealth() + kMostAHitTakes;
        });
    }
    void TopUp() {
        GameObject* bird = GameUtil::GetPlayer();
        GameObject* holder = GameUtil::GetHolder();
        const GameManager* game = GameManager::instance();
        if (size_ == 0 || !bird || !holder || !game || !game->IsPlaying()) return;
        if (!warmed_) Warm();
        if (auto* health = BirdHealth()) health->health = health->GetMaxHealth();
        std::erase_if(chasing_, [](const ObjectRef& w) { return !w.Get() || !w.Get()->activeInHierarchy(); });
        for (int live = int(chasing_.size()); live < size_; ++live, ++made_) {
            const float angle = float(made_) * 2.4f;
            const glm::vec3 at = bird->transform().position() + glm::vec3(150 * std::cos(angle), 150 * std::sin(angle), 0);
            GameObject* wisp = ObjectPool::Instance().GetObj(&holder->transform(), at, kinds[made_ % std::size(kinds)]);
            wisp->GetComponent<GhostSpriteController>()->Init();
            wisp->GetComponentInChildren<AttractMove>(true)->SetTarget(bird);
            chasing_.emplace_back(wisp);
        }
    }
    // The crowd's wisps still chasing after the last top-up.
    int live() const { return int(chasing_.size()); }

private:
    static constexpr std::string_view kinds[] = {PrefabPath::ghost0, PrefabPath::ghost2, PrefabPath::ghost5,
                                                 PrefabPath::ghost6, PrefabPath::ghost8, PrefabPath::ghost11};

    // As the loading screen warms the pools for play, once, for the crowd on top of it: each kind's
    // share twice over (burst ones wait out their death before they are stored again), and room
    // for what the crowd's bursts and the gems it drops leave.
    void Warm() {
        warmed_ = true;
        ObjectPool& pools = ObjectPool::Instance();
        auto raise = [&pools](std::string_view path, size_t more) {
            const SingleObjectPool* pool = pools.FindPool(path);
            pools.Prewarm(path, (pool ? pool->instanceCount() : 0) + more);
        };
        for (std::string_view kind : kinds) raise(kind, size_t(2 * size_) / std::size(kinds) + 8);
        for (std::string_view left : {PrefabPath::ghostExplosion, PrefabPath::waveRedElf, PrefabPath::collectWave4Gem,
                                      PrefabPath::dropSound, PrefabPath::boost})
            raise(left, size_t(size_) / 2);
    }
    static PlayerSpriteHealthManager* BirdHealth() {
        GameObject* bird = GameUtil::GetPlayer();
        return bird ? bird->GetComponent<PlayerSpriteHealthManager>() : nullptr;
    }

    int size_;
    bool warmed_ = false;
    Subscription healing_;
    int made_ = 0;
    std::vector<ObjectRef> chasing_;
};

}  // namespace qv::bench
