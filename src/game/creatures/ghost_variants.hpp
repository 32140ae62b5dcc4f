#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

class AttractMove;

// The movement variants of the wisp templates "Ghost5" to "Ghost11": each sits on the wisp's root
// and plays with its mover. rnd is a phase drawn at each enable so that wisps do not beat together.
class GhostVariant : public Component, public ICleanable {
public:
    void Awake() override;
    void OnEnable() override;
    void CleanSelf() override {}

protected:
    double Now() const;
    AttractMove* mover_ = nullptr;
    float rnd = 0;
};

// A variant whose top speed follows a sine of the clock: (sin(t·π·frequncy + rnd) + lift) ×
// amplitude × 0.5 + floor.
class GhostSineSpeed : public GhostVariant {
public:
    void Update() override;

protected:
    GhostSineSpeed(float frequncy, float lift, float amplitude, float floor)
        : frequncy(frequncy), lift(lift), amplitude(amplitude), floor(floor) {}

private:
    float frequncy, lift, amplitude, floor;
};

// Halts, re-aims and surges again every 2 to 3 s.
class Ghost5Controller : public GhostVariant {
public:
    void OnEnable() override;
    void CleanSelf() override { job.Stop(); }
    RoutineHandle job;

private:
    Routine Surge(double first, double period);
};

// Swells from 0 to 55 and back over 10 s.
class Ghost6Controller : public GhostSineSpeed {
public:
    Ghost6Controller() : GhostSineSpeed(0.2f, 1, 55, 0) {}
};

// Flutters between 1 and 91 five times a second.
class Ghost7Controller : public GhostSineSpeed {
public:
    Ghost7Controller() : GhostSineSpeed(10, 1, 90, 1) {}
};

// Between -18 and 42 over 10 s: while the top speed is negative the wisp backs away.
class Ghost8Controller : public GhostSineSpeed {
public:
    Ghost8Controller() : GhostSineSpeed(0.2f, 0.4f, 60, 0) {}
};

// Lunges between 8 and 208 every 2 s.
class Ghost9Controller : public GhostSineSpeed {
public:
    Ghost9Controller() : GhostSineSpeed(1, 1, 200, 8) {}
};

// Now and then stops turning and flies straight for a second or two.
class Ghost10Controller : public GhostVariant {
public:
    void OnEnable() override;
    void OnDestroy() override { job.Stop(); }
    void CleanSelf() override;
    RoutineHandle job;

private:
    Routine Straighten(double first, double period);
};

// Wobbles from side to side once a second.
class Ghost11Controller : public GhostVariant {
public:
    void Update() override;

private:
    float frequncy = 2;
};

}  // namespace qv
