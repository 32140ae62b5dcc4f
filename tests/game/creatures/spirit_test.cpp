/*
 * Runs spirits against wisps and pylons, and ring guards against gems, and reads their targets,
 * states and records as time passes. A spirit picks a target by itself, so tests either hold it
 * still and watch the choice, or set the target and let it fly into a hit. A guard belongs to a
 * ring of gems: a touch by the bird starts it gathering, it climbs to the height of the gems,
 * pauses, and then goes after them. Most waits are a little longer than the delay they test, so
 * that the change has happened when it is checked.
 */
#include <gtest/gtest.h>

#include "friends_fixture.hpp"
#include "game/creatures/comp_coin_controller.hpp"
#include "game/creatures/ghost_pulse_show.hpp"
#include "game/creatures/guard_elf_controller.hpp"
#include "game/creatures/white_elf_spirit_controller.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv::test {
namespace {

constexpr glm::vec3 kAway{0, 600, 0};

class SpiritTest : public FriendsTest {
protected:
    // Here leave is the time in seconds before the spirit departs. Tests that pass 100 keep it
    // from leaving while they run, and a null owner means that no pylon counts as its own.
    WhiteElfSpiritController* Spirit(glm::vec3 at, float leave, GameObject* owner = nullptr) {
        GameObject* o = WhiteElfSpiritController::GenWhiteElf(leave, at, owner);
        return o->GetComponent<WhiteElfSpiritController>();
    }
    // A still wisp of a top speed: only its root's tag and its mover matter to a spirit.
    GameObject* Prey(glm::vec3 at, float speedLimit) {
        GhostSpriteController* wisp = Wisp(at);
        wisp->mover()->speedLimit = speedLimit;
        // Switches off the wisp's sensing sphere, so it finds no target of its own and stays where
        // it was put.
        wisp->mover()->GetComponent<SphereCollider>()->SetEnabled(false);
        return &wisp->gameObject();
    }
};

TEST_F(SpiritTest, ASpiritHuntsOnlyWispsSlowerThanItself) {
    // The spirit's limit is set to 50, so a wisp at 40 is prey and one at 60 is not.
    for (const auto& [wispSpeed, hunts] : {std::pair{40.0f, true}, std::pair{60.0f, false}}) {
        WhiteElfSpiritController* spirit = Spirit(kAway, 100);
        spirit->mover()->speedLimit = 50;
        GameObject* wisp = Prey(kAway + glm::vec3(30, 0, 0), wispSpeed);
        Frames(1);
        EXPECT_EQ(spirit->mover()->GetTarget() == wisp, hunts) << wispSpeed;
        // Both go back to the pool and a frame passes, so the second round's spirit cannot pick
        // the first round's wisp.
        spirit->RootRecycleSelf();
        wisp->GetComponent<GhostSpriteController>()->CleanRecycle();
        Frames(1);
    }
}

TEST_F(SpiritTest, APylonsSpiritLeavesNorthOnTimeEvenMidChaseAndThenIgnoresWisps) {
    PylonHealthController* pylon = Pylon(kAway + glm::vec3(0, -300, 0), 4);
    // Due to leave after 2 s. The wait of 2.1 s below comes on top of one frame already run.
    WhiteElfSpiritController* spirit = Spirit(kAway, 2, &pylon->gameObject());
    spirit->mover()->speedLimit = 50;
    spirit->mover()->_can_move = false;  // it hovers where it is
    GameObject* wisp = Prey(kAway + glm::vec3(30, 0, 0), 40);
    Frames(1);
    EXPECT_EQ(spirit->mover()->GetTarget(), wisp);
    Seconds(2.1);
    EXPECT_TRUE(spirit->away);
    EXPECT_EQ(spirit->mover()->GetTarget(), GameUtil::GetFarAway());
    EXPECT_TRUE(spirit->gameObject().GetComponentInChildren<GhostPulseShow>()->away);
    // At a limit of 10 this wisp is slower than the spirit's 50 and would be prey, so the spirit
    // ignores it because it is leaving, not because of speed.
    Prey(kAway + glm::vec3(-30, 0, 0), 10);
    Frames(1);
    EXPECT_EQ(spirit->mover()->GetTarget(), GameUtil::GetFarAway()) << "once away it ignores wisps";
}

TEST_F(SpiritTest, ASpiritBurstsAWispAndDissolves) {
    WhiteElfSpiritController* spirit = Spirit(kAway, 100);
    GameObject* wisp = Prey(kAway + glm::vec3(0, 12, 0), 10);
    // Drops a target the spirit may have chosen, then aims it at the wisp, so the hit does not
    // depend on that choice.
    spirit->mover()->target.Reset();
    spirit->mover()->SetTarget(wisp);
    Seconds(1.5);
    EXPECT_FALSE(wisp->activeInHierarchy());
    EXPECT_EQ(CountRecords(RecordEventType::enemy_destroy), 1);
    EXPECT_FALSE(spirit->gameObject().activeInHierarchy());
    // Bursting a wisp leaves a fog. Lighting a pylon, in the next test, dissolves the spirit
    // without one.
    EXPECT_EQ(Count(PrefabPath::damageFog), 1);
}

TEST_F(SpiritTest, ASpiritLightsAnotherPylonButNotItsOwn) {
    PylonHealthController* own = Pylon(kAway, 2);
    WhiteElfSpiritController* spirit = Spirit(kAway, 100, &own->gameObject());
    // Holds the spirit on its own pylon, so the contact lasts through both frames and still
    // changes nothing.
    spirit->mover()->_can_move = false;
    Frames(2);
    EXPECT_TRUE(spirit->gameObject().activeInHierarchy()) << "its own pylon";
    EXPECT_EQ(own->health, 2);
    PylonHealthController* other = Pylon(kAway + glm::vec3(0, 300, 0), 1);
    // Sets the spirit down 8 units from the other pylon and only then lets it move, which keeps
    // the flight short and away from its own pylon.
    spirit->transform().SetPosition(other->transform().position() + glm::vec3(8, 0, 0));
    spirit->mover()->_can_move = true;
    spirit->mover()->target.Reset();
    spirit->mover()->SetTarget(&other->gameObject());
    Seconds(1);
    EXPECT_FALSE(spirit->gameObject().activeInHierarchy());
    // Light goes from 1 to 2 and no further, although the spirit flew on into the pylon.
    EXPECT_EQ(other->health, 2) << "one light, once";
    EXPECT_EQ(Count(PrefabPath::damageFog), 0);
}

TEST_F(SpiritTest, ADimPylonDrawsASpiritForFiveSeconds) {
    WhiteElfSpiritController* spirit = Spirit(kAway, 100);
    // Kept still, the spirit cannot reach the pylon 100 units away and light it, so only the
    // passing of time can end the attraction.
    spirit->mover()->_can_move = false;
    PylonHealthController* dim = Pylon(kAway + glm::vec3(100, 0, 0), 2);
    Frames(1);
    EXPECT_EQ(spirit->mover()->GetTarget(), &dim->gameObject());
    Seconds(5.1);
    EXPECT_EQ(spirit->mover()->GetTarget(), bird) << "back to the bird";
}

class GuardTest : public SpiritTest {
protected:
    GuardTest() { Marker(PrefabPath::collectWave4Gem); }
    // A ring composition at height 60 with gems at the given offsets, and its guard at height 0.
    GuardElfController* Guard(const std::vector<glm::vec3>& gems, glm::vec3 at = {0, 300, 0}) {
        ring = engine.CreateObject("Ring", &holder->transform())->AddComponent<CompCoinController>();
        ring->CleanSelf();
        ring->transform().SetPosition(at + glm::vec3(0, 0, 60));
        // Gems enter coins in the order given, and tests rely on that when they compare a target
        // with coins[0] or coins[1].
        for (const glm::vec3& g : gems) {
            GameObject* gem = engine.CreateObject("Gem", &ring->transform());
            gem->SetTag(std::string(TagConstant::Crystal));
            gem->transform().SetPosition(at + g + glm::vec3(0, 0, 60));
            ring->coins.emplace_back(gem);
        }
        GameObject* o = ObjectPool::Instance().GetObj(&ring->transform(), at, PrefabPath::guardElf);
        o->GetComponent<OwnerHolder>()->SetOwner(&ring->gameObject());
        auto* guard = o->GetComponent<GuardElfController>();
        guard->Init();
        return guard;
    }
    // One frame lets the contact happen, and one more after the removal lets it end, so that a
    // second call counts as a new touch.
    void TouchByBird(GuardElfController* g) {
        GameObject* touch = Touch(TagConstant::PlayerGoodTouch, g->transform().position());
        Frames(1);
        Destroy(touch);
        Frames(1);
    }
    CompCoinController* ring = nullptr;
};

TEST_F(GuardTest, AGuardWithNoGemWithin500HeadsNorthAtOnce) {
    // The single gem lies 600 units off, beyond the limit of 500. The second guard's gem at 400 is
    // within it, and that guard stands far to the north, clear of the first.
    GuardElfController* guard = Guard({{600, 0, 0}});
    EXPECT_TRUE(guard->away());
    EXPECT_EQ(guard->target(), GameUtil::GetFarAway());
    GuardElfController* watching = Guard({{400, 0, 0}}, {0, 2000, 0});
    EXPECT_FALSE(watching->away());
    EXPECT_NE(watching->target(), nullptr);
}

TEST_F(GuardTest, TwoTouchesGatherOnceButScoreTwice) {
    GuardElfController* guard = Guard({{100, 0, 0}, {-100, 0, 0}}, {0, 20, 0});
    // With no speed the guard stays put, so its own movement cannot affect the result.
    guard->mover()->MaxSpeed = 0;
    TouchByBird(guard);
    Seconds(1.2);
    EXPECT_TRUE(guard->collectMode);
    TouchByBird(guard);
    // Gathering is recorded at the first touch only, while both touches score and spread a ring.
    EXPECT_EQ(CountRecords(RecordEventType::GemGuard), 1);
    EXPECT_EQ(CountScores(ScoreEventType::catch_it), 2);
    EXPECT_EQ(Count(PrefabPath::collectWave4Gem), 2) << "a gem ring at each touch";
}

TEST_F(GuardTest, AGuardClimbsToTheGemsInFiveSecondsThenPauses) {
    GuardElfController* guard = Guard({{100, 0, 0}}, {0, 20, 0});
    guard->mover()->MaxSpeed = 0;
    TouchByBird(guard);
    Seconds(1);
    ASSERT_TRUE(guard->collectMode);
    const float from = guard->startHeight;
    Seconds(2.5);
    // The climb is even over 5 s: from a start at height 0, half of it would be height 30 after
    // 2.5 s.
    EXPECT_NEAR(guard->transform().position().z, from + (60 - from) * 0.5f, 1.5f) << "halfway at 2.5 s";
    EXPECT_FALSE(guard->heightReached);
    // Together with the 2.5 s above this makes 5.1 s, just past the end of the climb.
    Seconds(2.6);
    EXPECT_TRUE(guard->heightReached);
    EXPECT_FLOAT_EQ(guard->transform().position().z, 60);
    EXPECT_FALSE(guard->mover()->_can_move) << "a 1-s pause on arrival";
    Seconds(1.1);
    EXPECT_TRUE(guard->mover()->_can_move);
}

TEST_F(GuardTest, AGuardThatDoesNotCloseInPausesAndReAims) {
    GuardElfController* guard = Guard({{150, 0, 0}}, {0, 20, 0});
    guard->mover()->MaxSpeed = 0;
    TouchByBird(guard);
    // Covers the second or so before gathering, the 5 s climb and the 1 s pause on arrival.
    Seconds(7);
    ASSERT_TRUE(guard->heightReached);
    ASSERT_TRUE(guard->mover()->_can_move) << "past its arrival pause";
    // It stands still: 5 s on the same gem without closing in makes it pause once more.
    int framesToPause = 0;
    // The limit of 200 frames ends the loop if the pause never comes, and the check below then
    // fails instead of the test hanging.
    while (guard->mover()->_can_move && framesToPause < 200) {
        Frames(1);
        ++framesToPause;
    }
    // At most 150 frames, and fewer are fine, because the guard's 5 s began before this loop did.
    EXPECT_LE(framesToPause, 5 * 30);
    // With a single gem, aiming again can only give the same one.
    EXPECT_EQ(guard->target(), ring->coins[0].Get());
    Seconds(1.1);
    EXPECT_TRUE(guard->mover()->_can_move) << "for 1 s";
}

TEST_F(GuardTest, AGatheringGuardTakesTheNearestGemsAndLeavesWhenNoneIsLeft) {
    GuardElfController* guard = Guard({{300, 0, 0}, {80, 0, 0}, {-200, 0, 0}}, {0, 20, 0});
    TouchByBird(guard);
    Seconds(1.1);
    // Makes the guard choose now instead of waiting for its own timing. Of the gems at 300, 80 and
    // 200 units, the second is nearest.
    guard->HoverOne();
    EXPECT_EQ(guard->target(), ring->coins[1].Get()) << "the nearest first";
    // Switched off gems count as gone even though the ring still lists them.
    for (const ObjectRef& gem : ring->coins) gem.Get()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(guard->away());
}

}  // namespace
}  // namespace qv::test
