#pragma once

#include "engine/core/component.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

// The top of a composite pooled object, returned to the pool as one piece: first every nested
// root (each the same way, so the deepest go first), then its own cleanable parts are cleaned,
// and the root's object goes back last. Deactivation cleans the root too.
class RecursiveRecycleGoRoot : public Component, public ICleanable {
public:
    void RootRecycleSelf();
    // RootRecycleSelf one frame later, unless the object was returned or destroyed meanwhile.
    void AsyncRecycleSelf();

    // Returns the roots below t (a child without a root but with cleanable parts is searched
    // depth first; a child with neither is left alone with all below it), then cleans t's own
    // non-root cleanable parts.
    static void CleanLevel(Transform& t);
    static void CleanAllCleanable(Transform& t);

    // Subclasses that react to being disabled call this too.
    void OnDisable() override { CleanSelf(); }
};

// A recycle root with nothing of its own to clean.
class RecursiveLeaf : public RecursiveRecycleGoRoot {
public:
    void CleanSelf() override {}
};

}  // namespace qv
