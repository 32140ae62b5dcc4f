#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include <glm/vec2.hpp>

#include "game/creatures/pylon_health_controller.hpp"

namespace qv {

// What a tap or a swipe does for the role the bird flies: the player knows the role they chose.
enum class TapSkill { None, Spirit, Pop, Hide, Stiff, Cloud, Wave };
enum class SwipeSkill { None, Dash, ThrowSpirit };

// How a wisp flies, as a player learns each kind's flight: whether it chases yet, how fast
// its heading closes on the bird (a share of the angle a second, now and at most) and its top
// speed. The defaults are the commonest wisp's, in full chase. A guard spirit homes on its gems
// the same way.
struct WispGait {
    bool chasing = true;
    float turn = 3.4f;
    float turnMax = 3.4f;
    float turnGain = 0;  // the turn's growth a second, up to turnMax
    float topSpeed = 45;
    int strength = 1;  // of two that crash, the weaker bursts, and both when equal
};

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

    struct Wisps : Movers {
        std::array<WispGait, kCapacity> gait{};
        void Add(glm::vec2 p, glm::vec2 v, const WispGait& g = {}) {
            if (count < kCapacity) gait[count] = g;
            Movers::Add(p, v);
        }
    };

    glm::vec2 bird{0};
    glm::vec2 birdVelocity{0, 24};
    Points gems;
    Points boosts;
    Points detours;  // cages, seen from much farther: each is worth a detour
    // Guard spirits waiting over their gem rings, seen as far as detours, with the gem each homes
    // on: one it cannot reach it circles, faster than the bird flies.
    struct Guards : Movers {
        std::array<glm::vec2, kCapacity> homing{};
        std::array<WispGait, kCapacity> gait{};
        void Add(glm::vec2 p, glm::vec2 v, glm::vec2 on, const WispGait& g) {
            if (count < kCapacity) {
                homing[count] = on;
                gait[count] = g;
            }
            Movers::Add(p, v);
        }
    };
    Guards guards;
    // Stone pylons with their light (0 to 4).
    struct Pylons : Points {
        std::array<int, kCapacity> light{};
        void Add(glm::vec2 p, int l) {
            if (count < kCapacity) light[count] = l;
            Points::Add(p);
        }
    };

    Pylons pylons;
    Wisps wisps;     // the near ones, chasing or about to
    Points sleepers;  // wisps farther off that do not chase yet: flying near wakes them
    Movers flows;  // wind flows' zones, with their wind
    int energy = 0;
    int maxEnergy = 1;
    TapSkill tap = TapSkill::None;
    SwipeSkill swipe = SwipeSkill::None;
};

// What the pilot does about it: a steering direction (world, unit) and, at most, one skill.
struct PilotChoice {
    glm::vec2 steer{0, 1};
    bool tap = false;
    std::optional<glm::vec2> swipe;  // world direction of a flick
};

// The pilot's judgement, a plain function of what it sees so that it can be tried on small scenes.
//
// Wisps home on the bird: each turns its heading toward the bird in proportion to the angle
// between them, and it flies about twice as fast as the bird. Flying away only delays the meeting;
// what saves the bird is a sharp turn while the wisp is near, which it cannot follow. So the pilot
// tries a fan of courses, and courses with a late turn, plays each forward with every near wisp
// chasing the bird as wisps do, and keeps the plan whose foreseen passes are widest, then the one
// that goes north (or to a detour ahead) and to the gems. Only the plan's first leg is flown: the
// next look plans again.
struct PilotBrain {
    static constexpr float kSeekRange = 70;    // gems and boosts farther than this are ignored
    static constexpr float kBoostWorth = 1.6f;  // a boost (health and energy) is worth more than a gem
    // A detour (a cage for the companion it frees, a guard spirit for the gem ring it gathers) is
    // sought from this far. It is only a preference: the wisps round the bird still weigh as they
    // do for gems.
    static constexpr float kDetourRange = 1600;
    static constexpr float kDetourBreadth = 2.5f;  // one up to this many times as far aside as ahead
    // A guard spirit's touch gathers its whole ring: as a detour it is worth more than a cage, and
    // from this near the bird flies at it from any side, past the ring's own gems.
    static constexpr float kGuardWorth = 2;
    static constexpr float kGuardReach = 150;
    static constexpr float kPrizeTouch = 6;  // the bird's touch meets a guard's this near
    // A wind flow within this of the bird carries it: the pilot flies with the wind when it blows
    // faster than the bird and mostly north.
    static constexpr float kRideReach = 9;
    static constexpr float kRideNorthward = 0.3f;  // the least share of the wind that blows north

    // The flight as the pilot foresees it.
    static constexpr float kBirdSpeed = 24;
    static constexpr float kBirdTurn = 3.8f;     // the bird's heading closes on the steering by this share a second
    static constexpr float kWispAccel = 30;      // units per second squared
    static constexpr float kHorizon = 1.5f;      // seconds foreseen
    static constexpr float kStep = 0.05f;        // seconds per foreseen step
    static constexpr int kCourses = 16;          // the fan of courses tried, all round
    static constexpr std::array<float, 3> kTurnTimes{0.2f, 0.4f, 0.7f};  // late turns tried
    static constexpr size_t kWatched = 8;        // the nearest wisps foreseen
    static constexpr float kWatchRange = 110;    // a wisp farther than this cannot meet the bird within the horizon
    // A foreseen pass nearer than this is a hit: the bodies touch within 3.2, and a little to spare.
    static constexpr float kContact = 3.5f;
    static constexpr float kRoom = 9;            // passes nearer than this are tight

    // Waiting wisps wake when the bird comes within 80: the way on keeps this far from them, as
    // far ahead as this is looked at.
    static constexpr float kSleeperRange = 240;
    static constexpr float kWakeRoom = 90;
    static constexpr float kWayAhead = 160;
    // A lit pylon draws every chasing wisp that comes within 80 of it, and the wisp bursts by
    // it: chased, the bird flies through the nearest pylon within this (lighting it if dark) and
    // back, again and again. Unchased, it lights the pylons ahead within this.
    static constexpr float kRefugeRange = 320;
    static constexpr float kPylonRange = 260;
    static constexpr float kCircle = 20;  // the bird circles a pylon this far out
    static constexpr int kFullLight = PylonHealthController::HealthLimit;
    static constexpr float kChaseRange = 110;     // a chasing wisp this near makes the bird seek a pylon

    // Short of energy, boosts (which refill it) are sought from this far and this wide.
    static constexpr float kHungryRange = 160;
    static constexpr float kHungryBreadth = 4;
    static constexpr float kHungryWorth = 6;

    // Skills.
    static constexpr float kSpiritRange = 60;   // a chasing wisp this near calls out a spirit
    static constexpr float kSpiritPrey = 50;    // the spirit hunts only wisps slower than this
    static constexpr float kPopReach = 11;      // a pop bursts every wisp this near
    static constexpr float kLastMoment = 0.45f;  // a hit foreseen this soon is escaped by a skill

    static PilotChoice Decide(const PilotView& view);
};

}  // namespace qv
