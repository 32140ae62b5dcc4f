#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class EnegyController;
class ParticleSystem;
class PlayerSpriteHealthManager;
class TrailRenderer;

// The bird's tail grows with its energy: the trail's length in time is (energy + 0.5) x 0.3 s,
// or, when the tail is a particle stream, its particles live (energy + 0.5) x 3 s. The form not
// used is hidden at start.
class BodyEnegyShow : public Component {
public:
    Ref<ParticleSystem> tail;
    Ref<TrailRenderer> trail;
    bool trailOrPartical = true;  // true: the trail

    void Start() override;
    void Update() override;

private:
    Ref<EnegyController> enegy_;
};

// A spark stream round the bird with as many sparks at most as the bird has energy points.
class EnegyTailShow : public Component {
public:
    void Update() override;

private:
    Ref<EnegyController> enegy_;
};

// The wings' glow by health: both streams at 3, the second only at 2, none at 1; any other value
// leaves them as they are.
class WingHealthShow : public Component {
public:
    ObjectRef sec;
    ObjectRef third;

    void Update() override;

private:
    Ref<PlayerSpriteHealthManager> health_;
};

}  // namespace qv
