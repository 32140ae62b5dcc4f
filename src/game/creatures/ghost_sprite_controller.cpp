/*
 * Gives each wisp a strength at Init and uses it to decide crashes between wisps. OnCollisionEnter
 * only notes the outcome in the crash fields, and the next Update settles it through the explosion
 * controller or adds the gained life to the count-down. Awake looks up the parts that the other
 * methods work with, so it has to run before Init.
 */
#include "game/creatures/ghost_sprite_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/ghost_out_show.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {
constexpr int kGuardLevel = 10000;
constexpr float kMinLifeGain = 3;  // seconds a strength-3 wisp gains at least from a weaker one
}  // namespace

int GhostSpriteController::CurrentLevel() {
    if (levelSource) return levelSource();
    const GameManager* manager = GameManager::instance();
    return manager && manager->IsGuardMode() ? kGuardLevel : GameUtil::GetDistanceLevel();
}

// Rises evenly with the level and stops at 0.2: level 100 gives 0.1, level 200 and above 0.2.
float GhostSpriteController::Type2Chance(int level) { return std::min(std::max(float(level) / 1000, 0.0f), 0.2f); }
// The division is between integers, so the chance is 0 below level 1000 and 0.2 from there on.
float GhostSpriteController::Type3Chance(int level) { return std::min(std::max(float(level / 1000), 0.0f), 0.2f); }

void GhostSpriteController::Awake() {
    explosion_ = gameObject().GetComponentInChildren<GhostExplosionController>(true);
    countDown_ = GetComponent<GhostCountDown>();
    mover_ = gameObject().GetComponentInChildren<AttractMove>(true);
    look_ = gameObject().GetComponentInChildren<GhostOutShow>(true);
    if (countDown_) {
        // The count-down is a part of this object and ends with it; a handle would read null once
        // the pool reissues the object for its next use.
        countDown_->_TimeEndDo = [this] {
            // Running out of life ends in the full burst with its drop and record, not in the
            // silent Die.
            if (explosion_) explosion_->ExplosionDie();
        };
    }
}

void GhostSpriteController::Init() {
    InitType();
    if (countDown_) countDown_->Init();
    // The look depends on the strength, so InitType must have run by now.
    if (look_) look_->SetType(type);
}

void GhostSpriteController::InitType() {
    type = 1;
    const int level = CurrentLevel();
    // The second draw happens only after the first succeeds. At level 10000 both chances are 0.2,
    // which gives about 80% strength 1, 16% strength 2 and 4% strength 3.
    if (RndUtil::Rnd() < Type2Chance(level)) {
        type = 2;
        if (RndUtil::Rnd() < Type3Chance(level)) type = 3;
    }
}

void GhostSpriteController::CleanRecycle() {
    CleanSelf();
    RootRecycleSelf();
}

void GhostSpriteController::CleanSelf() {
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* trail) { trail->Clear(); }, true);
    // A crash noted but not yet settled must not carry over into the wisp's next use.
    crashLost_ = false;
    crashSilent_ = false;
    crashLifeGain_ = 0;
}

void GhostSpriteController::OnCollisionEnter(const Collision& collision) {
    // The crash flags are set only past this check, which is why SettleCrash can use explosion_
    // without testing it.
    if (!explosion_) return;
    GameObject& other = *collision.gameObject;
    if (other.CompareTag(TagConstant::Player) || other.CompareTag(TagConstant::SolidWall)) {
        crashSilent_ = true;
        return;
    }
    if (!other.CompareTag(TagConstant::Ghost)) return;
    const auto* rival = other.GetComponentInParent<GhostSpriteController>();
    if (!rival) return;
    // Both wisps run this test, so equal strengths destroy each other. A 3 against a 2 survives
    // and gains life; a 2 against a 1 survives without a gain.
    if (rival->type >= type) {
        crashLost_ = true;
    } else if (type == 3) {
        const GhostCountDown* life = rival->countDown_;
        // A rival with 1.2 s left still yields 3 s, one with 8 s yields 8. Several rivals met
        // before the next Update add up.
        crashLifeGain_ += std::max(life ? life->leftLifeTime : 0.0f, kMinLifeGain);
    }
}

void GhostSpriteController::Update() { SettleCrash(); }

void GhostSpriteController::SettleCrash() {
    if (crashLost_ || crashSilent_) {
        // A lost crash outranks a silent one when both were noted, and any life gained is dropped
        // with the wisp.
        const bool explode = crashLost_;
        crashLost_ = crashSilent_ = false;
        crashLifeGain_ = 0;
        if (explode) explosion_->ExplosionDie();
        else explosion_->Die();
        return;
    }
    // The strong wisp feeds on the weak one's life, past its own full lifetime.
    if (crashLifeGain_ > 0 && countDown_) countDown_->leftLifeTime += crashLifeGain_;
    crashLifeGain_ = 0;
}

}  // namespace qv
