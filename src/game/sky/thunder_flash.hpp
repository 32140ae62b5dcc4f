#pragma once
#include <memory>

#include "engine/core/component.hpp"

namespace qv {

class Material;

// Lightning inside the thunder clouds: now and then a flash (sometimes a double one) lights the
// material up and dies away.
class ThunderFlash : public Component {
public:
    std::shared_ptr<Material> flash;  // its "_Strength" carries the flash
    float restLow = 2, restHigh = 7;  // seconds between flashes
    float glow = 3;                   // strength at the flash's peak
    float fade = 0.35f;               // seconds to die away

    void OnEnable() override;
    void Update() override;
    // The strength now, 0 between flashes.
    float strength() const { return strength_; }

private:
    void Write();

    float untilNext_ = 0;
    float strength_ = 0;
    bool second_ = false;
};

}  // namespace qv
