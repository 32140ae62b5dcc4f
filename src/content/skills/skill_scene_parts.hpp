#pragma once

namespace qv {

class Engine;

// The bird's skill slots, in every play scene.
void BuildSkillSlots(Engine& engine);
// The difficulty levels and the spawner that sends wisps at the bird, in Journey and Guard.
void BuildEnemyWaves(Engine& engine);

}  // namespace qv
