#include "game/creatures/small_bird_parts.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/creatures/small_bird_controller.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/skills/pop_controller.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

void CrystalDetector::Awake() { bird_ = gameObject().GetComponentInParent<SmallBirdController>(); }

void CrystalDetector::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!bird_ || !o.CompareTag(TagConstant::Crystal)) return;
    target = &o;
    seenTime = Time::Get().time;
    bird_->SetExactTarget4Collect(&o);
}

void CrystalDetector::Update() {
    if (++frames_ < checkEvery) return;
    frames_ = 0;
    GameObject* gem = target.Get();
    if (target && (!gem || !gem->activeInHierarchy())) {
        target.Reset();
        if (bird_) bird_->ClearExactTarget();
    }
}

void SmallBirdPopController::Update() {
    if (countingDown >= 0) countingDown -= float(Time::Get().deltaTime);
}

void SmallBirdPopController::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::Ghost) || countingDown > 0.1f) return;
    const glm::vec3 at = transform().position();
    GameObject* holder = GameUtil::GetHolder();
    GameObject* obj = ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, at,
                                                    SpawnPrefabPath::get(SpawnEnum::Pop));
    if (auto* pop = obj->GetComponentInChildren<PopController>(true)) {
        auto* companion = gameObject().GetComponentInParent<SmallBirdController>();
        pop->Init(popSize, popLife, at, companion ? &companion->gameObject() : &gameObject());
        pop->StartPop();
    }
    countingDown = MaxCountDownTime;
}

void SmallBirdEnegyCastController::Update() {
    const double now = Time::Get().time;
    if (now - lastCast_ <= 1) return;
    GameObject* bird = GameUtil::GetPlayer();
    if (auto* enegy = bird ? bird->GetComponent<EnegyController>() : nullptr) enegy->addDot(castDot);
    lastCast_ = now;
}

}  // namespace qv
