/*
 * Opens a gate by swapping its middle pylon for particles and easing two side pylons apart. Split
 * does the one-off work and raises the split flag; Update moves the sides while the flag is up,
 * and a delayed job lowers it after splitTime. Parts that are not bound are skipped.
 */
#include "game/creatures/pylon_gate_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/async_util.hpp"

namespace qv {

namespace {

// Covers the fraction f of the remaining distance, so the motion slows as it nears the goal. From
// 0 towards 50 with f = 0.02, the first step is 1 unit and the next 0.98.
void Glide(const ObjectRef& side, glm::vec3 goal, float f) {
    if (GameObject* o = side.Get()) {
        Transform& t = o->transform();
        t.SetLocalPosition(t.localPosition() + (goal - t.localPosition()) * f);
    }
}

}  // namespace

void PylonGateController::Split() {
    split = true;
    for (const ObjectRef* side : {&leftPylon, &rightPylon}) {
        if (GameObject* o = side->Get()) o->SetActive(true);
    }
    ChangeMiddle();
    SplitAni();
    if (GameObject* flow = FlowPos.Get()) flow->SetActive(true);
    FadeInRoad();
    Ref<PylonGateController> self(this);
    // A repeated Split must cancel the earlier job, or that job would cut the new glide short.
    job_.Stop();
    job_ = AsyncUtil::Delay(splitTime, [self] {
        if (auto* gate = self.Get()) gate->split = false;
    });
}

void PylonGateController::ChangeMiddle() {
    GameObject* middle = middlePylon.Get();
    if (!middle) return;
    // Disabled separately from the object, so that activating the middle pylon again would not by
    // itself bring back its contacts or its light.
    if (auto* big = middle->GetComponent<BigPylonController>()) big->SetEnabled(false);
    if (auto* light = middle->GetComponentInChildren<PylonHealthController>(true)) light->SetEnabled(false);
    middle->SetActive(false);
}

void PylonGateController::SplitAni() {
    GameObject* animate = SplitAnimate.Get();
    auto* particles = animate ? animate->GetComponent<ParticleSystem>() : nullptr;
    if (!particles) return;
    if (GameObject* cube = MiddleCube.Get()) {
        if (auto* look = cube->GetComponentInChildren<MeshRenderer>(true)) particles->sharedMaterial = look->sharedMaterial;
    }
    particles->Play();
}

void PylonGateController::FadeInRoad() {
    if (_StoryStageOne) _StoryStageOne();
}

void PylonGateController::Update() {
    if (!split) return;
    // The upper bound keeps a frame longer than a second from carrying the sides past their goals.
    const float f = std::clamp(float(Time::Get().deltaTime), 0.0f, 1.0f);
    Glide(leftPylon, {-sideShift, 0, 0}, f);
    Glide(rightPylon, {sideShift, 0, 0}, f);
}

}  // namespace qv
