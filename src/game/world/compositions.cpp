#include "game/world/compositions.hpp"

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/world_gen.hpp"

namespace qv {

namespace {

constexpr glm::vec3 kStarCentre{0, -150, 0};
constexpr float kPatrolAmplitude = 150;
constexpr float kPatrolFrequency = 0.02f;

// A Comp5 at the star's centre turned by degrees about the vertical axis.
GameObject* StarArm(Transform& parent, float degrees) {
    GameObject* arm = ObjectPool::Instance().GetObjLocal(&parent, kStarCentre, PrefabPath::comp5);
    arm->transform().SetLocalEulerAngles({0, 0, degrees});
    return arm;
}

// Arms of Comp6 and Comp7 slide; a reused arm may still carry a circling arm's settings.
void SlideArms(Transform& parent, int count, float stepDegrees) {
    for (int i = 0; i < count; ++i) {
        GameObject* arm = StarArm(parent, float(i) * stepDegrees);
        if (auto* turn = arm->GetComponent<Rotate>()) turn->speed = 0;
        if (auto* patrol = arm->GetComponentInChildren<PatrolMove>(true)) {
            patrol->amplitude = kPatrolAmplitude;
            patrol->frequency = kPatrolFrequency;
            patrol->phase = float(i) * glm::radians(stepDegrees);
            patrol->SetEnabled(true);
        }
    }
}

// Whether obj or something below it is an active wisp.
bool HoldsActiveWisp(const GameObject& obj) {
    if (!obj.activeInHierarchy()) return false;
    if (obj.CompareTag(TagConstant::Ghost)) return true;
    for (const Transform* child : obj.transform().children()) {
        if (HoldsActiveWisp(child->gameObject())) return true;
    }
    return false;
}

}  // namespace

void CompBase::OnEnable() {
    if (HoldsActiveWisp(gameObject())) return;
    Fill();
}

void DelayedComp::FillAfter(double seconds) {
    pending_.Stop();
    // By handle: the composition may go back to the pool before the time is up.
    Ref<DelayedComp> self(this);
    pending_ = AsyncUtil::Delay(seconds, [self] {
        if (DelayedComp* comp = self.Get()) comp->FillNow();
    });
}

void Comp0::FillNow() { WorldGen::GenOneGhostRnd(&transform(), {0, 0, 0}); }
void Comp1::FillNow() { WorldGen::GenOneGhostRnd(&transform(), {0, 0, 0}); }

void Comp2::Fill() {
    for (const glm::vec3& at : {glm::vec3(0, 30, 0), glm::vec3(0, -30, 0), glm::vec3(-30, 0, 0), glm::vec3(30, 0, 0)}) {
        WorldGen::GenOneGhostRnd(&transform(), at);
    }
}

void Comp3::Fill() {
    for (float y : {-45.0f, -15.0f, 15.0f, 45.0f}) WorldGen::GenOneGhostRnd(&transform(), {0, y, 0});
}

void Comp4::Fill() {
    for (float y : {-30.0f, -10.0f, 10.0f, 30.0f}) WorldGen::GenOneGhostRnd(&transform(), {0, y, 0});
}

void Comp5::Fill() {
    auto* patrol = gameObject().GetComponentInChildren<PatrolMove>(true);
    Transform& parent = patrol ? patrol->transform() : transform();
    // A reused Comp5 still carries its centre (the patrol's object is not cleaned, so the centre
    // goes back with it), and that centre takes a new wisp of its own when it wakes: another one
    // would make one more per use.
    for (const Transform* child : parent.children()) {
        if (child->gameObject().name() == PrefabPath::comp0) return;
    }
    ObjectPool::Instance().GetObjLocal(&parent, {0, 0, 0}, PrefabPath::comp0);
}

void Comp6::Fill() { SlideArms(transform(), 6, 30); }
void Comp7::Fill() { SlideArms(transform(), 4, 45); }

void Comp8::FillNow() {
    for (float degrees : {0.0f, 45.0f, 90.0f, 135.0f}) {
        GameObject* arm = StarArm(transform(), degrees);
        if (auto* turn = arm->GetComponent<Rotate>()) turn->speed = 5;
        if (auto* patrol = arm->GetComponentInChildren<PatrolMove>(true)) {
            patrol->transform().SetLocalPosition({0, -30, 0});
            patrol->SetEnabled(false);
        }
    }
}

}  // namespace qv
