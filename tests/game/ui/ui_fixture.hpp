/*
 * Brings the game to its menu for the interface tests and gives them short ways to the managers,
 * to what is on show and on into play. SetUp registers the tables and templates first, then starts
 * the menu, then picks the language; the helpers count on that having run.
 */
#pragma once
#include <string>

#include "../frame/frame_fixture.hpp"
#include "content/creatures/creature_content.hpp"
#include "content/creatures/pickup_templates.hpp"
#include "content/lang/lang_tables.hpp"
#include "content/skills/skill_templates.hpp"
#include "content/ui/bird_portrait.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/pause_manager.hpp"
#include "game/frame/scene_const.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/shop_panel_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv::test {

// The game started to its menu with the language tables and English chosen; the panels are the
// scene's own.
class UiTest : public FrameTest {
protected:
    void SetUp() override {
        RegisterLangTables();
        RegisterCreatureTemplates(engine.resources());
        RegisterPickupTemplates(engine.resources());
        RegisterSkillTemplates(engine.resources());
        RegisterBirdDisplays(engine.resources());
        StartToMenu();
        // Picked explicitly, so the texts do not depend on which language the store held.
        UserSettingManager::Instance().SelectLong(0);
    }

    static UIManager& Ui() { return UIManager::Instance(); }
    // This instance and the shop's are pointers dereferenced without a check, so both need the
    // started menu.
    static SettingUIManager& SettingsUi() { return *SettingUIManager::Instance(); }
    static ShopPanelManager& ShopUi() { return *ShopPanelManager::Instance(); }
    static GameManager& Game() { return GameManager::Instance(); }
    // An emptied reference counts as not shown, and so does a panel that is on under a closed
    // parent.
    static bool Shown(const ObjectRef& panel) { return panel.Get() && panel.Get()->activeInHierarchy(); }
    // An unknown name also gives false, so a mistyped name would satisfy an EXPECT_FALSE.
    bool ShownNamed(std::string_view name) const {
        const GameObject* o = engine.FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    static std::string TextOf(const Ref<Text>& text) { return text.Get() ? text.Get()->text : std::string(); }

    // From the menu into Journey with the play button.
    void PlayJourney() {
        Ui().PlayBtn();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(TickUntilScene(SceneConst::voyage));
        Tick();
        ASSERT_TRUE(Game().IsPlaying());
    }
    // The bird loses all its health.
    void Die() {
        auto* health = engine.Find("Player")->GetComponentInChildren<PlayerSpriteHealthManager>(true);
        ASSERT_NE(health, nullptr);
        // The damage takes the ordinary way in, and the next line confirms that 100 was enough to
        // end the game.
        health->OnDamage(100, {});
        ASSERT_TRUE(Game().IsGameOver());
    }
    // Frames until this much game time has passed.
    void Seconds(double seconds) { Tick(int(seconds / kFrame + 0.5)); }
};

}  // namespace qv::test
