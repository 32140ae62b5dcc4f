/*
 * The type is settled on enabling and drives both the look shown and the effect of a later touch.
 * Enabling draws it afresh unless it is day change, so a pooled cage may come back as another
 * kind. A touch by a collider with the wrong tag leaves the cage closed. A matching one runs the
 * effect of the type and then the shared closing step, which recycles the cage.
 */
#include "game/creatures/cage_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/record_event.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/frame/particle_controller.hpp"

namespace qv {

namespace {
constexpr int kFlockLeast = 5;
constexpr int kFlockMost = 7;
}  // namespace

void CageController::OnEnable() {
    if (type != dayChange) {
        const bool rare = RndUtil::Range(0, 100) < adventureChance;
        type = rare && SmallBirdGenManager::Instance().Count() < adventureFlockBelow ? adventure : normal;
    }
    UpdateShow();
}

void CageController::UpdateShow() {
    // The index is the type, so a type outside 0 to 2 hides the looks; empty slots are skipped.
    for (size_t i = 0; i < gos.size(); ++i) {
        if (GameObject* look = gos[i].Get()) look->SetActive(int(i) == type);
    }
}

void CageController::OnTriggerEnter(Collider& other) {
    switch (type) {
        case normal: GenNormal(other); return;
        case adventure: GenAdv(other); return;
        case dayChange: GenRnd(other); return;
        default: return;
    }
}

void CageController::GenNormal(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::PlayerGoodTouch)) return;
    SmallBirdGenManager::Instance().GenerateOne();
    Open();
}

void CageController::GenAdv(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::PlayerGoodTouch)) return;
    SmallBirdGenManager& flock = SmallBirdGenManager::Instance();
    // The flock is counted anew, as it may have changed since the cage was enabled: 5 companions
    // get one more, 4 get five to seven.
    if (flock.Count() > adventureFlockAtMost) {
        flock.GenerateOne();
    } else {
        for (int n = RndUtil::Range(kFlockLeast, kFlockMost + 1); n > 0; --n) flock.SmallBird();
    }
    Open();
}

void CageController::GenRnd(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::Player)) return;
    randomDayAsked.Invoke();
    Open();
}

void CageController::Open() {
    // Read before the cage is recycled, so that the event reports where it was opened.
    const glm::vec3 at = transform().position();
    if (auto* broken = GenUtil::GenBroken(transform())->GetComponent<ParticleController>()) broken->StartExplosion();
    Transform* root = transform().parent();
    ObjectPool::Instance().RecycleObj(root ? &root->gameObject() : &gameObject());
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::light_ball, at));
    GameObject* holder = GameUtil::GetHolder();
    // This one appears at the player's place, not at the cage's.
    ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, GameUtil::GetPlayerPos(),
                                  PrefabPath::collectWave4BigBird);
}

}  // namespace qv
