/*
 * Restarts a flow's trails and life countdown at each enabling, then passes the share of life left
 * to its mover every frame as a speed ratio, using the two parts looked up in Awake.
 */
#include "game/world/river_trail_sprite.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

void RiverTrailSprite::Awake() {
    flow_ = gameObject().GetComponentInChildren<FlowMove>(true);
    life_ = gameObject().GetComponentInChildren<FlowCountDown>(true);
}

void RiverTrailSprite::ResetTrails() {
    gameObject().ForEachComponentInChildren<TrailRenderer>([](TrailRenderer* t) { t->Clear(); }, true);
}

void RiverTrailSprite::OnEnable() {
    ResetTrails();
    // Forgets the maker of the last use, so a maker has to set gen after the object is enabled.
    gen.Reset();
    if (life_) life_->StartCountDown();
    if (auto* turn = gameObject().GetComponentInChildren<Rotate>(true)) {
        Transform& t = turn->transform();
        // Braces evaluate left to right, so x is drawn before z; y is kept.
        t.SetLocalPosition({float(RndUtil::Range(-randRange, randRange)), t.localPosition().y, float(RndUtil::Range(0, 2))});
    }
}

void RiverTrailSprite::Update() {
    if (flow_ && life_) flow_->SetSpeedRatio(life_->LeftRatio());
}

}  // namespace qv
