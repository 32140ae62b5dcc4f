#include "game/flight/skills/skills.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/flight/skills/collect_wave.hpp"
#include "game/flight/skills/skill_effect_util.hpp"
#include "game/flight/skills/skill_signals.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/profile/upgradable_data_provider.hpp"

namespace qv {

namespace {

glm::vec3 BirdPos() { return GameUtil::GetPlayerPos(); }

// A wave of the given type owned by the bird. Not the plain wave: that one counts a used pop of
// its own, and these skills' pop is counted once, when paid.
CollectWave* OwnedWave(int type) {
    GameObject* placed = GenUtil::CollectWave(BirdPos());
    CollectWave* wave = placed ? placed->GetComponent<CollectWave>() : nullptr;
    if (!wave) return nullptr;
    wave->type = type;
    OwnerHolder::SetOwnerOf(wave->gameObject(), GameUtil::GetPlayer());
    return wave;
}

}  // namespace

void SkillDash::UseEffect(glm::vec2 dir) {
    GameObject* bird = GameUtil::GetPlayer();
    if (auto* actor = bird ? bird->GetComponentInChildren<SpriteActManager>(true) : nullptr) actor->Dash(dir);
    SkillSignals::dashed.Invoke();
}

void SkillHide::UseEffect(glm::vec2 /*dir*/) {
    SkillEffectUtil::Hide();
    SkillEffectUtil::NormalWave(BirdPos());
}

void SkillPop::UseEffect(glm::vec2 /*dir*/) {
    SkillEffectUtil::InstantPopOnPlayer();
    SkillEffectUtil::NormalWave(BirdPos());
}

void SkillNormalWave::UseEffect(glm::vec2 /*dir*/) { SkillEffectUtil::NormalWave(BirdPos()); }

void SkillStiffWave::UseEffect(glm::vec2 /*dir*/) {
    OwnedWave(2);
    SkillEffectUtil::Stiff(BirdPos());
}

void SkillHurtCloud::UseEffect(glm::vec2 /*dir*/) {
    OwnedWave(3);
    SkillEffectUtil::HurtCloud(BirdPos());
}

std::shared_ptr<std::vector<ObjectRef>> SkillLightGhost::MakeSpiritList() {
    auto list = std::make_shared<std::vector<ObjectRef>>();
    // It holds the limit and the one call over it, and those the calls already on their way add,
    // made with the skill so that play never grows it.
    list->reserve(size_t(maxSpirits) + 4);
    return list;
}

int SkillLightGhost::CountSpirits() {
    std::erase_if(*spirits_, [](const ObjectRef& s) { return !s || !s->activeInHierarchy(); });
    return int(spirits_->size());
}

void SkillLightGhost::UseEffect(glm::vec2 /*dir*/) {
    if (CollectWave* wave = SkillEffectUtil::NormalWave(BirdPos())) wave->type = 1;
    if (CountSpirits() > maxSpirits) return;
    const glm::vec2 offset = RndUtil::RndOnCircle(spiritCircle);
    AsyncUtil::Asyn([spirits = spirits_, offset] {
        const float away = float(RndUtil::Range(16, 30));
        spirits->push_back(
            SkillEffectUtil::GenWhiteElf(away, BirdPos() + glm::vec3(offset, 0), GameUtil::GetPlayer()));
    });
}

void SkillWhiteBall::UseEffect(glm::vec2 dir) {
    GameObject* spirit = SkillEffectUtil::GenWhiteElf(float(RndUtil::Range(4, 16)), BirdPos(), GameUtil::GetPlayer());
    if (auto* move = spirit->GetComponentInChildren<AttractMove>(true)) {
        move->Direct(dir);
        move->target.Reset();
    }
}

bool SkillHurtWave::Use_Consume() {
    if (!BaseSkill::Use_Consume()) return false;
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::pop_used));
    return true;
}

void SkillHurtWave::UseEffect(glm::vec2 /*dir*/) {
    AsyncUtil::Asyn([] {
        if (UpgradableDataProvider::Instance().shield) SkillEffectUtil::InstantPopOnPlayer();
        SkillEffectUtil::NormalWave(BirdPos());
    });
}

}  // namespace qv
