#pragma once
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/map_node_spares.hpp"
#include "game/frame/async_util.hpp"
#include "game/world/v2_pair.hpp"

namespace qv {

class SpawnCube;

// One layer of the sky: keeps a block of cells alive round the bird's cell, makes the missing ones
// shortly after the bird moves (the nearest first) and returns the ones left behind to the pool.
// The public fields are the scene's configuration.
class BaseSpawnCubeManager : public Component {
public:
    int CubeSize = 50;
    int spawnCubeSizeRadius = 2;        // rows kept north and south of the bird's row
    int XAxis_spawnCubeSizeRadius = 1;  // columns kept east and west
    // Half-size in cells of the empty start area; the default withholds every cell near the bird.
    int init_null_size = INT_MAX;
    bool gening = false;
    // Every manager makes its cells without the staggering delay while this is set.
    static inline bool instant = false;

    // The cell of a point in the x-y plane: nearest integer of coordinate / CubeSize, ties to even.
    V2Pair GetPosNo(const glm::vec2& pos) const;
    V2Pair GetPlayerCubeNo() const;
    V2Pair GetStartCube() const;

    // Schedules one cell's creation after delay seconds; false when the cell exists or lies in
    // the start area near the bird.
    bool addIfAbsent(int column, int row, float delay);
    void GenCubeAndAdd(const V2Pair& pos);
    virtual void Gen();
    virtual bool Judge4Clean(const SpawnCube& cube) const;
    // Recycles every cell outside the block (the next frame).
    void Clean();
    void clean(SpawnCube& cube);
    // A clean pass and a generation pass, each on the next frame.
    void CubesUpdate();
    virtual std::string_view GetPrefabPath() const = 0;

    // The live cells by coordinate; a handle reads null once its cell was destroyed elsewhere.
    const std::unordered_map<V2Pair, Ref<SpawnCube>>& cubers() const { return cubers_; }
    // Handles in the routine list: the two periodic passes and the cell creations (finished ones
    // are dropped as new ones come).
    size_t pendingRoutines() const { return routines_.size(); }

    void Start() override;
    void OnDestroy() override;

private:
    using CubeMap = std::unordered_map<V2Pair, Ref<SpawnCube>>;

    CubeMap cubers_;
    // The bird moves on all the time: a cell taken out leaves its node for the next one.
    MapNodeSpares<CubeMap> spareNodes_;
    RoutineList routines_;
    RoutineHandle latestClean_;
    RoutineHandle latestGen_;
    std::vector<SpawnCube*> cleanScratch_;  // kept so a pass allocates nothing
};

}  // namespace qv
