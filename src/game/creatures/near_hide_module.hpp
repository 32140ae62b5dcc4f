#pragma once
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class Material;

// What a companion bird's flock place offers its fade: a small shift when another companion
// bumps it, and a new place in the flock when the bird flies into it.
class IFlockPlace {
public:
    virtual ~IFlockPlace() = default;
    virtual void UpdatePosOnceSmallMove() = 0;
    virtual void UpdatePosOnce() = 0;
};

// Fades a companion bird when a wisp passes through it: faint for a second, then back to fully
// shown over the next two.
class NearHideModule : public Component {
public:
    static constexpr float hideValue = 0.3f;

    std::shared_ptr<Material> _material;
    RoutineHandle hidingProcess;
    double hideTime = 0;
    bool show = true;
    IFlockPlace* _SmallBirdController = nullptr;  // the companion on the parent

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetAlpha(float alpha);
};

}  // namespace qv
