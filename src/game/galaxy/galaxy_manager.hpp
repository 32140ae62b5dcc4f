#pragma once
#include <map>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/map_node_spares.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class StarCompHolder;

// The galaxy spawner of Journey and Flow: a random galaxy far ahead in the first 1000 units of
// each 20000-unit segment flown north, at most one a segment for as long as the spawner lives.
class GalaxyManager : public MonoSingletion<GalaxyManager> {
public:
    static constexpr int _interval = 20000;
    static constexpr int segmentEntry = 1000;  // units at a segment's start where it may spawn
    static constexpr float noGalaxyPercent = 20;
    static inline float heightZ = 5000;
    static constexpr float zPerRootChild = 100;

    // Segment number → the galaxy placed there, or none.
    std::map<int, ObjectRef> clusterDic;

    // The galaxy's depth from its root star's child count, never beyond GalaxyFar.
    static void SetPos(StarCompHolder& holder);
    // Whether y lies in the first 1000 units of a segment (counted towards zero), and which.
    static bool SegmentAt(int y, int& segment);

    // One look at the bird's place; a galaxy when it starts a segment not seen yet.
    void Schedule();

    void AwakeInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RoutineHandle schedule_;
    // The map's nodes for the segments it keeps, made when woken and reused as the bird flies on.
    MapNodeSpares<std::map<int, ObjectRef>> spareNodes_;
};

}  // namespace qv
