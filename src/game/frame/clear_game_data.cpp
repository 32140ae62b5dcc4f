/*
 * Resets the stored data first, then applies the volumes again.
 */
#include "game/frame/clear_game_data.hpp"

#include "game/frame/data_owners.hpp"
#include "game/frame/music.hpp"

namespace qv {

void ClearGameData() {
    DataOwners::ClearAll();
    Music().ApplyVolumes();
}

}  // namespace qv
