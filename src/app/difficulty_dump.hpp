#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The difficulty level of the run and the state of the enemy waves, for the state dump: level,
// originLevel and addedLevel always; the applied level and the enemy spawner's wave (running,
// maxPerWave, sent, delay, length, pause, templates) only in a scene with a level controller.
nlohmann::json DifficultyDump();

}  // namespace qv
