/*
 * Sends flows out on a repeating job that calls Direct on each guide. OnEnable starts the job once
 * and it runs until OnDestroy stops it, with a delay and period drawn per guide. ZenDirect moves a
 * shared target object and makes one flow for it, while GamePlayDirect turns the bird's distance
 * south into a number of flows aimed at the far-away marker.
 */
#include "game/modes/flow/flow_direct.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/modes/flow/flow_generators.hpp"
#include "game/modes/flow/flow_parts.hpp"

namespace qv {

namespace {

template <class Guide>
RoutineHandle Every(Guide* guide) {
    // Named draws: their order is fixed, where a call's arguments leave it to the compiler.
    const float period = RndUtil::RangeF(1, 3);
    const float delay = RndUtil::RangeF(0, 2);
    // The job keeps a Ref instead of the raw pointer, so a tick that finds the guide gone does
    // nothing.
    return AsyncUtil::ScheduleDo(delay, period, [self = Ref<Guide>(guide)] {
        if (Guide* g = self.Get()) g->Direct();
    });
}

}  // namespace

void ZenDirect::OnEnable() {
    // The test keeps a repeated enable from starting a second job beside the first.
    if (!job_) job_ = Every(this);
}

void ZenDirect::Direct() {
    GameObject* bird = GameUtil::GetPlayer();
    GameObject* target = GameUtil::GetZenTargetObj();
    if (!bird || !target) return;
    const glm::vec3 b = bird->transform().position();
    const glm::vec2 start = GameUtil::GetStartPos();
    if (std::fabs(b.x - start.x) < kDeadZone) return;
    target->transform().SetPosition({start.x, b.y + kAhead, target->transform().position().z});
    // v points from the target to the bird, so the flow starts on the side away from the target.
    // With the start at x 0 and the bird at (300, 1000), the target goes to (0, 1800), v is about
    // (0.35, -0.94), and the spawn disc of radius 100 shifts by about (18, -47).
    glm::vec2 v = glm::vec2(b) - glm::vec2(target->transform().position());
    const float length = glm::length(v);
    v = length < 1e-5f ? glm::vec2(0) : v / length;
    const glm::vec3 own = transform().position();
    const glm::vec2 d = FlowGen::UnitDisc();
    const std::string_view path = RndUtil::Rate100(90) ? PrefabPath::flowTail : PrefabPath::flowTailBoost;
    FlowGen::Make(path, {own.x + 100 * d.x + 50 * v.x, own.y + 100 * d.y + 50 * v.y, 0}, target, &gameObject());
}

void GamePlayDirect::OnEnable() {
    if (!job_) job_ = Every(this);
}

int GamePlayDirect::FlowsFor(float birdY, float startY) {
    if (birdY > startY) return 0;
    // With the start at 0, a bird at -600 gives 2.4 steps and so 2 flows, one at -249 gives none,
    // and one at -6000 is capped from 24 to 20.
    return std::min(int(std::floor((startY - birdY) / kStep)), kMost);
}

void GamePlayDirect::Direct() {
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return;
    const int n = FlowsFor(bird->transform().position().y, GameUtil::GetStartPos().y);
    for (int i = 0; i < n; ++i) {
        AsyncUtil::Asyn([self = Ref<GamePlayDirect>(this)] {
            GamePlayDirect* g = self.Get();
            if (!g) return;
            // The position is read when the job runs, after the check that the guide still exists.
            const glm::vec3 own = g->transform().position();
            const std::string_view path = RndUtil::Rate100(10) ? PrefabPath::flowTail : PrefabPath::flowTailBoost;
            FlowGen::Make(path, {own.x + float(RndUtil::Range(-300, 300)), own.y + float(RndUtil::Range(-200, -30)), 0},
                          FlowPos::FarAway(), &g->gameObject());
        });
    }
}

}  // namespace qv
