#pragma once
#include <string>

#include "game/world/base_spawn_cube_manager.hpp"

namespace qv {

// The story's roads: cells along the start column that are never cleaned.
class StoryRoad : public BaseSpawnCubeManager {
public:
    bool Judge4Clean(const SpawnCube&) const override { return false; }
};

// Grows ahead of the bird: the start column's cells at the bird's row and the radius rows north
// of it, each a tenth of a second after the one before.
class Story1Road : public StoryRoad {
public:
    std::string_view GetPrefabPath() const override;
    void Gen() override;
};

class Story2Road : public Story1Road {
public:
    std::string_view GetPrefabPath() const override;
};

// The start's road: the start column's rows 0 to the radius, at once.
class StoryFixRoad : public StoryRoad {
public:
    std::string_view GetPrefabPath() const override;
    void Gen() override;
};

}  // namespace qv
