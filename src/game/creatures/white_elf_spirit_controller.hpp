#pragma once
#include <glm/vec3.hpp>

#include "engine/core/routine.hpp"
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

class AttractMove;
class GhostPulseShow;

// A white spirit: it flies to the bird, hunts wisps slower than itself, carries light to pylons
// and, once its time is up, leaves north.
class WhiteElfSpiritController : public RootSpriteController {
public:
    // A spirit released at pos by owner (a pylon, the bird, or none), leaving after awayTime s.
    static GameObject* GenWhiteElf(float awayTime, const glm::vec3& pos, GameObject* owner);

    bool away = false;

    void Awake() override;
    void OnDestroy() override { Clean(); }
    void CleanSelf() override { Clean(); }

    void Init() override;
    void SetAwayTime(int seconds);
    void CheckTarget();
    void SetTargetRemote();
    void Clean();

    AttractMove* mover() const { return mover_; }
    // The object that released it, when that still exists.
    GameObject* Owner() const;

private:
    AttractMove* mover_ = nullptr;
    GhostPulseShow* pulse_ = nullptr;
    RoutineHandle leaveJob_;
    RoutineHandle checkJob_;
};

// A sensor on a white spirit's child: it finds its spirit on the root.
class WhiteElfSensor : public Component {
public:
    void Awake() override;

protected:
    WhiteElfSpiritController* spirit_ = nullptr;
};

// A white spirit's hunting sense: a wisp slower than the spirit draws it off the bird.
class TargetDetect4WhiteElf : public WhiteElfSensor {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
