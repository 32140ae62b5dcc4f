#pragma once
#include "engine/core/component.hpp"

namespace qv {

// The bird's danger sphere: a wisp coming this close is a close call worth points.
class DangerDector : public Component {
public:
    static inline int distance = 10;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
