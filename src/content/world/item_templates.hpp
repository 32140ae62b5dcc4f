#pragma once

namespace qv {

class Resources;

// The looks of what the spawners place: clouds, boosts, cages, gems, wisps, the guard spirit and
// river trails. Each carries its tag and trigger collider; what it does comes with its own part
// of the game, and until then it only shows. Those parts' own templates for these paths win:
// registered before these they are kept, after them they replace them.
void RegisterItemTemplates(Resources& resources);

}  // namespace qv
