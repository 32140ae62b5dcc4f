#include "game/ui/game_over_ui.hpp"

#include "engine/core/game_object.hpp"
#include "game/progress/current_play_record_manager.hpp"

namespace qv {

void GameOverUI::Refresh() {
    const CurrentPlayRecordManager& run = CurrentPlayRecordManager::Instance();
    if (GameObject* b = reviveBtn.Get()) b->SetActive(run.revive_cnt <= 0);
    if (GameObject* b = straightGemBtn.Get()) b->SetActive(run.straight_add_gem_ads <= 0);
}

}  // namespace qv
