#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/component.hpp"

namespace qv {

// The tutorial of a mode shows on its first two rounds and then on every tenth, counted after
// the round in hand was added.
bool TutorialDue(int roundCount);

// Scene 1, the main menu. The first entry after start-up waits for the logo to finish before the
// menu music.
class GameMainEntryStateManager : public Component {
public:
    static inline bool FirstEntry = true;

    void Start() override;
};

// Scene 2, Journey.
class GamePlayStateManager : public Component {
public:
    // An area the scene clears away shortly after the start (see CleanArea).
    ObjectRef _CleanArea;

    void Start() override;
    void OnDestroy() override;
    // Switches _CleanArea off 2 s from now.
    void CleanArea();

private:
    RoutineHandle cleanAreaJob_;
};

// Scene 3, Flow.
class ZenStateManager : public Component {
public:
    void Start() override;
};

// Scene 4, Galaxy.
class GalaxyPlayStateManager : public Component {
public:
    void Start() override;
};

// Scene 5, Guard.
class GuardPlayStateManager : public Component {
public:
    void Start() override;
};

// The first-flight tutorial; it takes over the scene when it is enabled.
class FreshManTutorialStateManager : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
