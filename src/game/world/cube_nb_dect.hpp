#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class BoxCollider;

// Switches one box collider: on whenever this component is enabled.
class CubeNbDect : public Component {
public:
    Ref<BoxCollider> boxCollider;

    void OnEnable() override { Dect(true); }
    void CloseDect() { Dect(false); }
    void Dect(bool on);
};

}  // namespace qv
