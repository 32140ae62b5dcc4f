#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class Collider;
class Material;

// Makes the bird untouchable for 2 s: its colliders go off and it turns see-through, stays faint
// for a second and then fades back in; the colliders return when it is fully shown again.
class PlayerHideModule : public Component {
public:
    static constexpr float hideValue = 0.3f;

    std::shared_ptr<Material> _material;
    std::vector<Ref<Collider>> _colliders;
    double hideTime = 0;
    bool color_show = true;
    bool realShow = true;
    RoutineHandle hidingProcess;

    void Hide();
    void Update() override;

private:
    void SetColliders(bool on);
    void SetAlpha(float alpha);
};

}  // namespace qv
