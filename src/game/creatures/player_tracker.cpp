/*
 * Sets its object's position each frame to the bird's, plus diff, forceDiff or nothing.
 */
#include "game/creatures/player_tracker.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

void PlayerTracker::Awake() {
    GameObject* bird = GameUtil::GetPlayer();
    // With no bird yet, diff keeps the value it was given beforehand.
    if (WithDiff && bird) diff = transform().position() - bird->transform().position();
}

void PlayerTracker::Update() {
    GameObject* bird = GameUtil::GetPlayer();
    if (!bird) return;
    const glm::vec3 at = bird->transform().position();
    transform().SetPosition(no_diff ? at : at + (WithForceDiff ? forceDiff : diff));
}

}  // namespace qv
