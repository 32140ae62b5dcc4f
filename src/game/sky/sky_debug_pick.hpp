#pragma once
#include <optional>

#include "engine/core/component.hpp"

namespace qv {

// A debug aid: puts the sky at a chosen hour, cloud set and weather once start-up has set its
// own, so a look can be seen (or photographed) at will.
class SkyDebugPick : public Component {
public:
    std::optional<float> hour;
    std::optional<int> clouds;
    std::optional<int> weather;

    void Update() override;
};

}  // namespace qv
