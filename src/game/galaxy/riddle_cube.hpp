#pragma once
#include <limits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/flight/world_touch.hpp"
#include "game/frame/async_util.hpp"

namespace qv {

class RiddleHolder;

// One crystal of a riddle: lit or dark. A touch flips it and every crystal linked to it, and
// sends a ripple of light along the links.
class RiddleCube : public Component {
public:
    static constexpr float relation_move_time = 0.2f;      // base flight time of a ripple line, s
    static constexpr float relation_line_dura_time = 5.0f;  // a ripple line's life after it lands, s
    static constexpr double rippleCoolDown = 4.0;           // s between ripples started by touches
    static constexpr int touchStrength = 5;

    bool stateLight = true;
    std::vector<Ref<RiddleCube>> nbs;  // never this crystal
    RoutineList c_set;
    double receiveTime = -std::numeric_limits<double>::infinity();
    bool stopShowRelation = false;

    RiddleHolder* GetRiddleHolder() const { return _riddleHolder.Get(); }
    void SetRiddleHolder(RiddleHolder* holder);

    void OnEnable() override;
    void OnDisable() override;

    void AddNb(RiddleCube* cube, bool both);
    void TurnSelf();
    // This crystal and its links flip; with effectAndCheck (a touch or a wave) a ripple starts,
    // at most once per rippleCoolDown, and the riddle checks itself one frame later.
    void TurnOri(bool effectAndCheck);
    void ReceiveByStrength(int strength);
    void CloseTouch(bool close);

private:
    void Show();
    Ref<RiddleHolder> _riddleHolder;
};

// The crystal's touch box, the child named "RiddleTouchArea" that the touch ray looks for.
class RiddleTouch : public Component, public IWorldTouchHandler {
public:
    void OnTouch() override;
};

// The crystal's look: the children "on" and "off" (lit and dark) and the box a pylon's small
// wave meets. Its "Spin" child turns at a new random speed each time it is enabled.
class RiddleCubeShowController : public Component {
public:
    void OnEnable() override;
    void Show(bool stateLight);
    // A small wave met the crystal: the wave goes back to its pool and the crystal turns as a
    // touch turns it.
    void HitByWave(GameObject& wave);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
