#include "game/ui/galaxy_message_board.hpp"

#include "engine/core/engine.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/text_show_controller.hpp"

namespace qv {

std::string GalaxyMessageText(GalaxyMessage kind, const std::string& galaxyName) {
    const int key = kind == GalaxyMessage::Meet ? DescContent::_900005_galaxy : DescContent::N9000050_galaxy_enlight;
    return LangManager::GetDesc(key) + " " + galaxyName;
}

void ShowGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName, bool replace) {
    TextShowController* board = Engine::Current().FindObjectOfType<TextShowController>(true);
    if (!board) return;
    if (replace) board->Clean();
    board->QueueToShow(GalaxyMessageText(kind, galaxyName));
}

}  // namespace qv
