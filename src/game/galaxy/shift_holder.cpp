/*
 * Ties a galaxy's orbit rings to the galaxy they belong to and draws their outlines. Set gives a
 * ring its holder and switches its collider, and a detector entering an enabled collider leads
 * through OnTriggerEnter to Meet, which announces the galaxy's name. LineRenderer_Circle
 * separately fills the line's points once, on Start.
 */
#include "game/galaxy/shift_holder.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/record_event.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/galaxy/galaxy_message.hpp"
#include "game/galaxy/star_comp.hpp"

namespace qv {

void ShiftHolder::Set(int i, StarCompHolder* holder, bool trigger) {
    idx = i;
    _StarCompHolder = holder;
    // The collider's enabled state is the only record of whether this ring triggers; TriggerOn
    // reads it back.
    if (auto* box = GetComponent<Collider>()) box->SetEnabled(trigger);
}

bool ShiftHolder::TriggerOn() const {
    const auto* box = GetComponent<Collider>();
    return box && box->enabled();
}

void ShiftHolder::Meet() {
    const StarCompHolder* holder = _StarCompHolder.Get();
    const GameManager* game = GameManager::instance();
    if (!holder || !game || !(game->IsPlaying() || game->IsZen())) return;
    QueueGalaxyMessage(GalaxyMessage::Meet, holder->galaxyName);
    // Play events count only while playing, so Flow shows the name without recording it.
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::Constellation, holder->galaxyName));
}

void ShiftHolder::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(TagConstant::AmbDetector) && TriggerOn()) Meet();
}

// Forgetting the galaxy here makes a later Meet return early until Set is called again.
void ShiftHolder::OnDisable() { _StarCompHolder.Reset(); }

void LineRenderer_Circle::Start() {
    auto* line = GetComponent<LineRenderer>();
    // Guards the division by segments below.
    if (!line || segments <= 0) return;
    line->useWorldSpace = false;
    line->positions.clear();
    line->positions.reserve(size_t(segments) + 1);  // one allocation, kept when the pool reuses the ring
    // The last point repeats the first, at 360°, to close the ring. Sine goes to x, so the points
    // start at the top and run clockwise: with 64 segments, point 16 lies at (xradius, 0).
    for (int i = 0; i <= segments; ++i) {
        const float theta = glm::radians(float(i) * 360.0f / float(segments));
        line->positions.push_back({xradius * std::sin(theta), yradius * std::cos(theta), 0});
    }
}

}  // namespace qv
