/*
 * Makes flows, markers and boost items round the bird and the cells. FlowGen::Make is the common
 * way for a flow to enter the scene; the generators differ in when they call it and where they
 * place the result. Their timing rests on delays whose callbacks look the generator up again
 * through a Ref, and the repeating ones arm the next delay themselves. Each handle therefore holds
 * the latest pending step, and stopping it breaks the chain.
 */
#include "game/modes/flow/flow_generators.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/root_sprite_controller.hpp"
#include "game/modes/flow/flow_parts.hpp"
#include "game/world/river_trail_sprite.hpp"

namespace qv {

namespace {

constexpr double kInitDelay = 0.1;
constexpr double kInitWorkFor = 30;
constexpr float kSpawnStep = 0.3f;

glm::vec3 Pos(const Component& c) { return c.transform().position(); }

// A flow from path, made by gen, somewhere in the disc of radius spread centred back south of it.
void FlowBehind(Component& gen, std::string_view path, float spread, float back) {
    // The disc reaches at most spread from its centre, so a spread of 30 with a back of 40 places
    // the flow between 10 and 70 south of the generator.
    const glm::vec3 at = Pos(gen);
    const glm::vec2 d = FlowGen::UnitDisc();
    FlowGen::Make(path, {at.x + spread * d.x, at.y - back + spread * d.y, 0}, nullptr, &gen.gameObject());
}

}  // namespace

glm::vec2 FlowGen::UnitDisc() {
    // The square root evens out the density: the inner half of the radius covers a quarter of the
    // area, and a draw below 0.25 is what lands there.
    const float r = std::sqrt(RndUtil::Rnd());
    const float a = RndUtil::Rnd() * glm::two_pi<float>();
    return {r * std::cos(a), r * std::sin(a)};
}

GameObject* FlowGen::Make(std::string_view path, const glm::vec3& pos, GameObject* target, GameObject* maker) {
    GameObject* flow = GenUtil::UnderHolder(path, pos);
    if (!flow) return nullptr;
    // The trails are reset after the flow has been placed, so a reused one does not carry its old
    // trail to the new spot.
    if (auto* trails = flow->GetComponent<RiverTrailSprite>()) {
        trails->ResetTrails();
        trails->gen = maker;
    }
    if (target) {
        if (auto* move = flow->GetComponent<FlowMove>()) move->SetTarget(target);
    }
    return flow;
}

// ---- the start-up burst

void InitGenFlow::OnEnable() {
    cList.Add(AsyncUtil::Delay(kInitDelay, [self = Ref<InitGenFlow>(this)] {
        InitGenFlow* gen = self.Get();
        if (!gen) return;
        // Read once here, so the later bursts all centre on this position however far the bird has
        // flown since.
        gen->playerPos = GameUtil::GetPlayerPos();
        // These markers stand round the world origin, not round playerPos, each shifted by up to
        // 30.
        for (float y : {0.0f, 250.0f, -250.0f}) {
            const glm::vec2 at = glm::vec2(0, y) + FlowGen::UnitDisc() * float(RndUtil::Range(0, 30));
            // The marker's template carries its far clean.
            GenUtil::UnderHolder(PrefabPath::flowPos, {at, 0});
        }
        for (int seconds : {1, 2, 4}) {
            gen->cList.Add(AsyncUtil::Delay(RndUtil::Raw(seconds), [self] {
                if (InitGenFlow* g = self.Get()) g->Burst();
            }));
        }
        // Ends whatever the list still holds; the bursts, the last of them set for 4 seconds, are
        // due long before.
        gen->cList.Add(AsyncUtil::Delay(RndUtil::Raw(int(kInitWorkFor)), [self] {
            if (InitGenFlow* g = self.Get()) g->cList.StopAll();
        }));
    }));
}

// Three flows start within 100 of a point 200 south of the stored position and one within 50 of
// the position itself. None gets a target here, so steering is left to the flow's own detectors.
void InitGenFlow::Burst() {
    const glm::vec3 p = playerPos;
    auto behind = [&p](std::string_view path) {
        const glm::vec2 d = FlowGen::UnitDisc();
        FlowGen::Make(path, {p.x + 100 * d.x, p.y - 200 + 100 * d.y, p.z}, nullptr, nullptr);
    };
    behind(PrefabPath::flowTail);
    behind(PrefabPath::flowTailBoost);
    behind(PrefabPath::flowTailBoost);
    const glm::vec2 d = FlowGen::UnitDisc();
    FlowGen::Make(PrefabPath::flowTailBoost, {p.x + 50 * d.x, p.y + 50 * d.y, p.z}, nullptr, nullptr);
}

// ---- the cells' generators

void GenGlowFlow::OnEnable() {
    // Stopping first keeps an enable that finds delays still pending from running two chains at
    // once.
    CleanSelf();
    // At the default rate of 0.8 the period falls between 16 and 28 seconds and holds until the
    // next enable; the first flow comes sooner, within 10.
    period_ = RndUtil::RangeF(20, 35) * rate;
    Glow(RndUtil::RangeF(1, 10));
    NextBoost();
}

void GenGlowFlow::Glow(double next) {
    repeat_ = AsyncUtil::Delay(next, [self = Ref<GenGlowFlow>(this)] {
        GenGlowFlow* gen = self.Get();
        if (!gen) return;
        FlowBehind(*gen, PrefabPath::flowTail, 30, 40);
        // Replaces the handle of the delay that just fired, so CleanSelf can cancel the one now
        // pending.
        gen->Glow(gen->period_);
    });
}

void GenGlowFlow::NextBoost() {
    // The gap is drawn anew for each boost flow, unlike the fixed period of Glow.
    chain_ = AsyncUtil::Delay(RndUtil::RangeF(0.5f, 8), [self = Ref<GenGlowFlow>(this)] {
        GenGlowFlow* gen = self.Get();
        if (!gen) return;
        FlowBehind(*gen, PrefabPath::flowTailBoost, 30, 40);
        gen->NextBoost();
    });
}

void GenGlowFlow::CleanSelf() {
    repeat_.Stop();
    chain_.Stop();
}

void GenOnlyFlowTail::OnEnable() {
    CleanSelf();
    period_ = RndUtil::RangeF(10, 40);
    Lone(RndUtil::RangeF(0, 10));
}

void GenOnlyFlowTail::Lone(double next) {
    repeat_ = AsyncUtil::Delay(next, [self = Ref<GenOnlyFlowTail>(this)] {
        GenOnlyFlowTail* gen = self.Get();
        if (!gen) return;
        // The wide offset puts the flow between 300 and 500 south of the cell.
        FlowBehind(*gen, PrefabPath::flowTail, 100, 400);
        gen->Lone(gen->period_);
    });
}

std::string_view FlowZenGen::Path() const {
    // A path set by hand wins over the table entry for PrefabEnum.
    if (!prefabObjPath.empty()) return prefabObjPath;
    return SpawnPrefabPath::get(PrefabEnum);
}

void FlowZenGen::SpawnOnce() {
    if (RndUtil::Rnd() > SpawnProbability) return;
    const glm::vec3 at = Pos(*this);
    // SpawnRange is a full width centred on the generator: an x of 100 scatters from -50 to 50.
    // Awake takes it from the local scale, so resizing the object resizes the area.
    const glm::vec3 offset{RndUtil::RangeF(-SpawnRange.x / 2, SpawnRange.x / 2),
                           RndUtil::RangeF(-SpawnRange.y / 2, SpawnRange.y / 2), zValue + RndUtil::Rnd(zRnd)};
    GenUtil::UnderHolder(Path(), at + offset);
}

void FlowZenGen::OnEnable() {
    Stop();
    period_ = RndUtil::Raw(1);
    Round(RndUtil::Raw(1));
}

void FlowZenGen::Stop() {
    repeat_.Stop();
    spawns_.Stop();
}

void FlowZenGen::Round(double next) {
    repeat_ = AsyncUtil::Delay(next, [self = Ref<FlowZenGen>(this)] {
        FlowZenGen* gen = self.Get();
        if (!gen) return;
        // A round with no path or no count spawns nothing but still arms the next one, so a
        // generator filled in later starts working without being enabled again.
        if (!gen->Path().empty() && gen->SpawnCount > 0) gen->Spawn(1);
        gen->Round(gen->period_);
    });
}

void FlowZenGen::Spawn(int i) {
    // Rounds may overlap; the handle holds the latest step, and an older round's next step sees
    // that the generator was switched off.
    spawns_ = AsyncUtil::Delay(kSpawnStep, [self = Ref<FlowZenGen>(this), i] {
        FlowZenGen* gen = self.Get();
        if (!gen || !gen->isActiveAndEnabled()) return;
        gen->SpawnOnce();
        // Steps count from 1: a SpawnCount of 3 tries at 0.3, 0.6 and 0.9 seconds. A count of 5
        // takes 1.5 seconds and runs into the next round.
        if (i < gen->SpawnCount) gen->Spawn(i + 1);
    });
}

// Built ahead with its cell: the markers it places in play find their room under it.
void FlowPosGen::Awake() { transform().ReserveChildren(transform().childCount() + size_t(std::max(MaxNum, 0))); }

void FlowPosGen::OnEnable() {
    if (prefabs.empty()) return;
    // Items left from an earlier enable count toward MaxNum, so reuse of the cell does not pile
    // them up.
    int present = 0;
    gameObject().ForEachComponentInChildren<RecursiveRecycleGoRoot>([&present](RecursiveRecycleGoRoot*) { ++present; }, true);
    const glm::vec3 at = Pos(*this);
    // Just the shortfall is tried, and each try may fail its eachRate draw: with MaxNum 3 and one
    // item present, between none and two are added.
    for (int i = present; i < MaxNum; ++i) {
        if (!RndUtil::Rate100(eachRate)) continue;
        const glm::vec2 d = FlowGen::UnitDisc() * RadiusSize;
        GameObject* item = ObjectPool::Instance().GetObj(&transform(), {at.x + d.x, at.y + d.y, 0}, prefabs);
        // As the spawners do: the item draws its state once placed.
        if (auto* root = item ? item->GetComponent<RootSpriteController>() : nullptr) root->Init();
    }
}

}  // namespace qv
