/*
 * Builds the moving wind flows, the markers they steer by and the generators that Flow mode's
 * cells carry. One builder makes both sorts of flow from a set of numbers: a root with body, mover
 * and life timer, then ribbons, a boost zone and a detector as children. The detector's sphere is
 * there to meet the spheres of the markers, which come from a second builder. The scene and cell
 * functions only attach components and fill in their settings; the components do the work at run
 * time.
 */
#include "content/world/flow_templates.hpp"

#include <memory>
#include <string>

#include "content/templates/collider_parts.hpp"
#include "content/physics_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/creatures/player_tracker.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/modes/flow/flow_detectors.hpp"
#include "game/modes/flow/flow_direct.hpp"
#include "game/modes/flow/flow_generators.hpp"
#include "game/modes/flow/flow_parts.hpp"
#include "game/modes/flow/flow_ride_meter.hpp"
#include "game/world/river_trail_sprite.hpp"

namespace qv {

namespace {

struct FlowKind {
    float minSpeed, maxSpeed;
    float minTurn, maxTurn;
    float life;        // seconds, the most a flow lives
    float zoneRadius;  // the boost zone round the flow's head
    float width;       // of the ribbon at the head
    float trailTime;   // seconds a ribbon point stays: its length is about speed × this
    glm::vec4 colour;  // soft, light tints of wind
    int sideTrails;
};

// A plain flow drifts; a boost flow is faster, wider and brighter, and pushes harder.
constexpr FlowKind kFlow{14, 40, 0.8f, 2.0f, 45, 9, 7.0f, 3.5f, {0.72f, 0.9f, 1, 1}, 0};
constexpr FlowKind kBoostFlow{30, 70, 1.0f, 2.5f, 24, 11, 9.0f, 3.0f, {0.85f, 1, 0.92f, 1}, 1};

std::shared_ptr<Material> RibbonMaterial() {
    // One material serves every ribbon and is made on the first call, so a tint set on it would
    // change them all; the colour goes on each trail instead.
    static const std::shared_ptr<Material> m = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
    return m;
}

void Ribbon(Engine& engine, Transform& parent, const FlowKind& kind, float width, glm::vec3 at) {
    GameObject* o = engine.CreateObject("Trail", &parent);
    o->transform().SetLocalPosition(at);
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->sharedMaterial = RibbonMaterial();
    trail->time = kind.trailTime;
    trail->startWidth = width;
    // The tail narrows to a quarter of the head: 7 to 1.75 for a plain flow, and 3.6 to 0.9 for a
    // boost flow's side ribbon, whose width is 0.4 of 9.
    trail->endWidth = width * 0.25f;
    trail->minVertexDistance = 4;
    trail->startColor = {glm::vec3(kind.colour), 0};
    trail->endColor = {glm::vec3(kind.colour), 0};
}

GameObject* BuildFlow(Engine& engine, const FlowKind& kind) {
    GameObject* root = engine.CreateObject("flow");
    root->SetLayer(2);
    auto* body = root->AddComponent<Rigidbody>();
    // Zero drag leaves speed and turning to the mover; the body would otherwise lose some of both
    // by itself.
    body->drag = 0;
    body->angularDrag = 0;
    auto* move = root->AddComponent<FlowMove>();
    move->MinSpeed = kind.minSpeed;
    move->MaxSpeed = kind.maxSpeed;
    move->MinRotateSpeed = kind.minTurn;
    move->MaxRotateSpeed = kind.maxTurn;
    move->changeSpeedRate = 1;
    root->AddComponent<FlowCountDown>()->totalLifeTime = kind.life;
    root->AddComponent<RiverTrailSprite>();
    Ribbon(engine, root->transform(), kind, kind.width, {});
    // A plain flow has 0 side trails and skips this; a boost flow gets one. The ribbon hangs from
    // the SubFlowTail object, so it follows that object's movement as well as the root's.
    for (int i = 0; i < kind.sideTrails; ++i) {
        GameObject* side = engine.CreateObject("SubFlowTail", &root->transform());
        side->AddComponent<SubFlowTail>();
        Ribbon(engine, side->transform(), kind, kind.width * 0.4f, {0, -2, 0});
    }
    // The zone is a child because it needs a tag and a layer other than the root's.
    GameObject* zone = engine.CreateObject("Zone", &root->transform());
    zone->SetTag(std::string(TagConstant::FlowZone));
    zone->SetLayer(PhysicsLayers::flowZone);
    zone->AddComponent<FlowBoostZone>();
    TriggerSphere(*zone, kind.zoneRadius);
    AddFlowEye(engine, *root);
    return root;
}

// Within this builder the tag and the radius are all that tells the two kinds of marker apart.
GameObject* BuildMarker(Engine& engine, std::string_view tag, float radius) {
    GameObject* root = engine.CreateObject("marker");
    root->SetLayer(PhysicsLayers::flowMarker);
    root->SetTag(std::string(tag));
    root->AddComponent<RecursiveLeaf>();
    root->AddComponent<FlowPos>();
    root->AddComponent<FarClean>()->Far = 1200;
    TriggerSphere(*root, radius);
    return root;
}


}  // namespace

void AddFlowEye(Engine& engine, GameObject& root) {
    GameObject* eye = engine.CreateObject("Detector", &root.transform());
    eye->SetLayer(PhysicsLayers::flowEye);
    eye->AddComponent<FlowPosDetector>();
    // At unit scale this sphere touches a plain marker (radius 1) from 41 units away and an exact
    // target zone (radius 20) from 60.
    TriggerSphere(*eye, 40);
}

void RegisterFlowTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::flowTail), [](Engine& e) { return BuildFlow(e, kFlow); });
    resources.Register(std::string(PrefabPath::flowTailBoost), [](Engine& e) { return BuildFlow(e, kBoostFlow); });
    resources.Register(std::string(PrefabPath::flowPos), [](Engine& e) { return BuildMarker(e, TagConstant::FlowPos, 1); });
    resources.Register(std::string(PrefabPath::flowPosExactTargetZone),
                       [](Engine& e) { return BuildMarker(e, TagConstant::FlowPosExactTargetZone, 20); });
}

void BuildFlowGuides(Engine& engine, bool flowMode) {
    // The guides ride with the bird: flows start round it.
    GameObject* guide = engine.CreateObject(flowMode ? "ZenDirect" : "GamePlayDirect");
    guide->AddComponent<PlayerTracker>()->no_diff = true;
    // Outside Flow mode the guide gets only the tracker and this component; returning here keeps
    // the target object and the first flows out of the scene.
    if (!flowMode) {
        guide->AddComponent<GamePlayDirect>();
        return;
    }
    guide->AddComponent<ZenDirect>();
    guide->AddComponent<FlowRideMeter>();
    engine.CreateObject("ZenTargetObj");
    engine.CreateObject("InitGenFlow")->AddComponent<InitGenFlow>();
}

void AddZenCellGenerators(Engine& engine, GameObject& cell) {
    auto* boosts = engine.CreateObject("FlowPosGen", &cell.transform())->AddComponent<FlowPosGen>();
    boosts->MaxNum = 1;
    boosts->RadiusSize = 20;
    boosts->eachRate = 25;
    boosts->prefabs = std::string(PrefabPath::boost);
}

void AddZenPathGenerators(Engine& engine, GameObject& cell) {
    engine.CreateObject("GenGlowFlow", &cell.transform())->AddComponent<GenGlowFlow>();
    GameObject* markers = engine.CreateObject("FlowZenGen", &cell.transform());
    // The scale is relative to the cell, so these 40 by 40 units grow with a cell that is itself
    // scaled.
    markers->transform().SetLocalScale({40, 40, 1});
    auto* gen = markers->AddComponent<FlowZenGen>();
    gen->prefabObjPath = std::string(PrefabPath::flowPos);
    gen->SpawnProbability = 0.04f;
    GameObject* zones = engine.CreateObject("FlowZenGenExact", &cell.transform());
    zones->transform().SetLocalScale({30, 30, 1});
    auto* exact = zones->AddComponent<FlowZenGen>();
    exact->prefabObjPath = std::string(PrefabPath::flowPosExactTargetZone);
    exact->SpawnProbability = 0.01f;
    GameObject* lone = engine.CreateObject("GenOnlyFlowTail", &cell.transform());
    lone->AddComponent<GenOnlyFlowTail>();
}

}  // namespace qv
