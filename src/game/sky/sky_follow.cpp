/*
 * Works from the player's position once a frame. Without a span it copies x and y and stops there,
 * so drift has no effect; with one it moves the layer by its drift first and then wraps each child
 * against the new place.
 */
#include "game/sky/sky_follow.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

namespace {
// A piece moves by one span at most per call: with span 100, a piece 60 behind the bird gets +100
// and lands 40 ahead.
float Wrapped(float offset, float span) {
    const float half = span * 0.5f;
    if (offset > half) return -span;
    if (offset < -half) return span;
    return 0;
}
}  // namespace

void SkyFollow::LateUpdate() {
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    Transform& self = transform();
    glm::vec3 at = self.position();
    if (span <= 0) {
        self.SetPosition({bird.x, bird.y, at.z});
        return;
    }
    if (drift != glm::vec2(0.0f)) {
        at += glm::vec3(drift * float(Time::Get().deltaTime), 0);
        self.SetPosition(at);
    }
    // Pieces lie in the layer's own units; the span is the world's.
    const glm::vec3 scale = self.lossyScale();
    for (Transform* piece : self.children()) {
        const glm::vec3 local = piece->localPosition();
        // The comparison is made in world units; dividing by the scale turns the shift back into
        // the piece's own.
        const glm::vec2 shift{Wrapped(local.x * scale.x + at.x - bird.x, span) / scale.x,
                              Wrapped(local.y * scale.y + at.y - bird.y, span) / scale.y};
        if (shift != glm::vec2(0.0f)) piece->SetLocalPosition(local + glm::vec3(shift, 0));
    }
}

}  // namespace qv
