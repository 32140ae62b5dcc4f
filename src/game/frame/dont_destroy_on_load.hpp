#pragma once

#include "game/frame/singletons.hpp"

namespace qv {

// A holder that survives scene loads and keeps the first of its kind: a later one is torn down at
// once, before anything else on it wakes.
template <class T>
class PersistentHolder : public Singleton<T> {
protected:
    void DestroyDuplicate() override { this->gameObject().engine().DestroyImmediate(&this->gameObject()); }
};

// The loading scene's holder of every process-wide manager.
class DontDestroyOnLoad4Data : public PersistentHolder<DontDestroyOnLoad4Data> {};

// The holder of the log viewer.
class DontDestroyOnLoad4DebugLog : public PersistentHolder<DontDestroyOnLoad4DebugLog> {};

}  // namespace qv
