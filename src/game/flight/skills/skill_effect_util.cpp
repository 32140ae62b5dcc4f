/*
 * Gives the skills one place to release waves, pops, clouds and spirits, and to start the bird's
 * hiding. Both instant pops go through the local Pop, which sets a pooled object up before
 * starting it; the other calls forward to the generators, the pool or the bird's own module.
 */
#include "game/flight/skills/skill_effect_util.hpp"

#include "engine/core/engine.hpp"
#include "game/creatures/white_elf_spirit_controller.hpp"
#include "game/flight/player_hide_module.hpp"
#include "game/flight/skills/collect_wave.hpp"
#include "game/flight/skills/pop_controller.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

namespace {

// Null when the scene has no holder; the pool is then still asked, with a null parent.
Transform* Holder() {
    GameObject* holder = GameUtil::GetHolder();
    return holder ? &holder->transform() : nullptr;
}

void Pop(const glm::vec3& pos, int size) {
    GameObject* obj = ObjectPool::Instance().GetObj(Holder(), pos, SpawnPrefabPath::get(SpawnEnum::Pop));
    // Looks on the object itself, while PopController::PopAt searches its children too; without a
    // controller here the object is placed but not started.
    if (auto* pop = obj->GetComponent<PopController>()) {
        pop->Init(size, SkillEffectUtil::instantPopLife, pos, nullptr);
        pop->StartPop();
    }
}

}  // namespace

CollectWave* SkillEffectUtil::NormalWave(const glm::vec3& pos) {
    GameObject* wave = GenUtil::CollectWave(pos);
    // Sent before the component is looked up, so the wave is counted even when null is returned.
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::pop_used));
    return wave->GetComponent<CollectWave>();
}

// The size of 12 becomes the pop's scale and, halved in StartPop, a fog circle of 6.
void SkillEffectUtil::InstantPopOnPlayer() { Pop(GameUtil::GetPlayerPos() + GameUtil::GetPlayerDirect(), playerPopSize); }

void SkillEffectUtil::InstantPopWithPos4HurtCloud(const glm::vec3& pos, int size) { Pop(pos, size); }

void SkillEffectUtil::Hide() {
    GameObject* bird = GameUtil::GetPlayer();
    // Without a bird or its hide module the call does nothing.
    if (auto* hide = bird ? bird->GetComponentInChildren<PlayerHideModule>(true) : nullptr) hide->Hide();
}

GameObject* SkillEffectUtil::Stiff(const glm::vec3& pos) {
    return ObjectPool::Instance().GetObj(Holder(), pos, PrefabPath::stiffShow);
}

GameObject* SkillEffectUtil::HurtCloud(const glm::vec3& pos) { return GenUtil::HurtCloud(pos); }

GameObject* SkillEffectUtil::GenWhiteElf(float awayTime, const glm::vec3& pos, GameObject* owner) {
    return WhiteElfSpiritController::GenWhiteElf(awayTime, pos, owner);
}

}  // namespace qv
