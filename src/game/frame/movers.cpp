/*
 * PatrolMove computes its place afresh from the game time, so frame length leaves no drift, while
 * Rotate adds each frame's share of the turn.
 */
#include "game/frame/movers.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace qv {

void PatrolMove::Update() {
    const float t = float(Time::Get().time);
    transform().SetLocalPosition({0, amplitude * std::sin(t * glm::pi<float>() * frequency + phase), 0});
}

void Rotate::Update() {
    if (speed == 0) return;
    transform().Rotate({0, 0, speed * float(Time::Get().deltaTime)});
}

}  // namespace qv
