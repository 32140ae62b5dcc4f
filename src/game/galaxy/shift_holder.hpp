#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class StarCompHolder;

// One orbit ring of a galaxy. The outer rings near the root carry a trigger: the bird's ambience
// detector crossing one meets the galaxy.
class ShiftHolder : public Component {
public:
    int idx = 0;

    void Set(int idx, StarCompHolder* holder, bool trigger);
    StarCompHolder* GetHolder() const { return _StarCompHolder.Get(); }
    bool TriggerOn() const;
    // The bird's ambience detector crossed the ring.
    void Meet();

    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    Ref<StarCompHolder> _StarCompHolder;
};

// Draws its object's line renderer as a ring in local space: segments + 1 points, point i at
// angle i × 360° / segments at (xradius sin, yradius cos, 0).
class LineRenderer_Circle : public Component {
public:
    int segments = 64;
    float xradius = 0.5f;
    float yradius = 0.5f;
    float zradius = 0.5f;

    void Start() override;
};

}  // namespace qv
