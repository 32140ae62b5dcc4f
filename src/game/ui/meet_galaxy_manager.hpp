#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// One galaxy of the Galaxy menu: its name, a glow when it is solved, and a click that travels
// there. The galaxy on screen cannot be chosen (greyed, black text).
class GalaxyNameBtn : public Component {
public:
    std::string galaxyName;

    void Set(const std::string& name, bool enlight);
    // The galaxy shown, and the pause lifted.
    void Click();
    bool Choosable() const;

    void OnEnable() override;
    void Update() override;
};

// The Galaxy menu's list of galaxies met, most recent first, at most 12; rebuilt each time the
// list is shown.
class MeetGalaxyManager : public Component {
public:
    static constexpr size_t maxShown = 12;

    void OnEnable() override;
    std::vector<GalaxyNameBtn*> Buttons() const;
};

}  // namespace qv
