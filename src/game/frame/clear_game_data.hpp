#pragma once

namespace qv {

// Clear game data, once the player confirmed it: records, upgrades and settings back to a fresh
// game's values and the gem account to 0, each written at once.
void ClearGameData();

}  // namespace qv
