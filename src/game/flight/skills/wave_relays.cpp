/*
 * Trigger contacts and a repeating timer are turned into new effects at the carrier's own
 * position. One relay reads the type of the wave that touched it and picks an extra effect from
 * that, another answers on the tag alone, and the third needs no contact: its cast books the next
 * one. Small waves come from the object pool, under the holder when there is one.
 */
#include "game/flight/skills/wave_relays.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/flight/skills/collect_wave.hpp"
#include "game/flight/skills/skill_effect_util.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/math_util_obj.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

void SmallWave(const glm::vec3& pos) {
    GameObject* holder = GameUtil::GetHolder();
    ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, pos, PrefabPath::collectWave4SmallBird);
}

}  // namespace

void CollectWaveModule::OnTriggerEnter(Collider& other) {
    const GameObject& obj = other.gameObject();
    // These tags are turned away before anything is spawned, so waves carrying them cannot set off
    // a chain of relays.
    for (std::string_view ignored : {TagConstant::CollectWave4Bird5, TagConstant::PylonWave, TagConstant::CollectWave4Gem,
                                     TagConstant::RedElfWave}) {
        if (obj.CompareTag(ignored)) return;
    }
    const auto* wave = obj.GetComponentInParent<CollectWave>();
    if (!wave) return;
    const glm::vec3 here = transform().position();
    GenUtil::CollectWave4Bird5(here);
    // The companion's wave has already gone out, so a type outside 1 to 3 adds nothing to it.
    switch (wave->type) {
        case 1: SkillEffectUtil::GenWhiteElf(float(RndUtil::Range(16, 30)), here, GameUtil::GetPlayer()); break;
        case 2: SkillEffectUtil::Stiff(here); break;
        case 3: SkillEffectUtil::HurtCloud(here); break;
        default: break;
    }
}

void WaveModule::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(TagConstant::CollectWave)) SmallWave(transform().position());
}

void WhiteGhostModule::Schedule() {
    // Stopping the earlier delay keeps at most one cast pending. The delay is not bound to this
    // object, so the callback goes through a Ref and does nothing if the module is gone. A draw of
    // 7 gives a wait of 57 s.
    delayTask.Stop();
    delayTask = AsyncUtil::Delay(50 + MathUtilObj::StaticRnd(20), [self = Ref<WhiteGhostModule>(this)] {
        if (WhiteGhostModule* module = self.Get()) module->Cast();
    });
}

void WhiteGhostModule::Cast() {
    lastTimeCast = Time::Get().time;
    const glm::vec3 here = transform().position();
    SkillEffectUtil::GenWhiteElf(float(RndUtil::Range(30, 300)), here, GameUtil::GetPlayer());
    SmallWave(here);
    Schedule();
}

}  // namespace qv
