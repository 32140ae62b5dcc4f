#include "game/frame/clear_game_data.hpp"

#include "game/frame/data_owners.hpp"

namespace qv {

void ClearGameData() {
    DataOwners::ClearAll();
    // The mixer takes the new volumes from the settings once the audio mixer manager exists.
}

}  // namespace qv
