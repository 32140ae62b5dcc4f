#include "game/modes/autopilot/pilot_brain.hpp"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace qv {

namespace {

constexpr glm::vec2 kNorth{0, 1};
// The least northward share of the steering: the pilot sidesteps, it never turns back.
constexpr float kLeastNorth = 0.2f;

// Ahead of the bird and not so far aside that reaching it means turning round.
bool Reachable(glm::vec2 offset) { return offset.y > 1 && std::abs(offset.x) < offset.y * 1.5f + 8; }

// The best of points to fly to: the nearest ahead, weighted by worth; its offset or nothing.
std::optional<glm::vec2> BestTarget(const PilotView& view, const PilotView::Points& points, float worth,
                                     float& bestScore) {
    std::optional<glm::vec2> best;
    for (size_t i = 0; i < points.count; ++i) {
        const glm::vec2 offset = points.at[i] - view.bird;
        const float d = glm::length(offset);
        if (d > PilotBrain::kSeekRange || !Reachable(offset)) continue;
        const float score = worth / (d + 5);
        if (score > bestScore) {
            bestScore = score;
            best = offset;
        }
    }
    return best;
}

}  // namespace

PilotChoice PilotBrain::Decide(const PilotView& view) {
    PilotChoice choice;

    float bestScore = 0;
    std::optional<glm::vec2> target = BestTarget(view, view.gems, 1, bestScore);
    if (auto boost = BestTarget(view, view.boosts, kBoostWorth, bestScore)) target = boost;
    if (auto flow = BestTarget(view, view.flows, 1, bestScore)) target = flow;
    glm::vec2 steer = target ? glm::normalize(*target) : kNorth;

    // Every wisp in range pushes, harder the nearer it is.
    glm::vec2 away{0};
    float nearest = std::numeric_limits<float>::max();
    glm::vec2 nearestOffset{0};
    for (size_t i = 0; i < view.wisps.count; ++i) {
        const glm::vec2 offset = view.wisps.at[i] - view.bird;
        const float d = glm::length(offset);
        if (d < nearest) {
            nearest = d;
            nearestOffset = offset;
        }
        if (d >= kFleeRange || d < 1e-3f) continue;
        const float push = (kFleeRange - d) / kFleeRange;
        away -= offset / d * push * 3.0f;
        // A wisp ahead is passed on the side it is not on, never met head on.
        if (offset.y > 0) away.x -= (offset.x >= 0 ? 1.0f : -1.0f) * push * 2.0f;
    }
    steer += away;
    if (steer.y < kLeastNorth) steer.y = kLeastNorth;
    choice.steer = glm::normalize(steer);

    if (view.energy >= 1 && nearest < kTapRange && view.canTap) {
        choice.tap = true;
    } else if (view.energy >= 1 && nearest < kDashRange && view.canDash) {
        glm::vec2 escape = -nearestOffset;
        if (glm::length(escape) < 1e-3f) escape = kNorth;
        escape = glm::normalize(escape);
        if (escape.y < kLeastNorth) escape = glm::normalize(glm::vec2(escape.x, kLeastNorth));
        choice.dash = escape;
    }
    return choice;
}

}  // namespace qv
