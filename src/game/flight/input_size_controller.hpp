#pragma once
#include "engine/core/component.hpp"

namespace qv {

// The scale of the on-screen sticks, from the control size setting: 1.0, 1.2 or 1.4.
class InputSizeController : public Component {
public:
    static inline float _rate = 1;

    void OnEnable() override;
    static void UpdateSize(int controlSize) { _rate = float(controlSize) * 0.2f + 1; }
    static float GetRate() { return _rate; }
};

}  // namespace qv
