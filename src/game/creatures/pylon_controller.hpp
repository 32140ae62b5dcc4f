#pragma once
#include "engine/core/handle.hpp"
#include "game/frame/callback_list.hpp"
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

class PylonHealthController;

// The root of a stone pylon (tag "Pylon"): it sorts what touches it into light gained or lost.
class PylonController : public RootSpriteController {
public:
    // Raised after the light a touch of the bird gives: the event a scene may bind the pylon's
    // story trigger to.
    CallbackList<> touchedByBird;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    int Health() const;
    PylonHealthController* GetPylonHealthController() const { return health_; }

private:
    PylonHealthController* health_ = nullptr;
};

// The large pylon before the story gate: lit above 3, it splits the gate.
class BigPylonController : public Component {
public:
    ObjectRef pylonGate;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    PylonHealthController* health_ = nullptr;
};

// The light a contact gives or takes, by the other's tag: 0 for none. A wave or spirit released
// by this very pylon (its owner record) does nothing, nor another pylon's wave once it is full.
int PylonLightChange(GameObject& pylon, Collider& other, bool big);

}  // namespace qv
