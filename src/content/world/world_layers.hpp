#pragma once

namespace qv {

class Engine;

// The grid managers of a play scene (by build index): which layers, their cell sizes, block
// radii and start areas. Scenes without a sky of their own get none.
void BuildWorldLayers(Engine& engine, int sceneIndex);

// A daylight sun, sky colour and haze for a scene that has no sky of its own yet, so that the
// clouds are lit and fade into the sky in the distance.
void BuildDaylightStandIn(Engine& engine);

}  // namespace qv
