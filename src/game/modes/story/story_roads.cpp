/*
 * Lays the story's roads as cells up the start column, either ahead of the bird or from row 0.
 */
#include "game/modes/story/story_roads.hpp"

#include "game/frame/prefab_path.hpp"

namespace qv {

namespace {
constexpr float kRowDelay = 0.1f;
}  // namespace

std::string_view Story1Road::GetPrefabPath() const { return PrefabPath::story1RoadCube; }
std::string_view Story2Road::GetPrefabPath() const { return PrefabPath::story2RoadCube; }
std::string_view StoryFixRoad::GetPrefabPath() const { return PrefabPath::story0RoadCube; }

void Story1Road::Gen() {
    const int column = GetStartCube().x;
    const int row = GetPlayerCubeNo().y;
    // With the bird in row 5 and a radius of 3, rows 5 to 8 are requested with delays of 0, 0.1,
    // 0.2 and 0.3 s.
    for (int i = 0; i <= spawnCubeSizeRadius; ++i) addIfAbsent(column, row + i, kRowDelay * float(i));
}

void StoryFixRoad::Gen() {
    const int column = GetStartCube().x;
    for (int row = 0; row <= spawnCubeSizeRadius; ++row) addIfAbsent(column, row, 0);
}

}  // namespace qv
