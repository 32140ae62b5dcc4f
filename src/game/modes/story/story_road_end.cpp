/*
 * Ends the story at the bird's first touch: the message goes up, and 4 s later the interface, or
 * the game manager when there is none, leads back to the menu.
 */
#include "game/modes/story/story_road_end.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

constexpr double kEndMessageFor = 4;

bool IsBird(const Collider& other) { return other.gameObject().CompareTag(TagConstant::Player); }

}  // namespace

void StoryRoadEnd::OnTriggerEnter(Collider& other) {
    if (reached || !IsBird(other)) return;
    // Set before the message, so that flying in again neither repeats it nor starts a second
    // return.
    reached = true;
    if (UIManager* ui = UIManager::Current()) {
        ui->ShowCancelUIWithTitle(LangManager::GetDesc(DescContent::storyEndTitle_10011),
                                  LangManager::GetDesc(DescContent::storyEnd_10012));
    }
    // Nothing is captured, so the return does not depend on this trigger.
    AsyncUtil::Delay(kEndMessageFor, [] {
        if (UIManager* ui = UIManager::Current()) ui->ReturnToMain();
        else GameManager::Instance().ToMain();
    });
}

}  // namespace qv
