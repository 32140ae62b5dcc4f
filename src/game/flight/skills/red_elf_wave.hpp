#pragma once
#include <glm/vec4.hpp>

#include "game/frame/recycle_root.hpp"

namespace qv {

class LineRenderer;

// The red spirit's wave: spreads to MaxSize in one second, fading as a collect wave does.
class RedElfWave : public RecursiveLeaf {
public:
    glm::vec4 initColor{1, 0, 0, 0.5f};
    glm::vec4 endColor{1, 1, 1, 0};
    double startTime = 0;
    int MaxSize = 30;
    float SpreadTime = 1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Found again at each use: the pool gives a returned wave a new handle.
    LineRenderer* line_ = nullptr;
};

}  // namespace qv
