#include "game/flight/skills/pop_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/world/fog_circle_controller.hpp"

namespace qv {

namespace {

constexpr float kFogLife = 2;  // seconds

void FogCircle(const glm::vec3& pos, int size) {
    GameObject* holder = GameUtil::GetHolder();
    GameObject* fog = ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, pos, PrefabPath::fogCircle);
    if (auto* circle = fog->GetComponent<FogCircleController>()) {
        circle->Init(size, kFogLife, pos, nullptr);
        circle->StartPop();
    }
}

}  // namespace

void PopController::Init(int size, float life, glm::vec3 pos, GameObject* target) {
    PopSize = size;
    lifeTime = life;
    transform().SetPosition(pos);
    if (auto* follow = GetComponent<TargetPos>()) follow->SetTarget(target);
}

void PopController::StartPop() {
    poping = true;
    startSize = endSize = glm::vec3(float(PopSize));
    lastTime = 0;
    transform().SetLocalScale(startSize);
    FogCircle(transform().position(), PopSize / 2);
}

void PopController::Update() {
    if (!poping) return;
    lastTime += float(Time::Get().deltaTime);
    const float f = lifeTime > 0 ? std::clamp(lastTime / lifeTime, 0.0f, 1.0f) : 1.0f;
    transform().SetLocalScale(startSize + (endSize - startSize) * f);
    if (lastTime >= lifeTime) RootRecycleSelf();
}

void PopController::CleanSelf() {
    lastTime = 0;
    poping = false;
    if (auto* follow = GetComponent<TargetPos>()) follow->SetTarget(nullptr);
}

}  // namespace qv
