#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

class SpriteActManager;
class PlayerHideModule;

// The bird of the scene: the newest one replaces an older one, and every time it is enabled it
// ignores gestures for a moment so that a touch carried over from a menu does not steer it.
class PlayerController : public Component {
public:
    static inline Ref<PlayerController> Instance;

    Ref<SpriteActManager> m_SpriteActManager;
    Ref<PlayerHideModule> _PlayerHideModule;
    RoutineHandle delay;  // the pending re-enable of gestures

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Makes the bird briefly untouchable (the hide skill).
    void Hide();
};

}  // namespace qv
