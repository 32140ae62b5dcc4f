#pragma once

namespace qv {

class Resources;

// The scenery cells: far and near cloud layers, fog, storm clouds, stars, rain and the land far
// below. Each draws in a unit cube on its OutShow child, which the grid scales to the cell size.
void RegisterSceneryTemplates(Resources& resources);

}  // namespace qv
