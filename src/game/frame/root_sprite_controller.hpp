#pragma once
#include "game/frame/recycle_root.hpp"

namespace qv {

// The root of a pooled creature or pick-up. The spawners call Init once they have taken it from
// the pool and placed it; the kinds draw their per-use state there.
class RootSpriteController : public RecursiveLeaf {
public:
    virtual void Init() {}
};

}  // namespace qv
