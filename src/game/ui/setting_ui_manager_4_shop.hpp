#pragma once
#include <vector>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The shop panel's pages (the PannelIdx objects under its object), so its tab group can switch
// them all off before showing one.
class SettingUIManager4Shop : public SceneSingleton<SettingUIManager4Shop> {
public:
    std::vector<ObjectRef> pannels;  // gathered when first asked for

    void AllPannelOff();

private:
    void Gather();
};

}  // namespace qv
