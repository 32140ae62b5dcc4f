/*
 * Carries a wisp's trigger contacts over to the GhostSpriteController above it: a contact can kill
 * the wisp, shorten its remaining life or halt its mover. ExplosionDie plays the burst, rolls the
 * drop and sends the record before it ends in Die, while VanishDieWithEffect runs Die first and
 * adds only the burst. Die sends the near-kill score, recycles the wisp and may leave a swamp. The
 * death methods check Alive and copy the position first, because the wisp must not be relied on
 * after CleanRecycle.
 */
#include "game/creatures/ghost_explosion_controller.hpp"

#include <glm/glm.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/frame/wave_ratio.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/frame/particle_controller.hpp"

namespace qv {

namespace {

GameObject* UnderHolder(std::string_view path, glm::vec3 pos) {
    GameObject* holder = GameUtil::GetHolder();
    // Without a holder the pool is asked for the object with a null parent.
    return ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, pos, path);
}

}  // namespace

void GhostExplosionController::Awake() { ghost_ = gameObject().GetComponentInParent<GhostSpriteController>(); }

// A wisp dies once: a second cause in the same step finds it already back in the pool.
bool GhostExplosionController::Alive() const { return ghost_ && ghost_->gameObject().activeInHierarchy(); }

void GhostExplosionController::OnTriggerEnter(Collider& other) {
    if (!ghost_) return;
    GameObject& o = other.gameObject();
    GhostCountDown* life = ghost_->GetCountDownLiftCycle();
    if (o.CompareTag(TagConstant::PylonBadTouch) || o.CompareTag(TagConstant::Pylon)) {
        VanishDieWithEffect();
    } else if (o.CompareTag(TagConstant::Pop)) {
        EventManager::Instance().SendEvent(ScoreEvent(ScoreEventType::pop_destroy, ghost_->transform().position()));
        ExplosionDie();
    } else if (o.CompareTag(TagConstant::WhiteWisp)) {
        ExplosionDie();
    } else if (o.CompareTag(TagConstant::PylonWave)) {
        // The wisp loses as many seconds as the share of the wave already spread.
        const auto* wave = o.GetComponent<IWaveRatio>();
        // A GetRatio of 0.25 costs the wisp 0.75 s, and a ratio of 1 costs nothing.
        if (wave && life) life->leftLifeTime -= 1 - wave->GetRatio();
    } else if (o.CompareTag(TagConstant::HurtWave)) {
        if (life) life->leftLifeTime -= 1;
    } else if (o.CompareTag(TagConstant::StiffWave)) {
        if (AttractMove* mover = ghost_->mover()) mover->Stop();
    }
}

int GhostExplosionController::DropChance() const {
    // An unset highGemRateActive counts as no bonus. The sum is not capped here.
    const bool bonus = highGemRateActive && highGemRateActive();
    return rate2DropP + (bonus ? highGemRateBonus : 0);
}

void GhostExplosionController::Drop(glm::vec3 position) {
    if (!RndUtil::Rate100(float(DropChance()))) return;
    // The second roll only picks the kind of drop: with a drop chance of 100, about 5 kills in 100
    // leave the boost and the other 95 a coin.
    if (RndUtil::Rate100(boostDropPercent)) UnderHolder(PrefabPath::boost, position);
    else GenUtil::GenCoin(ghost_->transform());
}

void GhostExplosionController::ExplosionDie() {
    if (!Alive()) return;
    const glm::vec3 position = ghost_->transform().position();
    PlayEffect(position);
    Drop(position);
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::enemy_destroy, position));
    // Die has to come last: Drop reads the wisp's transform for the coin, and Die does nothing
    // unless the wisp is still active.
    Die();
}

void GhostExplosionController::Die() {
    if (!Alive()) return;
    const glm::vec3 position = ghost_->transform().position();
    const glm::vec2 fromBird = glm::vec2(position) - glm::vec2(GameUtil::GetPlayerPos());
    // Height is left out: a wisp 60 and 70 units off in x and y is about 92 away and scores, while
    // one at exactly 100 does not.
    if (GameUtil::GetPlayer() && glm::length(fromBird) < nearDistance) {
        EventManager::Instance().SendEvent(ScoreEvent(ScoreEventType::near_destory, position));
    }
    // Read before the recycle, since the wisp's fields belong to its next use afterwards.
    const int type = ghost_->GetType();
    ghost_->CleanRecycle();
    if (type == 3) GenUtil::GenSwamp(position);
}

void GhostExplosionController::VanishDieWithEffect() {
    if (!Alive()) return;
    const glm::vec3 position = ghost_->transform().position();
    Die();
    PlayEffect(position);
}

void GhostExplosionController::PlayEffect(glm::vec3 position) {
    if (auto* burst = UnderHolder(PrefabPath::ghostExplosion, position)->GetComponent<ParticleController>()) {
        burst->StartExplosion();
    }
    UnderHolder(PrefabPath::waveRedElf, position);
}

}  // namespace qv
