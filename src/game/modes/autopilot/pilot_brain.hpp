#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include <glm/vec2.hpp>

namespace qv {

// What the pilot sees of the sky round the bird in one look, in the horizontal plane. Fixed
// capacity, so a look allocates nothing; what does not fit is too far to matter.
struct PilotView {
    static constexpr size_t kCapacity = 48;
    struct Points {
        std::array<glm::vec2, kCapacity> at{};
        size_t count = 0;
        void Clear() { count = 0; }
        void Add(glm::vec2 p) {
            if (count < kCapacity) at[count++] = p;
        }
    };

    // Things that move, with their velocity: the pilot sees where a wisp is heading.
    struct Movers : Points {
        std::array<glm::vec2, kCapacity> velocity{};
        void Add(glm::vec2 p, glm::vec2 v) {
            if (count < kCapacity) velocity[count] = v;
            Points::Add(p);
        }
    };

    glm::vec2 bird{0};
    glm::vec2 birdVelocity{0, 24};
    Points gems;
    Points boosts;
    Movers wisps;
    Points flows;  // wind flows (Flow mode)
    int energy = 0;
    bool canTap = false;   // the tap slot holds a skill
    bool canDash = false;  // the swipe slot holds the dash
};

// What the pilot does about it: a steering direction (world, unit) and, at most, one skill.
struct PilotChoice {
    glm::vec2 steer{0, 1};
    bool tap = false;
    std::optional<glm::vec2> dash;  // world direction
};

// The pilot's judgement, a plain function of what it sees so that it can be tried on small scenes.
struct PilotBrain {
    static constexpr float kSeekRange = 70;    // gems and boosts farther than this are ignored
    static constexpr float kFleeRange = 12;    // wisps nearer than this push the bird away
    static constexpr float kHorizon = 1.5f;    // seconds ahead the pilot foresees a meeting
    static constexpr float kSafeMiss = 7;      // a wisp passing nearer than this is a threat
    static constexpr float kTapRange = 9;      // a threat this near is popped when there is energy
    static constexpr float kDashTime = 0.35f;  // a threat this close in time is escaped by a dash
    static constexpr float kBreakTime = 0.8f;  // a threat this close in time is met by a hard break
    static constexpr float kBoostWorth = 1.6f;  // a boost is worth more than a gem

    static PilotChoice Decide(const PilotView& view);
};

}  // namespace qv
