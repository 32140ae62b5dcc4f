/*
 * Plays the skills of each role through the skill manager and checks what a use costs, counts and
 * leaves under the holder. A test picks a role with UseRole, which refreshes the slots, then sends
 * a Tap or Swipe and reads the energy, the records, the score events and the active objects of a
 * path. Some effects come a frame after the use and others go back to the pool in time, so the
 * frames run between a use and its checks matter.
 */
#include <typeinfo>

#include "skills_fixture.hpp"
#include "game/flight/skills/skill_signals.hpp"
#include "game/flight/skills/skills.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/frame/game_util.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv::test {

TEST_F(SkillsTest, EachRoleFillsItsSlots) {
    struct Case {
        int role;
        const std::type_info* swipe;  // null: no skill in the slot
        const std::type_info* tap;
    };
    // An empty skill is still an entry in the map: role 0 has one for the swipe, while role 7 has
    // no swipe entry and role 8 has neither.
    const Case cases[] = {
        {0, &typeid(SkillEmpty), &typeid(SkillLightGhost)}, {1, &typeid(SkillEmpty), &typeid(SkillHide)},
        {2, &typeid(SkillEmpty), &typeid(SkillPop)},        {3, &typeid(SkillDash), &typeid(SkillNormalWave)},
        {4, &typeid(SkillEmpty), &typeid(SkillStiffWave)},  {5, &typeid(SkillDash), &typeid(SkillPop)},
        {6, &typeid(SkillWhiteBall), &typeid(SkillStiffWave)}, {7, nullptr, &typeid(SkillHurtCloud)},
        {8, nullptr, nullptr},
    };
    // The roles share one manager, so the steps from 6 to 7 and from 7 to 8 also show that Refresh
    // drops the entries of the role before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        UseRole(c.role);
        for (auto [slot, type] : {std::pair{SkillConstant::SkillSwipe, c.swipe}, std::pair{SkillConstant::SkillClick, c.tap}}) {
            auto it = skills->hasSkill.find(slot);
            if (!type) {
                EXPECT_EQ(it, skills->hasSkill.end());
            } else {
                // This must stop the test, since the next line dereferences the iterator.
                ASSERT_NE(it, skills->hasSkill.end());
                EXPECT_EQ(typeid(*it->second), *type);
            }
        }
    }
}

TEST_F(SkillsTest, ATapWithNoEnergyFailsWithTheNoticeAndTwoSmallRings) {
    UseRole(3);
    enegy->m_enegy = 0;
    int notices = 0;
    Subscription notice = HealthSignals::noEnegy.Add([&] { ++notices; });
    EXPECT_FALSE(Tap());
    EXPECT_EQ(enegy->m_enegy, 0);
    EXPECT_EQ(notices, 1);
    // The refusal is shown by one ring of each of these two paths; the full wave and both counters
    // belong to a use that was paid for.
    EXPECT_EQ(Placed(PrefabPath::collectWave4NoEnegy).size(), 1u);
    ASSERT_EQ(Placed(PrefabPath::collectWave4SmallBird).size(), 1u);
    EXPECT_EQ(Placed(PrefabPath::collectWave4SmallBird)[0]->transform().position(), bird->transform().position());
    EXPECT_TRUE(Placed(PrefabPath::collectWave).empty());
    EXPECT_EQ(CountRecords(RecordEventType::pop_used), 0);
    EXPECT_EQ(CountScores(ScoreEventType::skill_pop), 0);
}

// With no entry in the slot, UserSkill returns false and leaves no trace: no record, no score
// event, no object, and the energy still at 6.
TEST_F(SkillsTest, RoleSevenHasNoSwipe) {
    UseRole(7);
    EXPECT_FALSE(Swipe());
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(scoreEvents.empty());
    EXPECT_TRUE(holder->transform().children().empty());
    EXPECT_EQ(enegy->m_enegy, 6);
}

// Unlike role 7, role 0 has a skill in the slot, and that skill does the refusing; the outcome for
// the player must be the same.
TEST_F(SkillsTest, AnEmptySwipeSlotRefusesWithoutCost) {
    UseRole(0);
    EXPECT_FALSE(Swipe());
    EXPECT_EQ(enegy->m_enegy, 6);
    EXPECT_TRUE(holder->transform().children().empty());  // only a refused tap sends a ring
}

TEST_F(SkillsTest, ATapWaveCountsTwoUsedPopsAndOneScoredSkill) {
    UseRole(3);
    ASSERT_TRUE(Tap());
    EXPECT_EQ(enegy->m_enegy, 5);
    EXPECT_EQ(Placed(PrefabPath::collectWave).size(), 1u);
    EXPECT_EQ(CountRecords(RecordEventType::pop_used), 2);
    EXPECT_EQ(CountScores(ScoreEventType::skill_pop), 1);
}

// A plain wave counts a used pop of its own on top of the tap's; the typed waves of the stiff and
// hurting skills do not.
TEST_F(SkillsTest, UsedPopsPerTapByRole) {
    for (const auto& [role, pops] : {std::pair{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {7, 1}}) {
        UseRole(role);
        // The refill keeps the taps of earlier roles from using up the energy; the records do pile
        // up over the loop, so the count before each tap is subtracted.
        enegy->m_enegy = 6;
        const int before = CountRecords(RecordEventType::pop_used);
        ASSERT_TRUE(Tap()) << role;
        EXPECT_EQ(CountRecords(RecordEventType::pop_used) - before, pops) << "role " << role;
    }
}

TEST_F(SkillsTest, ADashSwipeCountsADash) {
    UseRole(5);
    int dashes = 0;
    Subscription cue = SkillSignals::dashed.Add([&] { ++dashes; });
    ASSERT_TRUE(Swipe({1, 0}));
    EXPECT_EQ(dashes, 1);
    EXPECT_EQ(CountRecords(RecordEventType::dash_used), 1);
    EXPECT_EQ(CountScores(ScoreEventType::skill_dash), 1);
    EXPECT_EQ(enegy->m_enegy, 5);
}

TEST_F(SkillsTest, ThePopSkillBlastsAheadOfTheBird) {
    UseRole(2);
    ASSERT_TRUE(Tap());
    const auto pops = Placed(SpawnPrefabPath::get(SpawnEnum::Pop));
    ASSERT_EQ(pops.size(), 1u);
    // No frame runs between the tap and this line, so the bird still stands where it stood when
    // the pop was placed.
    const glm::vec3 ahead = bird->transform().position() + GameUtil::GetPlayerDirect();
    EXPECT_NEAR(glm::distance(pops[0]->transform().position(), ahead), 0, 1e-4);
    EXPECT_EQ(pops[0]->GetComponent<PopController>()->PopSize, 12);
    EXPECT_EQ(pops[0]->transform().localScale(), glm::vec3(12));
    ASSERT_EQ(Placed(PrefabPath::fogCircle).size(), 1u);
    // At 30 frames a second this runs four frames, about 0.13 s, by which time the pop must be
    // gone.
    Seconds(0.11);
    EXPECT_TRUE(Placed(SpawnPrefabPath::get(SpawnEnum::Pop)).empty());
}

TEST_F(SkillsTest, TheHideSkillHidesTheBirdAndSendsAWave) {
    UseRole(1);
    ASSERT_TRUE(Tap());
    EXPECT_FALSE(hide->realShow);
    EXPECT_EQ(Placed(PrefabPath::collectWave).size(), 1u);
}

TEST_F(SkillsTest, TheStiffAndHurtingWavesAreTheBirdsOwn) {
    struct Case {
        int role;
        int type;
        std::string_view effect;
    };
    for (const Case& c : {Case{4, 2, PrefabPath::stiffShow}, Case{7, 3, PrefabPath::hurtCloud}}) {
        SCOPED_TRACE(c.role);
        UseRole(c.role);
        enegy->m_enegy = 6;
        ASSERT_TRUE(Tap());
        const auto waves = Placed(PrefabPath::collectWave);
        // No frame passes between the two cases, so the wave of role 4 is still there when role 7
        // taps; the last child is the newer one.
        ASSERT_FALSE(waves.empty());
        const auto* wave = waves.back()->GetComponent<CollectWave>();
        EXPECT_EQ(wave->type, c.type);
        EXPECT_EQ(wave->GetComponent<OwnerHolder>()->GetOwner(), bird);
        EXPECT_EQ(Placed(c.effect).size(), 1u);
    }
}

TEST_F(SkillsTest, AReusedWaveStartsPlain) {
    UseRole(4);
    ASSERT_TRUE(Tap());
    Seconds(1);  // the stiffening wave has spread and gone back
    ASSERT_TRUE(Placed(PrefabPath::collectWave).empty());
    UseRole(3);
    ASSERT_TRUE(Tap());
    GameObject* again = Placed(PrefabPath::collectWave)[0];
    const auto* wave = again->GetComponent<CollectWave>();
    // A type of 2 left over from the stiffening wave would show here if the pool handed the object
    // back without a reset.
    EXPECT_EQ(wave->type, 0);
    Seconds(0.15);  // and it fades as the first use did
    const float alpha = again->GetComponent<LineRenderer>()->material().color().a;
    // Both bounds are strict: the fade must have begun but not ended, so a reused wave that stays
    // at its first colour fails, and so does one that starts at its last.
    EXPECT_LT(alpha, wave->initColor.a);
    EXPECT_GT(alpha, wave->endColor.a);
}

// At most six spirits stay with the bird. A tap beyond that still succeeds and sends its wave, but
// brings no spirit.
TEST_F(SkillsTest, TheSeventhLightSpiritIsNotCalled) {
    UseRole(0);
    for (int i = 0; i < 7; ++i) {
        enegy->m_enegy = 6;
        ASSERT_TRUE(Tap());
        Frames(1);  // the spirit comes a frame later
    }
    const auto spirits = Placed(PrefabPath::whiteElf);
    ASSERT_EQ(spirits.size(), 6u);
    for (GameObject* s : spirits) {
        EXPECT_LE(glm::distance(glm::vec2(s->transform().position()), glm::vec2(bird->transform().position())), 6.0f);
        EXPECT_EQ(s->GetComponent<OwnerHolder>()->GetOwner(), bird);
    }
    EXPECT_EQ(Placed(PrefabPath::collectWave).size(), 7u);  // every use still waves
    // Taking one spirit away leaves five, so the next tap may call one again and the count returns
    // to six.
    ObjectPool::Instance().RecycleCleanStatusAsGoRoot(spirits[0]);
    enegy->m_enegy = 6;
    ASSERT_TRUE(Tap());
    Frames(1);
    EXPECT_EQ(Placed(PrefabPath::whiteElf).size(), 6u);
}

TEST_F(SkillsTest, AThrownSpiritFliesTheSwipeWay) {
    UseRole(6);
    ASSERT_TRUE(Swipe({1, 0}));
    const auto spirits = Placed(PrefabPath::whiteElf);
    ASSERT_EQ(spirits.size(), 1u);
    // With no target the spirit does not home on anything, so the swipe alone decides where it
    // goes.
    EXPECT_EQ(spirits[0]->GetComponentInChildren<AttractMove>()->GetTarget(), nullptr);
    Seconds(0.5);
    EXPECT_GT(spirits[0]->transform().position().x, bird->transform().position().x);
}

}  // namespace qv::test

namespace qv::test {

// The skill is made and used directly, as no role in the slot table above holds it. The first used
// pop is counted at once and the second comes with the wave a frame later, which makes two.
TEST_F(SkillsTest, TheHurtWaveSkillWavesAFrameLaterAndPopsOnlyWithTheShield) {
    for (bool shield : {false, true}) {
        SCOPED_TRACE(shield);
        upgrades->shield = shield;
        // Each pass counts from zero, so the second does not see the records of the first.
        records.clear();
        SkillHurtWave skill;
        ASSERT_TRUE(skill.Use({0, 0}));
        EXPECT_EQ(CountRecords(RecordEventType::pop_used), 1);  // counted when paid
        EXPECT_TRUE(Placed(PrefabPath::collectWave).empty());
        Frames(1);
        EXPECT_EQ(Placed(PrefabPath::collectWave).size(), 1u);
        EXPECT_EQ(Placed(SpawnPrefabPath::get(SpawnEnum::Pop)).size(), shield ? 1u : 0u);
        EXPECT_EQ(CountRecords(RecordEventType::pop_used), 2);
        // Lets the wave go back to the pool, since the next pass expects to find none right after
        // its use.
        Seconds(1);
    }
}

}  // namespace qv::test
