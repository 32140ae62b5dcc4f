#include "game/modes/autopilot/pilot_brain.hpp"

#include <algorithm>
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

    // Every wisp that will pass near pushes the bird off its line, harder the sooner and nearer;
    // a wisp close by pushes it away whatever its course.
    glm::vec2 away{0};
    std::optional<glm::vec2> escape;  // from the most pressing threat
    float soonest = std::numeric_limits<float>::max();
    float nearestThreat = std::numeric_limits<float>::max();
    for (size_t i = 0; i < view.wisps.count; ++i) {
        const glm::vec2 offset = view.wisps.at[i] - view.bird;
        const glm::vec2 closing = view.wisps.velocity[i] - view.birdVelocity;
        const float d = glm::length(offset);
        const float speed2 = glm::dot(closing, closing);
        const float meet = speed2 > 1e-4f ? std::clamp(-glm::dot(offset, closing) / speed2, 0.0f, kHorizon) : 0.0f;
        const glm::vec2 closest = offset + closing * meet;
        const float miss = glm::length(closest);
        if (miss < kSafeMiss && meet < kHorizon) {
            // Off the line it comes along: away from its closest point, or square to its course.
            glm::vec2 off = miss > 0.5f ? -closest / miss : glm::vec2(-closing.y, closing.x) / std::sqrt(speed2);
            if (speed2 <= 1e-4f) off = glm::vec2(offset.x >= 0 ? -1.0f : 1.0f, 0);
            const float urgency = (1 - meet / kHorizon) * (kSafeMiss - miss) / kSafeMiss;
            away += off * urgency * 4.0f;
            if (meet < soonest) {
                soonest = meet;
                escape = off;
            }
            if (d < nearestThreat) nearestThreat = d;
        } else if (d < kFleeRange && d > 1e-3f) {
            away -= offset / d * (kFleeRange - d) / kFleeRange;
        }
    }
    steer += away;
    if (steer.y < kLeastNorth) steer.y = kLeastNorth;
    choice.steer = glm::normalize(steer);
    // A wisp about to arrive is faster than the bird: only a hard break square to its course
    // makes it overshoot, and it turns slowly.
    if (escape && soonest < kBreakTime) choice.steer = *escape;

    if (view.energy >= 1 && nearestThreat < kTapRange && view.canTap) {
        choice.tap = true;
    } else if (view.energy >= 1 && escape && soonest < kDashTime && view.canDash) {
        glm::vec2 dash = *escape + kNorth * kLeastNorth;
        choice.dash = glm::normalize(dash);
    }
    return choice;
}

}  // namespace qv
