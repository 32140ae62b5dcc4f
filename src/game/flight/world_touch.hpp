#pragma once

namespace qv {

// A world object that reacts when the touch ray meets its touch area (a crystal's touch box).
class IWorldTouchHandler {
public:
    virtual ~IWorldTouchHandler() = default;
    virtual void OnTouch() = 0;
};

}  // namespace qv
