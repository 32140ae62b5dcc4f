/*
 * Builds a galaxy's on-screen text from a localised description and the galaxy's name, and hands
 * it to the scene's message board. The board is looked up anew for each message, and without one
 * the message is dropped.
 */
#include "game/galaxy/galaxy_message.hpp"

#include "engine/core/engine.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/text_show_controller.hpp"

namespace qv {

namespace {
TextShowController* Board() { return Engine::Current().FindObjectOfType<TextShowController>(true); }
}  // namespace

std::string GalaxyMessageText(GalaxyMessage kind, const std::string& galaxyName) {
    const int key = kind == GalaxyMessage::Meet ? DescContent::_900005_galaxy : DescContent::N9000050_galaxy_enlight;
    return LangManager::GetDesc(key) + " " + galaxyName;
}

void QueueGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName) {
    if (TextShowController* board = Board()) board->QueueToShow(GalaxyMessageText(kind, galaxyName));
}

void ReplaceByGalaxyMessage(GalaxyMessage kind, const std::string& galaxyName) {
    if (TextShowController* board = Board()) {
        // Cleaning has to come before queueing, or the new message would be cleared along with the
        // old.
        board->Clean();
        board->QueueToShow(GalaxyMessageText(kind, galaxyName));
    }
}

}  // namespace qv
