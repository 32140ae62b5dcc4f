#include "content/physics_layers.hpp"

#include <initializer_list>

#include "engine/core/engine.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/flight/ray_cast_hit_control.hpp"

namespace qv {

void SetPhysicsLayerRules(Engine& engine) {
    auto* physics = engine.GetSystem<PhysicsWorld>();
    if (!physics) return;
    using L = PhysicsLayers;
    const auto apart = [physics](int layer, std::initializer_list<int> others) {
        for (int other : others) physics->SetLayerCollision(layer, other, false);
    };
    apart(L::wispSense, {L::wisp, L::wispSense, L::wispTouch, L::cell, L::redWave});
    apart(L::wispTouch, {L::wisp, L::wispTouch, L::cell, L::redWave});
    apart(L::redWave, {L::wisp, L::redWave});
    apart(L::friendSense, {L::cell, L::wispSense, L::wispTouch, L::pylonWave, L::friendSense});
    apart(L::pylonWave, {L::cell, L::wisp, L::wispSense, L::pylonWave});
    apart(L::pickup, {L::wisp, L::wispSense, L::wispTouch, L::redWave, L::pickup});
    apart(L::gemRing, {L::wisp, L::wispSense, L::wispTouch, L::redWave});
    apart(L::flowZone, {L::cell, L::wisp, L::wispSense, L::wispTouch, L::flowZone, RayCastHitControl::kTouchLayer});
    // The flows' eyes and the markers see only each other. A cell heeds only the bird's ambience
    // detector: everything else flying through its box, wisps and pickups above all, would be a
    // pair of every step for nothing.
    for (int layer = 0; layer < LayerCollisionMatrix::kLayerCount; ++layer) {
        if (layer != L::ambience) physics->SetLayerCollision(L::cell, layer, false);
        if (layer != L::flowMarker) physics->SetLayerCollision(L::flowEye, layer, false);
        if (layer != L::flowEye) physics->SetLayerCollision(L::flowMarker, layer, false);
    }
}

}  // namespace qv
