#pragma once
#include "engine/core/component.hpp"

namespace qv {

// Keeps its object turned toward the main camera (billboards).
class CameraFace : public Component {
public:
    void Update() override;
};

}  // namespace qv
