#pragma once
#include <string>

#include "game/ui/base_txt_update_show.hpp"

namespace qv {

// The run's distance with its unit, "1234m", every frame.
class DecDistanceShow : public BaseTxtUpdateShow {
public:
    DecDistanceShow() { interval = -1; }

protected:
    std::string GetStr() override;
};

}  // namespace qv
