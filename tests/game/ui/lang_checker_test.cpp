/*
 * Checks that the language toggles and the language setting follow each other in both directions.
 * The fixture builds one toggle per language in a shared group, each with a checker that colours
 * its background and its word. One test changes the setting while the row is hidden and expects
 * the toggles to follow without counting a click. The other turns a toggle on and expects the
 * setting, the store and the colours to follow with exactly one click.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/frame/store_key.hpp"
#include "game/ui/lang_checker.hpp"
#include "lang_fixture.hpp"

namespace qv::test {
namespace {

// The settings panel's three language toggles in one group, built while English is current.
class LangCheckerTest : public LangTest {
protected:
    void SetUp() override {
        LangTest::SetUp();
        engine.BeginBuild();
        GameObject* row = engine.CreateObject("LangToggles");
        group = row->AddComponent<ToggleGroup>();
        for (int lang = 0; lang < LangManager::kLangCount; ++lang) {
            GameObject* object = engine.CreateObject("Lang" + std::to_string(lang), &row->transform());
            Toggle* toggle = object->AddComponent<Toggle>();
            toggle->SetGroup(group);
            LangChecker* checker = object->AddComponent<LangChecker>();
            // The loop index serves as the language number, so toggles and checkers can be looked
            // up by language constant.
            checker->ThisLangNum = lang;
            checker->select_go = engine.CreateObject("Back", &object->transform())->AddComponent<Image>();
            checker->word = engine.CreateObject("Word", &object->transform())->AddComponent<Text>();
            toggles[lang] = toggle;
            checkers[lang] = checker;
        }
        engine.EndBuild();
        Tick();
    }
    void ExpectOnlyOn(int lang) {
        for (int i = 0; i < LangManager::kLangCount; ++i) {
            SCOPED_TRACE(i);
            const bool on = i == lang;
            EXPECT_EQ(toggles[i]->isOn(), on);
            EXPECT_EQ(checkers[i]->select_go->color, on ? LangChecker::onColor : LangChecker::offColor);
            // The chosen word is black and the others are white. Colours are compared exactly, so
            // they must be set outright and not be part way through a fade.
            EXPECT_EQ(checkers[i]->word->color, on ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1));
        }
    }

    ToggleGroup* group = nullptr;
    std::array<Toggle*, LangManager::kLangCount> toggles{};
    std::array<LangChecker*, LangManager::kLangCount> checkers{};
};

TEST_F(LangCheckerTest, ShowsTheCurrentLanguageWhenEnabled) {
    ExpectOnlyOn(LangManager::kEnglish);
    EXPECT_EQ(clicks, 0);  // showing the panel selects nothing

    // Hiding the whole row and showing it again makes the checkers run their enabling step. The
    // setting is changed directly in between, so the toggles have only that step to learn of it.
    toggles[0]->transform().parent()->gameObject().SetActive(false);
    Settings().langSelect = LangManager::kChinese2;
    toggles[0]->transform().parent()->gameObject().SetActive(true);
    ExpectOnlyOn(LangManager::kChinese2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LangCheckerTest, TurningOnSelectsItsLanguage) {
    toggles[LangManager::kChinese]->SetIsOn(true);
    EXPECT_EQ(LangManager::GetSelect(), LangManager::kChinese);
    EXPECT_EQ(store.GetInt(StoreKey::lang_select), LangManager::kChinese);
    // The group also turns English off here, and that must not count as a second click.
    EXPECT_EQ(clicks, 1);
    ExpectOnlyOn(LangManager::kChinese);

    toggles[LangManager::kChinese]->SetIsOn(true);  // already on: nothing new
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qv::test
