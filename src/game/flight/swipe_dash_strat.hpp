#pragma once
#include "engine/core/routine.hpp"
#include "game/flight/control_strat.hpp"

namespace qv {

class GameObject;
class SpriteActManager;

// The strategy of every control: drags steer, flicks dash, taps pop. Screen directions are turned
// by the camera's angle into world directions. Nothing happens while gestures are disabled or the
// game is paused.
class SwipeDashStrat : public IControlStrat {
public:
    // Set for a moment whenever the bird is enabled, and when it dies.
    static inline bool interact_disable = false;

    void OnTouch() override;
    void OnOffTouch() override;
    void OnDoubleClick() override;
    void OnClick() override;
    void OnDrag(glm::vec2 dir) override;
    void Swipe(glm::vec2 dir) override;
    ControllStratType GetType() const override { return ControllStratType::SwipeFire; }
    void OnDragConti(glm::vec2 dir) override;

    // Whether gestures reach the bird now.
    static bool Interactive();
    // Ignores gestures for seconds of game time; the re-enable is dropped if owner is destroyed.
    static RoutineHandle DisableInteraction(double seconds, GameObject& owner);

private:
    static SpriteActManager* Actor();
    static glm::vec2 Feed(glm::vec2 dir);
};

}  // namespace qv
