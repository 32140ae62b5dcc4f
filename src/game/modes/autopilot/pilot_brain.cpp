#include "game/modes/autopilot/pilot_brain.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace qv {

namespace {

constexpr glm::vec2 kNorth{0, 1};
constexpr float kNever = std::numeric_limits<float>::max();

// The weights of a course's worth, against a foreseen hit's cost of kHit to twice that.
constexpr float kHit = 100;
constexpr float kTight = 20;     // a second at the edge of contact
constexpr float kProgress = 3;   // a course due north against one due east
constexpr float kSeek = 1.5f;    // straight at the chosen gem or boost against square to it
constexpr float kSteady = 0.5f;  // a turn round against holding the course
// The most the end of a plan (its progress, the target) can take off its cost.
constexpr float kSlack = kProgress * 2 + kSeek;
constexpr float kPrize = 40;  // a guard spirit touched, against a hit's 100

constexpr float kCrash = 2.4f;  // two wisps' bodies touch

// Dash: a flick throws the bird at ten times its speed for 0.05 s, then it flies four times as
// fast for 0.1 s and eases back.
constexpr float kDashSpeed = 240;
constexpr float kDashTime = 0.05f;
constexpr float kBoostSpeed = 96;
constexpr float kBoostTime = 0.15f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// atan2 to within 0.005 radians, at a fraction of its cost: the foresight calls it most.
float Angle(float y, float x) {
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    const float big = std::max(ax, ay);
    if (big < 1e-12f) return 0;
    const float a = std::min(ax, ay) / big;
    const float a2 = a * a;
    float r = ((-0.0464964749f * a2 + 0.15931422f) * a2 - 0.327622764f) * a2 * a + a;
    if (ay > ax) r = glm::half_pi<float>() - r;
    if (x < 0) r = glm::pi<float>() - r;
    return y < 0 ? -r : r;
}

// The heading turned toward `toward` (any length) by `share` of the angle between them, as the
// bird's and the wisps' steering turn them.
glm::vec2 Turned(glm::vec2 heading, glm::vec2 toward, float share) {
    const float a = Angle(Cross(heading, toward), glm::dot(heading, toward)) * std::min(share, 1.0f);
    // Turns of a step stay under a radian, where these series are exact to 1e-4.
    const float a2 = a * a;
    const float c = 1 - a2 * (0.5f - a2 * (1.0f / 24));
    const float s = a * (1 - a2 * (1.0f / 6 - a2 * (1.0f / 120)));
    return {heading.x * c - heading.y * s, heading.x * s + heading.y * c};
}

glm::vec2 UnitOr(glm::vec2 v, glm::vec2 fallback) {
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : fallback;
}

// The nearest point to the origin of the segment from a to b.
float SegmentMiss(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float l2 = glm::dot(ab, ab);
    const float t = l2 > 1e-8f ? std::clamp(-glm::dot(a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    return glm::length(a + ab * t);
}

// Where points are looked for: within range, ahead along the way and at most `breadth` times as
// far aside as ahead (and a little).
struct Sector {
    glm::vec2 way{kNorth};
    float range = PilotBrain::kSeekRange;
    float breadth = 1.5f;  // so far aside that reaching it means turning round, beyond this

    bool Holds(glm::vec2 offset) const {
        const float ahead = glm::dot(offset, way);
        return ahead > 1 && std::abs(Cross(way, offset)) < ahead * breadth + 8 && glm::length(offset) <= range;
    }
};

// How deep the straight way to `offset` runs into the waking reach of waiting wisps (0: clear).
float Wakes(const PilotView& view, glm::vec2 offset) {
    float depth = 0;
    for (size_t i = 0; i < view.sleepers.count; ++i) {
        const glm::vec2 at = view.sleepers.at[i] - view.bird;
        const float miss = SegmentMiss(at, at - offset);
        if (miss < PilotBrain::kWakeRoom) depth += (PilotBrain::kWakeRoom - miss) / PilotBrain::kWakeRoom;
    }
    return depth;
}

// The best of points to fly to: the nearest in the sector whose way wakes no waiting wisp,
// weighted by worth; its offset or nothing.
std::optional<glm::vec2> BestTarget(const PilotView& view, const PilotView::Points& points, float worth,
                                     float& bestScore, const Sector& sector) {
    std::optional<glm::vec2> best;
    for (size_t i = 0; i < points.count; ++i) {
        const glm::vec2 offset = points.at[i] - view.bird;
        const float d = glm::length(offset);
        if (!sector.Holds(offset) || Wakes(view, offset) > 0) continue;
        const float score = worth / (d + 5);
        if (score > bestScore) {
            bestScore = score;
            best = offset;
        }
    }
    return best;
}

// The wind of the fastest flow carrying the bird north, as a unit direction.
std::optional<glm::vec2> Ride(const PilotView& view) {
    std::optional<glm::vec2> best;
    float fastest = PilotBrain::kBirdSpeed;
    for (size_t i = 0; i < view.flows.count; ++i) {
        const glm::vec2 wind = view.flows.velocity[i];
        const float speed = glm::length(wind);
        if (speed <= fastest || glm::length(view.flows.at[i] - view.bird) > PilotBrain::kRideReach) continue;
        if (wind.y < PilotBrain::kRideNorthward * speed) continue;
        fastest = speed;
        best = wind / speed;
    }
    return best;
}

struct Mover {
    glm::vec2 at{0};
    glm::vec2 heading{0, 1};
    float speed = 0;
    float topSpeed = 0;
    float turn = 0;  // share of the angle a second
    float turnMax = 0;
    float turnGain = 0;
    int strength = 1;
};

// A mover seen at `offset` from the bird; at rest, it heads `rest`.
Mover MoverOf(glm::vec2 offset, glm::vec2 velocity, glm::vec2 rest, const WispGait& gait) {
    const float speed = glm::length(velocity);
    Mover m;
    m.at = offset;
    m.heading = speed > 0.5f ? velocity / speed : UnitOr(rest, kNorth);
    m.speed = speed;
    m.topSpeed = std::max(speed, gait.topSpeed);
    m.turnMax = gait.turnMax;
    m.turn = std::min(gait.turn, gait.turnMax);
    m.turnGain = gait.turnGain;
    m.strength = gait.strength;
    return m;
}

// The wisps that can meet the bird within the horizon, nearest first, as seen from the bird.
struct Watch {
    std::array<Mover, PilotBrain::kWatched> wisps{};
    size_t count = 0;
};

Watch Watched(const PilotView& view) {
    std::array<std::pair<float, size_t>, PilotView::kCapacity> near{};
    size_t n = 0;
    for (size_t i = 0; i < view.wisps.count; ++i) {
        const float d = glm::length(view.wisps.at[i] - view.bird);
        if (d < PilotBrain::kWatchRange) near[n++] = {d, i};
    }
    std::sort(near.begin(), near.begin() + std::ptrdiff_t(n));
    Watch watch;
    for (size_t k = 0; k < n && watch.count < watch.wisps.size(); ++k) {
        const size_t i = near[k].second;
        const glm::vec2 offset = view.wisps.at[i] - view.bird;
        const glm::vec2 velocity = view.wisps.velocity[i];
        // A wisp at rest turns to the bird the moment it senses it.
        watch.wisps[watch.count++] = MoverOf(offset, velocity, -offset, view.wisps.gait[i]);
    }
    return watch;
}

// One step of a homing mover: its heading turns toward `to` by its turn, which grows, and it
// speeds up to its top.
void Home(Mover& m, glm::vec2 to, float dt) {
    m.turn = std::min(m.turn + m.turnGain * dt, m.turnMax);
    m.heading = Turned(m.heading, to, m.turn * dt);
    m.speed = std::min(m.speed + PilotBrain::kWispAccel * dt, m.topSpeed);
    m.at += m.heading * m.speed * dt;
}

struct Outcome {
    float cost = 0;
    float firstHit = kNever;  // seconds until the first foreseen hit
};

// A course held until `turnAt` seconds, then another: a wisp is best met by a late turn.
struct Plan {
    glm::vec2 first{kNorth};
    glm::vec2 then{kNorth};
    float turnAt = 0;
    glm::vec2 Now() const { return turnAt > 0 ? first : then; }
};

// Two wisps that meet crash: the weaker bursts, and both when they are equal. The bird is best
// saved by leading its chasers into each other.
void Crashes(const std::array<Mover, PilotBrain::kWatched>& wisps, const std::array<glm::vec2, PilotBrain::kWatched>& was,
             size_t count, std::array<bool, PilotBrain::kWatched>& done) {
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count && !done[i]; ++j) {
            if (done[j] || SegmentMiss(was[i] - was[j], wisps[i].at - wisps[j].at) >= kCrash) continue;
            if (wisps[i].strength <= wisps[j].strength) done[i] = true;
            if (wisps[j].strength <= wisps[i].strength) done[j] = true;
        }
    }
}

// Where the bird heads, and what draws it aside on the way.
struct Aim {
    glm::vec2 goal{kNorth};          // progress is measured along it
    std::optional<glm::vec2> seek;  // the target's direction, if any
    // A guard spirit to touch, homing on its gem: the foresight plays it forward too, for a
    // point that circles faster than the bird is met by the course that meets it, not by
    // steering at it.
    std::optional<Mover> prize;
    glm::vec2 prizeHoming{0};
};

// Plays one plan forward: the bird steering as planned (after a dash along the first course when
// `dash`), each watched wisp chasing it; its progress is measured along the aim's goal, and a
// touch of its prize is worth much. A plan sure to cost more than `bound` is given up early.
Outcome Foresee(const PilotView& view, const Watch& watch, const Plan& plan, bool dash, const Aim& aim, float bound) {
    Mover bird;
    bird.heading = UnitOr(view.birdVelocity, kNorth);
    bird.speed = std::max(glm::length(view.birdVelocity), 1.0f);
    if (dash) bird.heading = plan.first;
    std::array<Mover, PilotBrain::kWatched> wisps = watch.wisps;
    std::array<bool, PilotBrain::kWatched> done{};  // hit, or too far to come near
    Outcome outcome;
    std::optional<Mover> prize = aim.prize;
    const float slack = kSlack + (prize ? kPrize : 0);
    constexpr float dt = PilotBrain::kStep;
    constexpr int steps = int(PilotBrain::kHorizon / PilotBrain::kStep + 0.5f);
    for (int s = 0; s < steps; ++s) {
        const float t = float(s) * dt;
        constexpr float cruise = PilotBrain::kBirdSpeed;
        if (dash && t < kDashTime) bird.speed = kDashSpeed;
        else if (dash && t < kBoostTime) bird.speed = kBoostSpeed;
        else if (bird.speed > cruise) bird.speed = std::max(bird.speed - bird.speed * 2 * dt, cruise);
        else bird.speed = std::min(bird.speed + bird.speed * 2 * dt, cruise);
        bird.heading = Turned(bird.heading, t < plan.turnAt ? plan.first : plan.then, PilotBrain::kBirdTurn * dt);
        const glm::vec2 birdFrom = bird.at;
        bird.at += bird.heading * bird.speed * dt;
        if (prize) {
            const glm::vec2 was = prize->at;
            Home(*prize, aim.prizeHoming - was, dt);
            if (SegmentMiss(was - birdFrom, prize->at - bird.at) < PilotBrain::kPrizeTouch) {
                outcome.cost -= kPrize * (1 - 0.5f * t / PilotBrain::kHorizon);
                prize.reset();
            }
        }
        std::array<glm::vec2, PilotBrain::kWatched> was{};
        for (size_t i = 0; i < watch.count; ++i) {
            if (done[i]) continue;
            Mover& w = wisps[i];
            was[i] = w.at;
            const glm::vec2 from = w.at - birdFrom;
            Home(w, -from, dt);
            const float miss = SegmentMiss(from, w.at - bird.at);
            if (miss < PilotBrain::kContact) {
                done[i] = true;
                outcome.cost += kHit * (2 - t / PilotBrain::kHorizon);
                outcome.firstHit = std::min(outcome.firstHit, t);
                if (outcome.cost > bound + slack) return outcome;
            } else if (miss < PilotBrain::kRoom) {
                const float tight = (PilotBrain::kRoom - miss) / PilotBrain::kRoom;
                outcome.cost += kTight * tight * tight * dt;
            } else if (miss > PilotBrain::kRoom + (w.topSpeed + kBoostSpeed) * (PilotBrain::kHorizon - t)) {
                done[i] = true;
            }
        }
        Crashes(wisps, was, watch.count, done);
    }
    outcome.cost -= kProgress * glm::dot(bird.at, aim.goal) / (PilotBrain::kBirdSpeed * PilotBrain::kHorizon);
    return outcome;
}

glm::vec2 Course(int k) {
    const float a = glm::two_pi<float>() * float(k) / float(PilotBrain::kCourses);
    return {std::sin(a), std::cos(a)};  // k = 0 is north
}

struct Choice {
    Plan plan;
    Outcome outcome;
};

// The best plan: a course of the fan held throughout; the preferred course (the target, or the
// goal) and a course of the fan after a while; or any two courses of every other one of the fan.
Choice BestPlan(const PilotView& view, const Watch& watch, const Aim& aim, bool dash) {
    const glm::vec2 heading = UnitOr(view.birdVelocity, kNorth);
    const std::optional<glm::vec2>& seek = aim.seek;
    const glm::vec2 preferred = seek.value_or(aim.goal);
    Choice best;
    best.outcome.cost = kNever;
    auto consider = [&](const Plan& plan) {
        Outcome outcome = Foresee(view, watch, plan, dash, aim, best.outcome.cost);
        const glm::vec2 now = plan.Now();
        if (!dash) outcome.cost += kSteady * (1 - glm::dot(now, heading));
        if (seek) outcome.cost -= kSeek * glm::dot(now, *seek);
        if (outcome.cost < best.outcome.cost) best = {plan, outcome};
    };
    for (int k = 0; k < PilotBrain::kCourses; ++k) consider({Course(k), Course(k), 0});
    if (dash) return best;
    consider({preferred, preferred, 0});
    for (const float turnAt : PilotBrain::kTurnTimes) {
        for (int k = 0; k < PilotBrain::kCourses; k += 2) consider({preferred, Course(k), turnAt});
    }
    for (int j = 0; j < PilotBrain::kCourses; j += 2) {
        for (int k = 0; k < PilotBrain::kCourses; k += 2) {
            if (k != j) consider({Course(j), Course(k), PilotBrain::kTurnTimes[1]});
        }
    }
    return best;
}

// The pass of a wisp nearest the bird within `seconds`, both flying on as they do.
float NearestPass(const PilotView& view, float seconds) {
    float nearest = kNever;
    for (size_t i = 0; i < view.wisps.count; ++i) {
        const glm::vec2 from = view.wisps.at[i] - view.bird;
        const glm::vec2 to = from + (view.wisps.velocity[i] - view.birdVelocity) * seconds;
        nearest = std::min(nearest, SegmentMiss(from, to));
    }
    return nearest;
}

float NearestWisp(const Watch& watch) { return watch.count ? glm::length(watch.wisps[0].at) : kNever; }

// The nearest chasing wisp that a white spirit would hunt.
float NearestPrey(const PilotView& view) {
    float nearest = kNever;
    for (size_t i = 0; i < view.wisps.count; ++i) {
        const WispGait& gait = view.wisps.gait[i];
        if (!gait.chasing || gait.topSpeed >= PilotBrain::kSpiritPrey) continue;
        nearest = std::min(nearest, glm::length(view.wisps.at[i] - view.bird));
    }
    return nearest;
}

// Whether a wisp chases the bird from near enough to need a pylon's help.
bool Chased(const PilotView& view) {
    for (size_t i = 0; i < view.wisps.count; ++i) {
        if (view.wisps.gait[i].chasing && glm::length(view.wisps.at[i] - view.bird) < PilotBrain::kChaseRange) return true;
    }
    return false;
}

// The offset of the pylon to fly through, if any: chased, the nearest (a dark one counting as a
// little farther, for it must be lit first); else the nearest ahead that is not yet full.
std::optional<glm::vec2> PylonToFly(const PilotView& view, glm::vec2 way, bool chased) {
    const Sector ahead{way, PilotBrain::kPylonRange, 1.0f};
    std::optional<glm::vec2> best;
    float nearest = kNever;
    for (size_t i = 0; i < view.pylons.count; ++i) {
        const glm::vec2 offset = view.pylons.at[i] - view.bird;
        const int light = view.pylons.light[i];
        float d = glm::length(offset);
        if (chased) {
            if (light <= 0) continue;
        } else if (light >= PilotBrain::kFullLight || !ahead.Holds(offset) || Wakes(view, offset) > 0) {
            continue;
        }
        if (d < nearest && d > 1e-3f) {
            nearest = d;
            best = offset;
        }
    }
    return best;
}

// The way round a pylon at `offset`: in towards it from afar, then round it close by, so that
// the bird stays where the pylon draws its chasers off.
glm::vec2 Circling(glm::vec2 offset) {
    const float d = glm::length(offset);
    const glm::vec2 in = offset / d;
    const glm::vec2 round{in.y, -in.x};
    const float pull = std::clamp((d - PilotBrain::kCircle) / PilotBrain::kCircle, -1.0f, 2.0f);
    return glm::normalize(round + in * pull);
}

// The course nearest `goal` whose way ahead wakes the fewest waiting wisps: a turn aside costs
// a little, a wisp woken a lot more.
glm::vec2 ClearWay(const PilotView& view, glm::vec2 goal) {
    if (view.sleepers.count == 0) return goal;
    constexpr int kSides = 6;  // courses each side, up to a right angle
    constexpr float kAside = 0.6f;
    glm::vec2 best = goal;
    float bestCost = kNever;
    for (int k = -kSides; k <= kSides; ++k) {
        const float a = glm::half_pi<float>() * float(k) / float(kSides);
        const float c = std::cos(a);
        const float sn = std::sin(a);
        const glm::vec2 course{c * goal.x - sn * goal.y, sn * goal.x + c * goal.y};
        const float cost = kAside * (1 - c) + Wakes(view, course * PilotBrain::kWayAhead);
        if (cost < bestCost) {
            bestCost = cost;
            best = course;
        }
    }
    return best;
}

// The nearest of points within range, all round; its index or nothing.
std::optional<size_t> Nearest(const PilotView& view, const PilotView::Points& points, float range) {
    std::optional<size_t> best;
    float nearest = range;
    for (size_t i = 0; i < points.count; ++i) {
        const float d = glm::length(points.at[i] - view.bird);
        if (d <= nearest && d > 1e-3f) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

// Near a waiting guard spirit it is the prize, whatever else is about: its ring follows.
std::optional<Aim> GuardAim(const PilotView& view) {
    const std::optional<size_t> guard = Nearest(view, view.guards, PilotBrain::kGuardReach);
    if (!guard) return std::nullopt;
    const PilotView::Guards& guards = view.guards;
    const glm::vec2 offset = guards.at[*guard] - view.bird;
    Aim aim;
    aim.prizeHoming = guards.homing[*guard] - view.bird;
    aim.prize = MoverOf(offset, guards.velocity[*guard], aim.prizeHoming - offset, guards.gait[*guard]);
    aim.goal = glm::normalize(offset);
    return aim;
}

// Otherwise north, or to a detour ahead (the bird dodges towards it rather than back north), round
// waiting wisps, by pylons to light or to shelter by, taking what is on the way.
Aim WayAim(const PilotView& view) {
    Aim aim;
    const Sector far{kNorth, PilotBrain::kDetourRange, PilotBrain::kDetourBreadth};
    float detourScore = 0;
    std::optional<glm::vec2> detour = BestTarget(view, view.detours, 1, detourScore, far);
    if (auto guard = BestTarget(view, view.guards, PilotBrain::kGuardWorth, detourScore, far)) detour = guard;
    if (detour) aim.goal = glm::normalize(*detour);
    aim.goal = ClearWay(view, aim.goal);
    const bool chased = Chased(view);
    if (auto pylon = PylonToFly(view, aim.goal, chased)) aim.goal = chased ? Circling(*pylon) : glm::normalize(*pylon);
    const Sector near{aim.goal};
    float bestScore = 0;
    std::optional<glm::vec2> target = BestTarget(view, view.gems, 1, bestScore, near);
    if (auto boost = BestTarget(view, view.boosts, PilotBrain::kBoostWorth, bestScore, near)) target = boost;
    // Short of energy, a boost well off the way is worth the trip.
    if (view.energy < view.maxEnergy) {
        const Sector hungry{aim.goal, PilotBrain::kHungryRange, PilotBrain::kHungryBreadth};
        if (auto boost = BestTarget(view, view.boosts, PilotBrain::kHungryWorth, bestScore, hungry)) target = boost;
    }
    if (auto flow = BestTarget(view, view.flows, 1, bestScore, near)) target = flow;
    aim.seek = target ? std::optional(glm::normalize(*target)) : std::nullopt;
    if (auto wind = Ride(view)) aim.seek = wind;
    return aim;
}

}  // namespace

PilotChoice PilotBrain::Decide(const PilotView& view) {
    PilotChoice choice;

    const std::optional<Aim> prize = GuardAim(view);
    const Aim aim = prize ? *prize : WayAim(view);

    const Watch watch = Watched(view);
    if (watch.count == 0 && !aim.prize) {
        choice.steer = aim.seek.value_or(aim.goal);
        return choice;
    }
    const Choice plan = BestPlan(view, watch, aim, false);
    choice.steer = plan.plan.Now();
    if (view.energy < 1) return choice;

    const bool cornered = plan.outcome.firstHit < kLastMoment;
    switch (view.tap) {
        case TapSkill::Spirit: choice.tap = cornered || NearestPrey(view) < kSpiritRange; break;
        case TapSkill::Pop: choice.tap = NearestPass(view, 0.1f) < kPopReach; break;
        case TapSkill::Hide:
        case TapSkill::Stiff:
        case TapSkill::Cloud: choice.tap = cornered; break;
        case TapSkill::Wave:
        case TapSkill::None: break;
    }
    if (choice.tap) return choice;
    if (view.swipe == SwipeSkill::Dash && cornered) {
        const Choice dash = BestPlan(view, watch, aim, true);
        if (dash.outcome.firstHit > plan.outcome.firstHit) {
            choice.swipe = dash.plan.first;
            choice.steer = dash.plan.first;
        }
    } else if (view.swipe == SwipeSkill::ThrowSpirit && NearestWisp(watch) < kSpiritRange) {
        choice.swipe = UnitOr(watch.wisps[0].at, kNorth);
    }
    return choice;
}

}  // namespace qv
