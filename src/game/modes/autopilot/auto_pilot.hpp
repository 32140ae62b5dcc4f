#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "game/flight/swipe_dash_strat.hpp"
#include "game/modes/autopilot/pilot_brain.hpp"

namespace qv {

class GameObject;

// The built-in pilot: while engaged it looks at the sky round the bird and plays through the
// control strategy every touch control ends in (drags steer, taps pop, flicks dash), so it can do
// nothing a person could not. It lives on a persistent object and flies whichever bird the
// current scene holds.
class AutoPilot : public Component {
public:
    static constexpr int kLookEvery = 2;         // frames between looks; a person is slower still
    static constexpr double kTapInterval = 0.5;  // game seconds between two taps

    void Engage();
    // Lifts the finger: the bird keeps the course it flies.
    void Disengage();
    bool engaged() const { return engaged_; }

    void Update() override;
    void OnDisable() override;

    // What the last look saw, for tests and the dump.
    const PilotView& view() const { return view_; }
    const PilotChoice& choice() const { return choice_; }

    // Sees the sky round bird (a read of the scene).
    void Look(const GameObject& bird);
    // A world direction as the screen direction a finger would drag for it.
    static glm::vec2 ScreenDirection(glm::vec2 world);

private:
    void Act(const PilotChoice& choice);
    // The objects a look may see (wisps, gems, boosts, flows, pylons, cages, guard spirits), in
    // the engine's order, switched on or not; found again only once some object has been made or
    // freed since, so a look does not walk the whole scene.
    void FindSightable(const Engine& engine);

    std::vector<const GameObject*> sightable_;
    const Engine* sightableIn_ = nullptr;
    uint64_t sightableAt_ = 0;  // the engine's count of objects made or freed when they were found
    SwipeDashStrat strategy_;
    PilotView view_;
    PilotChoice choice_;
    bool engaged_ = false;
    bool touched_ = false;  // the finger went down since engaging
    double lastTap_ = -1e9;
};

}  // namespace qv
