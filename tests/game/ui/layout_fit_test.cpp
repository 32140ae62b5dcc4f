/*
 * Measures the laid-out menu and play panels for each pairing of screen size and language. A test
 * sets the size, selects the language and ticks; the panels are then opened through the same
 * managers the game uses. Check reads the screen rectangles of the active controls and the font
 * sizes of the active texts. It looks at whatever is active at that moment, so each panel has to
 * be closed again before the next one is measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ui/button_group.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

// Every panel on a landscape desktop window and on upright phones, in the three languages: each
// control lies on the screen, is at least 48 pixels each way and overlaps no other control, and
// no text had to shrink to its smallest size to fit.
class LayoutFitTest : public UiTest {
protected:
    // The UI system goes in before the base set-up, so whatever that set-up starts already finds
    // it in the engine.
    void SetUp() override {
        engine.AddSystem<UiSystem>(engine, input);
        UiTest::SetUp();
    }

    // Walks up the parents beginning with the object itself, so an object counts as within itself.
    static bool Within(const GameObject* inner, const GameObject* outer) {
        for (const Transform* t = &inner->transform(); t; t = t->parent()) {
            if (&t->gameObject() == outer) return true;
        }
        return false;
    }

    // Controls under `only` (all on screen when null): a dialog's veil keeps the controls below it.
    void Check(const std::string& where, const GameObject* only = nullptr) {
        UiSystem& ui = *UiSystem::Current();
        // Build comes before the screen size, the controls and their rectangles are read, so that
        // the measurements belong to the current size and texts.
        ui.Build();
        const glm::vec2 screen = ui.screenSize();
        std::vector<Selectable*> controls;
        for (Selectable* s : ui.selectables()) {
            // Controls of closed panels are left out, for they may share their place with those of
            // the open one.
            if (s->gameObject().activeInHierarchy() && (!only || Within(&s->gameObject(), only))) controls.push_back(s);
        }
        for (Selectable* s : controls) {
            const Rect r = s->GetComponent<RectTransform>()->screenRect();
            const std::string name = where + " " + s->gameObject().name();
            // Half a pixel of slack absorbs rounding: on a screen 1280 wide, a right edge at
            // 1280.4 passes and one at 1280.6 fails.
            EXPECT_GE(r.min.x, -0.5f) << name;
            EXPECT_GE(r.min.y, -0.5f) << name;
            EXPECT_LE(r.max.x, screen.x + 0.5f) << name;
            EXPECT_LE(r.max.y, screen.y + 0.5f) << name;
            EXPECT_GE(r.size().x, 48) << name;
            EXPECT_GE(r.size().y, 48) << name;
            for (Selectable* o : controls) {
                // Comparing addresses skips the control itself and takes each pair once. A control
                // nested in another lies over it by design of the hierarchy, so such pairs are
                // skipped too.
                if (o <= s || Within(&o->gameObject(), &s->gameObject()) || Within(&s->gameObject(), &o->gameObject())) continue;
                const Rect q = o->GetComponent<RectTransform>()->screenRect();
                // They overlap only if they meet on both axes by more than half a pixel. With r
                // ending at x = 200, a q starting at 199.6 is clear of it, while one at 199
                // overlaps if their heights meet as well.
                const bool overlap = r.min.x < q.max.x - 0.5f && q.min.x < r.max.x - 0.5f && r.min.y < q.max.y - 0.5f &&
                                     q.min.y < r.max.y - 0.5f;
                EXPECT_FALSE(overlap) << name << " overlaps " << o->gameObject().name();
            }
        }
        for (Text* t : engine.FindObjectsOfType<Text>()) {
            // Texts without best fit keep their set size, so there is nothing to measure. For a
            // smallest size of 10, a shown 10.5 still fails and 10.6 passes.
            if (!t->resizeTextForBestFit || t->text.empty() || !t->gameObject().activeInHierarchy()) continue;
            EXPECT_GT(t->shownFontSize(), float(t->resizeTextMinSize) + 0.5f)
                << where << " \"" << t->text << "\" in " << t->transform().parent()->gameObject().name();
        }
    }

    void CheckEveryPanel(const std::string& where) {
        Check(where + " menu");
        SettingsUi().ShowMainSetting();
        ButtonGroup* tabs = nullptr;
        for (ButtonGroup* g : engine.FindObjectsOfType<ButtonGroup>()) {
            if (g->type == ButtonGroup::kSetting) tabs = g;
        }
        // A failed assertion leaves this function only; the caller's loop goes on with the next
        // language.
        ASSERT_NE(tabs, nullptr);
        // These are the tabs the settings show when opened from the menu.
        for (int tab : {2, 3, 4, 5}) {
            tabs->OffOther(tab);
            Check(where + " settings tab " + std::to_string(tab));
        }
        // Check is given no parent for most panels and sees every active control, so a panel left
        // open would be reported as overlapping the next.
        SettingsUi().ReturnToMainFromMainSetting();
        ShopUi().ShowShopPanel();
        Check(where + " shop");
        ShopUi().ReturnToMainFromMainShop();
        SettingsUi().RoleTypeUI();
        Check(where + " roles");
        SettingsUi().ReturnToMainFromRole();
        SettingsUi().ResetData();
        // The alert opens over the menu, whose controls stay active, so just the alert's own are
        // measured.
        Check(where + " alert", &Ui().alertShow.Get()->gameObject());
        Ui().alertShow.Get()->Close();
    }

    Input input;
};

TEST_F(LayoutFitTest, MenuPanelsFitEveryScreenInEveryLanguage) {
    // Both upright sizes have the ratio 9 to 16; the smaller one leaves less room above the
    // 48-pixel floor.
    for (glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}}) {
        input.SetScreenSize(size);
        for (int lang : {0, 1, 2}) {
            UserSettingManager::Instance().SelectLong(lang);
            Tick(3);  // the texts refresh
            CheckEveryPanel(std::to_string(size.x) + "x" + std::to_string(size.y) + " lang " + std::to_string(lang));
        }
    }
}

TEST_F(LayoutFitTest, PlayPanelsFitEveryScreenInEveryLanguage) {
    // One run serves all sizes and languages, so each pass must leave it unpaused for the next.
    PlayJourney();
    for (glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1080, 1920}}) {
        input.SetScreenSize(size);
        for (int lang : {0, 1, 2}) {
            UserSettingManager::Instance().SelectLong(lang);
            Tick(3);
            const std::string where = std::to_string(size.x) + "x" + std::to_string(size.y) + " lang " + std::to_string(lang);
            Check(where + " play");
            Ui().TagglePause();
            Check(where + " pause");
            Ui().TagglePause();
        }
    }
    Die();
    // The game-over panel opens 0.6 seconds after the death. It is measured once, at the last size
    // and language of the loops, 1080x1920 and 2.
    Seconds(0.7);
    Check("game over");
}

}  // namespace
}  // namespace qv::test
