#pragma once
#include <string_view>

#include <glm/vec4.hpp>

namespace qv {

class Engine;

// The grid managers of a play scene (by build index): which layers, their cell sizes, block
// radii and start areas. Scenes without a sky of their own get none.
void BuildWorldLayers(Engine& engine, int sceneIndex);

// A light, the sky's colour and its haze, for a scene whose sky is not the sky's own yet; nothing
// when the scene already has a light.
struct SkyStandIn {
    std::string_view name;  // of the light's object
    glm::vec4 light;
    float intensity;
    glm::vec4 background;  // the empty sky and the haze
    float fogStart, fogEnd;
    glm::vec4 ambient;
};
void BuildSkyStandIn(Engine& engine, const SkyStandIn& sky);

// A daylight sun, sky colour and haze for a scene that has no sky of its own yet, so that the
// clouds are lit and fade into the sky in the distance.
void BuildDaylightStandIn(Engine& engine);

}  // namespace qv
