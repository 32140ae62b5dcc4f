#pragma once
#include "engine/core/component.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

class GameObject;

// Places one scenery cell under the bird when it starts, sized to CubeSize.
class GenOneAtPos : public Component {
public:
    LandEnum _landEnum = LandEnum::None;
    int CubeSize = 50;

    void Start() override;
    // Scales the scenery's visual child and every box collider in it to CubeSize.
    void InitGen(GameObject& obj) const;
};

}  // namespace qv
