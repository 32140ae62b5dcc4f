/*
 * Shows a blast for a set time and then recycles it. Init has to come before StartPop, which uses
 * the size and position it set. Update counts time only while poping is true, and CleanSelf clears
 * that flag so a reused object waits for its next start. PopAt runs the whole sequence on a new
 * object.
 */
#include "game/flight/skills/pop_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/creatures/small_bird_parts.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/world/spawn_tables.hpp"
#include "game/world/world_gen.hpp"

namespace qv {

namespace {
// The companions' pops are the bird's.
const bool kHooked = (SmallBirdPopController::popAt = PopController::PopAt, true);
}  // namespace

void PopController::Init(int size, float life, glm::vec3 pos, GameObject* target) {
    PopSize = size;
    lifeTime = life;
    transform().SetPosition(pos);
    if (auto* follow = GetComponent<TargetPos>()) follow->SetTarget(target);
}

void PopController::StartPop() {
    poping = true;
    // Start and end are equal, so the blend in Update keeps the scale constant for the whole life.
    startSize = endSize = glm::vec3(float(PopSize));
    lastTime = 0;
    transform().SetLocalScale(startSize);
    // Integer division: a size of 5 gives a fog circle of 2.
    WorldGen::GenFogCircle(transform().position(), PopSize / 2);
}

void PopController::Update() {
    if (!poping) return;
    lastTime += float(Time::Get().deltaTime);
    // A lifetime of 0 or less counts as finished, so nothing is divided by it and the pop is
    // recycled in this same update.
    const float f = lifeTime > 0 ? std::clamp(lastTime / lifeTime, 0.0f, 1.0f) : 1.0f;
    transform().SetLocalScale(startSize + (endSize - startSize) * f);
    if (lastTime >= lifeTime) RootRecycleSelf();
}

void PopController::CleanSelf() {
    lastTime = 0;
    poping = false;
    // Lets go of the target, so a pooled pop does not keep following the object of its last use.
    if (auto* follow = GetComponent<TargetPos>()) follow->SetTarget(nullptr);
}

GameObject* PopController::ClearArenaPop() {
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return nullptr;
    return PopAt(bird->transform().position(), 80, 0.1f, bird);
}

GameObject* PopController::PopAt(const glm::vec3& pos, int size, float life, GameObject* target) {
    GameObject* obj = GenUtil::UnderHolder(SpawnPrefabPath::get(SpawnEnum::Pop), pos);
    if (auto* pop = obj->GetComponentInChildren<PopController>(true)) {
        pop->Init(size, life, pos, target);
        pop->StartPop();
    }
    return obj;
}

}  // namespace qv
