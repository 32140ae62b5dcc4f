#pragma once
#include "engine/core/routine.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

// A prepared group of wisps that fills itself each time it is enabled without a live wisp
// inside. Offsets are in its own frame: north +y, east +x.
class CompBase : public RecursiveRecycleGoRoot {
public:
    void OnEnable() final;
    void CleanSelf() override {}

protected:
    virtual void Fill() = 0;
};

// A composition whose filling waits a moment; the wait ends with the object.
class DelayedComp : public CompBase {
public:
    void OnDestroy() override { pending_.Stop(); }

protected:
    void FillAfter(double seconds);
    virtual void FillNow() = 0;
    RoutineHandle pending_;
};

// One wisp at the centre, 0.1 s after it is enabled.
class Comp0 : public DelayedComp {
protected:
    void Fill() override { FillAfter(0.1); }
    void FillNow() override;
};

// One wisp at the centre, 0.01 s after it is enabled.
class Comp1 : public DelayedComp {
public:
    void CleanSelf() override { pending_.Stop(); }

protected:
    void Fill() override { FillAfter(0.01); }
    void FillNow() override;
};

// Four wisps 30 north, south, west and east of the centre.
class Comp2 : public CompBase {
protected:
    void Fill() override;
};

// Four wisps in a north-south line at -45, -15, 15 and 45.
class Comp3 : public CompBase {
protected:
    void Fill() override;
};

// Four wisps in a north-south line at -30, -10, 10 and 30.
class Comp4 : public CompBase {
protected:
    void Fill() override;
};

// One Comp0 at the centre, riding the patrol child when there is one.
class Comp5 : public CompBase {
protected:
    void Fill() override;
};

// Six Comp5 through one point 150 south, sliding along lines 30° apart.
class Comp6 : public CompBase {
protected:
    void Fill() override;
};

// Four Comp5 through one point 150 south, sliding along lines 45° apart.
class Comp7 : public CompBase {
protected:
    void Fill() override;
};

// After 0.2 s, a cross of four Comp5 circling a point 150 south at 30 units.
class Comp8 : public DelayedComp {
public:
    void CleanSelf() override { pending_.Stop(); }

protected:
    void Fill() override { FillAfter(0.2); }
    void FillNow() override;
};

}  // namespace qv
