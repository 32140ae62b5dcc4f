#pragma once
#include <glm/glm.hpp>

namespace qv {

enum class ControllStratType : int { Pausable_base = 0, SwipeFire = 1, SwipeDash = 2 };

// What a control does with the gestures it recognises; every control ends in one strategy.
class IControlStrat {
public:
    virtual ~IControlStrat() = default;
    virtual void OnTouch() = 0;
    virtual void OnOffTouch() = 0;
    virtual void OnDoubleClick() = 0;
    virtual void OnClick() = 0;
    virtual void OnDrag(glm::vec2 dir) = 0;
    virtual void Swipe(glm::vec2 dir) = 0;
    virtual ControllStratType GetType() const = 0;
    virtual void OnDragConti(glm::vec2 dir) = 0;
};

}  // namespace qv
