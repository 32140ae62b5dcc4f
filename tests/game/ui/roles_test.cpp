/*
 * Checks how the distance travelled unlocks roles and how a chosen role reaches the cards, the
 * store and the skills in flight. The tests write the total distance directly, open the role panel
 * and read the cards, which catch up on a tick. Choosing goes through a card's toggle or straight
 * through RoleTypeManager, and both lead to the same stored role. Reading a role's story is kept
 * apart from choosing it.
 */
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

#include "engine/ui/toggle.hpp"
#include "game/flight/skill_manager.hpp"
#include "game/flight/skills/skills.hpp"
#include "game/frame/store_key.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/role_checker.hpp"
#include "game/ui/role_type_manager.hpp"
#include "game/ui/ui_effects.hpp"
#include "game/ui/desc_control.hpp"
#include "game/ui/bird_txt_shows.hpp"
#include "game/ui/lang_manager.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

class RolesTest : public UiTest {
protected:
    // Searches on each call by the card's own role number, not by its place in the scene. It
    // returns a reference, so a missing card has to throw.
    RoleChecker& Card(int role) {
        for (RoleChecker* c : engine.FindObjectsOfType<RoleChecker>(true)) {
            if (c->ThisTypeNum == role) return *c;
        }
        throw std::runtime_error("no card");
    }
    void OpenRoles() {
        SettingsUi().RoleTypeUI();
        Tick();
    }
    // Sets the total in memory without flying. A panel that is already open shows the change after
    // the next tick.
    static void Travelled(int distance) { RecordManager::Instance().total_distance = distance; }
};

TEST_F(RolesTest, RoleOneUnlocksAtTwentyThousandMetres) {
    // One metre short and then exactly on the threshold: 20000 itself unlocks. The panel stays
    // open in between, so the card must change its lock and toggle while shown.
    Travelled(19999);
    OpenRoles();
    EXPECT_FALSE(Card(1).GetUnLocked());
    EXPECT_TRUE(Card(1).lockIcon.Get()->activeSelf());
    EXPECT_FALSE(Card(1).GetToggle()->interactable);
    EXPECT_TRUE(Card(0).GetUnLocked());
    Travelled(20000);
    Tick();
    EXPECT_TRUE(Card(1).GetUnLocked());
    EXPECT_FALSE(Card(1).lockIcon.Get()->activeSelf());
    EXPECT_TRUE(Card(1).GetToggle()->interactable);
    EXPECT_FALSE(Card(2).GetUnLocked());
}

// The chosen card's glow breathes: 0.1 after a second, 0.3 two seconds later, 0.1 three after.
TEST_F(RolesTest, TheChosenCardsGlowBreathes) {
    OpenRoles();
    Image* glow = Card(0).glow.Get()->GetComponent<Image>();
    ASSERT_NE(glow->gameObject().GetComponent<GlowUI>(), nullptr);
    // Advances by whole frames at 30 a second and rounds to the nearest, so 0.5 s is int(15.5) =
    // 15 ticks. The calls add up: the four readings below fall at 1, 3, 6 and 6.5 s.
    const auto alphaAfter = [&](double seconds) {
        Tick(int(seconds * 30 + 0.5));
        return glow->color.a;
    };
    EXPECT_NEAR(alphaAfter(1), 0.1f, 0.02f);
    EXPECT_NEAR(alphaAfter(2), 0.3f, 0.02f);
    EXPECT_NEAR(alphaAfter(3), 0.1f, 0.02f) << "and round again without a jump";
    EXPECT_NEAR(alphaAfter(0.5), 0.1f, 0.02f);
}

TEST_F(RolesTest, ATapOnANameTellsItsStoryBelowUntilThePanelCloses) {
    Travelled(20000);
    OpenRoles();
    Text& bottom = *engine.FindObjectOfType<BirdBottomDesc>()->GetComponent<Text>();
    // Kept before any name is pressed, as the text that must return once the panel has been closed
    // and opened again.
    const std::string hint = bottom.text;
    const auto name = [&](int role) { return Card(role).descBtn.Get(); };
    const auto marked = [&](int role) { return name(role)->GetComponent<DescControl>()->descArea.Get()->activeSelf(); };
    EXPECT_FALSE(name(2)->activeSelf()) << "a locked card's lock explains instead";
    name(1)->GetComponent<Button>()->Press();
    EXPECT_EQ(bottom.text, LangManager::GetDesc(BirdRoleTxtShow::TitleKey(1)) + " : " +
                               LangManager::GetDesc(BirdRoleTxtShow::DescKey(1)));
    EXPECT_TRUE(marked(1));
    name(0)->GetComponent<Button>()->Press();
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    Tick(3);
    EXPECT_NE(bottom.text, hint) << "the periodic refresh keeps the story";
    EXPECT_EQ(RoleTypeManager::GetType(), 0) << "a name tells, the picture chooses";
    SettingsUi().ReturnToMainFromRole();
    OpenRoles();
    EXPECT_EQ(bottom.text, hint);
}

TEST_F(RolesTest, TheThresholdTable) {
    // The types 11 and -1 both give 900000, the largest distance in the table, so an odd type is
    // not unlocked early.
    const std::pair<int, int> cases[] = {{1, 20000}, {7, 500000}, {10, 800000}, {11, 900000}, {-1, 900000}};
    for (const auto& [type, distance] : cases) EXPECT_EQ(RoleTypeManager::GetUnLockDis(type), distance) << type;
    Travelled(0);
    EXPECT_TRUE(RoleTypeManager::UnLockCheck(0));
}

TEST_F(RolesTest, ChoosingACardStoresTheRoleAndRebuildsTheSkills) {
    Travelled(20000);
    OpenRoles();
    // The setting and the store are checked before any tick, so both must be written by the toggle
    // itself; the glow is given a frame to follow.
    Card(1).GetToggle()->SetIsOn(true);
    EXPECT_EQ(UserSettingManager::Instance().role_type, 1);
    EXPECT_EQ(store.GetInt(StoreKey::role_type), 1);
    Tick();
    EXPECT_TRUE(Card(1).glow.Get()->activeSelf());
    EXPECT_FALSE(Card(0).glow.Get()->activeSelf());
    EXPECT_FALSE(Card(0).GetToggle()->isOn()) << "one card of the group is on";
    SettingsUi().ReturnToMainFromRole();

    PlayJourney();
    SkillManager& skills = *SkillManager::Instance();
    // The cast tells which class fills the slot, and gives null for an empty slot as well as for a
    // different skill.
    EXPECT_NE(dynamic_cast<SkillHide*>(skills.hasSkill[SkillConstant::SkillClick].get()), nullptr);
    // Chosen again while flying: the slots follow at once.
    RoleTypeManager::SetType(3);
    EXPECT_NE(dynamic_cast<SkillDash*>(skills.hasSkill[SkillConstant::SkillSwipe].get()), nullptr);
}

TEST_F(RolesTest, RoleSevenHasNoSwipeSkill) {
    RoleTypeManager::SetType(7);
    PlayJourney();
    SkillManager& skills = *SkillManager::Instance();
    // Asked with contains because indexing a standard map would itself add an empty slot. Using
    // the missing skill must then report false.
    EXPECT_FALSE(skills.hasSkill.contains(SkillConstant::SkillSwipe));
    EXPECT_FALSE(skills.UserSkill(SkillConstant::SkillSwipe, {0, 1}));
}

TEST_F(RolesTest, ClearingTheDataLocksTheRolesAndSelectsTheFirst) {
    Travelled(600000);
    RoleTypeManager::SetType(5);
    SettingsUi().DoClean();
    EXPECT_EQ(RoleTypeManager::GetType(), 0);
    // Starts at 1 because role 0 is open even at distance 0.
    for (int role = 1; role < RoleTypeManager::kRoleCount; ++role) EXPECT_FALSE(RoleTypeManager::UnLockCheck(role));
}

TEST_F(RolesTest, CardsArePaleTintsOfTheRoleColourAndTheFirstStaysWhite) {
    OpenRoles();
    EXPECT_EQ(Card(0).GetColor(), glm::vec4(1));
    // glm gives the hue in degrees, so 0.2 of the circle is 72. With saturation 0.5 and value 1
    // the card is about (0.9, 1, 0.5), while the role colour checked below for type 1 is a full
    // red.
    const glm::vec3 hsv = glm::hsvColor(glm::vec3(Card(3).GetColor()));
    EXPECT_NEAR(hsv.x, 0.2f * 360, 0.5f);
    EXPECT_NEAR(hsv.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hsv.z, 1.0f, 1e-4f);
    EXPECT_EQ(RoleTypeManager::GetColorByType(1), glm::vec4(1, 0, 0, 1));
    auto* picture = Card(3).gameObject().GetComponentInChildren<BirdShowCard>(true)->GetComponent<Image>();
    EXPECT_EQ(picture->color, Card(3).GetColor());
    EXPECT_NE(picture->sprite.texture, nullptr);
}

}  // namespace
}  // namespace qv::test
