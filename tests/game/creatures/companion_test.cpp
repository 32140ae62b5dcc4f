/*
 * Drives companion birds frame by frame: how the flock manager frees them or white spirits, how
 * they steer, snatch gems, answer wisps and keep up with the bird, and how three simpler movers
 * behave. Companions come from the shared flock manager and are then found by scanning the scene.
 * Steering gains are checked first as plain functions and then in flight. Timing goes through
 * Frames and Seconds, so an object must be placed before the frames that are meant to see it.
 * Tests that rest on chance draw many times and compare extremes or rates.
 */
#include <gtest/gtest.h>

#include "friends_fixture.hpp"
#include "game/creatures/follow_chain.hpp"
#include "game/creatures/small_bird_controller.hpp"
#include "game/creatures/small_movers.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv::test {
namespace {

class CompanionTest : public FriendsTest {
protected:
    // Registers a bare pooled object under the pop's path, so that Count can tell how many pops
    // were placed.
    CompanionTest() { Marker(SpawnPrefabPath::get(SpawnEnum::Pop)); }

    // Frees one companion, then returns the last active one met while walking the scene, or null
    // if there is none. With several alive, that need not be the one just freed, so the callers
    // here use it on an empty flock.
    SmallBirdController* Companion() {
        flock->SmallBird();
        SmallBirdController* last = nullptr;
        engine.ForEachObject([&](const GameObject& o) {
            if (auto* c = o.GetComponent<SmallBirdController>(); c && o.activeInHierarchy()) last = c;
        });
        return last;
    }
    // The bird flies north at the given speed, carried by hand.
    void FlyNorth(double seconds, float speed = 24) {
        // Adding 0.5 rounds to the nearest whole frame, so that a quotient just under a whole
        // number does not lose one. The bird is moved before the frame runs, so followers see its
        // new position in that same step.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) {
            bird->transform().SetPosition(bird->transform().position() + glm::vec3(0, speed * float(kFrame), 0));
            Frames(1);
        }
    }
};

TEST_F(CompanionTest, TheFlockHoldsElevenAndThenFreesSpiritsInstead) {
    flock->GenerateOne();
    flock->GenerateOne();
    EXPECT_EQ(flock->Count(), 2);
    flock->GenerateOne();
    EXPECT_EQ(flock->Count(), 3) << "two companions still take a third";
    EXPECT_EQ(Live(PrefabPath::whiteElf), 0);
    // Three are already there, so ten more calls ask for thirteen and the last two must be
    // refused. The find_company count below shows that a refused call leaves no record either.
    for (int i = 0; i < 10; ++i) flock->SmallBird();
    EXPECT_EQ(flock->Count(), SmallBirdGenManager::maxCompanions);
    EXPECT_EQ(Companions(), SmallBirdGenManager::maxCompanions);
    EXPECT_EQ(CountRecords(RecordEventType::find_company), SmallBirdGenManager::maxCompanions);
    for (int kind : flock->small_bird_type_list) {
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 5) << "kind 0 belongs to Flow";
    }
    flock->GenerateOne();
    EXPECT_EQ(flock->Count(), SmallBirdGenManager::maxCompanions);
    EXPECT_EQ(Live(PrefabPath::whiteElf), 1) << "the first of the group at once";
    Seconds(3.6);
    EXPECT_EQ(Live(PrefabPath::whiteElf), 3) << "level 0: a group of three, 0.5 s apart";
}

TEST_F(CompanionTest, SpiritGroupsGrowWithTheLevelAndAreFiveInFlow) {
    struct Case {
        int level;
        GameState state;
        int least, most;
    };
    // The last two cases share level 40 and differ in state alone: Playing spreads from 5 to 7,
    // while Zen stays at 5.
    for (const Case c : {Case{4, GameState::Playing, 3, 3}, Case{12, GameState::Playing, 5, 6},
                         Case{40, GameState::Playing, 5, 7}, Case{40, GameState::Zen, 5, 5}}) {
        CurrentPlayRecordManager::Instance()._addLevel = c.level;
        gameManager->SetGameState(c.state);
        std::set<int> sizes;
        // Two hundred draws make it nearly certain that both ends of the range turn up; the
        // ordered set then gives the smallest first and the largest last.
        for (int i = 0; i < 200; ++i) sizes.insert(SmallBirdGenManager::GetCnt());
        EXPECT_EQ(*sizes.begin(), c.least) << c.level;
        EXPECT_EQ(*sizes.rbegin(), c.most) << c.level;
    }
}

TEST_F(CompanionTest, SingleSpiritsGetRarerTheMoreWereMadeInThirtySeconds) {
    int firstOk = 0, secondOk = 0, secondTried = 0, most = 0;
    constexpr int kTrials = 600;
    for (int trial = 0; trial < kTrials; ++trial) {
        flock->Clear();
        int made = 0;
        for (int k = 0; k < 10; ++k) {
            const int before = flock->SingleSpiritsRecent();
            flock->GenOneWhiteWispFromPlayer(20);
            // Success is read from the register growing, since a call may make nothing.
            const bool ok = flock->SingleSpiritsRecent() > before;
            made += ok;
            if (k == 0) firstOk += ok;
            // made already includes this try, so made - ok is the count before it. The second try
            // is counted just when the first one succeeded, which makes secondOk / secondTried the
            // chance with exactly one spirit registered.
            if (k == 1 && made - ok == 1) {
                ++secondTried;
                secondOk += ok;
            }
        }
        most = std::max(most, made);
        // The rates checked below fall from 0.9 to 0.8 after one spirit. Carried on by a tenth per
        // spirit, the chance reaches zero at nine, so ten tries never make ten.
        EXPECT_LE(made, 9);
        // The spirits are gathered first and recycled afterwards, because recycling may change the
        // child list that is being walked. Returning them keeps them from piling up over 600
        // trials.
        std::vector<GameObject*> spirits;
        for (Transform* t : holder->transform().children()) {
            if (t->gameObject().name() == PrefabPath::whiteElf && t->gameObject().activeSelf()) spirits.push_back(&t->gameObject());
        }
        for (GameObject* spirit : spirits) ObjectPool::Instance().RecycleCleanStatusAsGoRoot(spirit);
    }
    EXPECT_NEAR(double(firstOk) / kTrials, 0.9, 0.04);
    EXPECT_NEAR(double(secondOk) / secondTried, 0.8, 0.05) << "one made: 80 %";
    EXPECT_GE(most, 5);
    // Each weighs for 30 s only; a cleared register forgets them at once, and the stale returns
    // of the old ones take nothing off the new count.
    flock->Clear();
    flock->GenOneWhiteWispFromPlayer(20);
    // This is 0 or 1, as even the first try can fail; hence the upper bound alone at the end.
    const int after = flock->SingleSpiritsRecent();
    Seconds(30.5);
    EXPECT_EQ(flock->SingleSpiritsRecent(), 0);
    EXPECT_LE(after, 1);
}

TEST_F(CompanionTest, CompanionsHardlyTurnNearTheBird) {
    SmallBirdController* c = Companion();
    // The gain grows with the square of the distance up to 50 units: 0.01 + 2.49 * (d / 50)^2. At
    // 20 units, (20 / 50)^2 = 0.16 gives about 0.41; from 50 on it stays at 2.5.
    EXPECT_NEAR(c->TurnGainNearBird(20), 0.01f + 2.49f * 0.16f, 1e-4);
    EXPECT_NEAR(c->TurnGainNearBird(0), 0.01f, 1e-6);
    EXPECT_FLOAT_EQ(c->TurnGainNearBird(50), 2.5f);
    EXPECT_FLOAT_EQ(c->TurnGainNearBird(300), 2.5f);
}

TEST_F(CompanionTest, ASnatchTurnsEverHarderForThreeSecondsThenVeersOffAndRepeats) {
    SmallBirdController* c = Companion();
    // The gain climbs in a straight line, 2.5 * (1 + 3t): 2.5 at the start, 13.75 after 1.5 s and
    // 25 after 3 s. Past that it is -1, which turns the companion away from the gem.
    EXPECT_FLOAT_EQ(c->SnatchGain(0), 2.5f);
    EXPECT_FLOAT_EQ(c->SnatchGain(1.5), 2.5f * 5.5f);
    EXPECT_FLOAT_EQ(c->SnatchGain(3), 25);
    EXPECT_FLOAT_EQ(c->SnatchGain(3.5), -1);
    // In flight: a gem 100 units off, which it cannot reach while the gem is carried away.
    GameObject* gem = Touch(TagConstant::Crystal, c->transform().position() + glm::vec3(100, 0, 0));
    c->SetExactTarget4Collect(gem);
    std::vector<float> gains;
    for (int i = 0; i < 150; ++i) {
        // Moving the gem along before every frame holds it 100 units off, so it is neither reached
        // nor beyond the 200 at which it is given up.
        gem->transform().SetPosition(c->transform().position() + glm::vec3(100, 0, 0));
        Frames(1);
        // One sample every 15 frames is one every half second, so gains[i] is taken (i + 1) / 2
        // seconds in: gains[3] at 2 s, gains[6] at 3.5 s and gains[8] at 4.5 s.
        if (i % 15 == 14) gains.push_back(c->zRotateSpeed);
    }
    ASSERT_EQ(gains.size(), 10u);
    EXPECT_LT(gains[0], gains[3]) << "harder and harder";
    EXPECT_FLOAT_EQ(gains[6], -1) << "3.5 s in it veers away";
    EXPECT_LT(gains[8], 10) << "the cycle started over";
    EXPECT_EQ(c->ExactTarget.Get(), gem);
    gem->transform().SetPosition(c->transform().position() + glm::vec3(250, 0, 0));
    Frames(20);
    EXPECT_EQ(c->ExactTarget.Get(), nullptr) << "a gem more than 200 away is given up";
}

TEST_F(CompanionTest, AWispTouchPopsOnceInTwentySeconds) {
    SmallBirdController* c = Companion();
    c->GetComponent<Rigidbody>()->velocity = glm::vec3(0);
    // The touch point is read anew on each call because the companion may have moved since.
    // Destroying the wisp and running another frame ends the contact, so the next call makes a
    // fresh one.
    auto touchOnce = [&] {
        const glm::vec3 at = c->transform().Find("Touch")->position();
        GameObject* wisp = Touch(TagConstant::Ghost, at);
        Frames(1);
        Destroy(wisp);
        Frames(1);
    };
    const std::string_view pop = SpawnPrefabPath::get(SpawnEnum::Pop);
    touchOnce();
    EXPECT_EQ(Count(pop), 1);
    Seconds(5);
    touchOnce();
    EXPECT_EQ(Count(pop), 1) << "5 s later: still cooling down";
    // With the 5 s before, this puts the third touch about 21 s after the first pop, just past the
    // cooldown.
    Seconds(16);
    touchOnce();
    EXPECT_EQ(Count(pop), 2);
}

TEST_F(CompanionTest, ACompanionJoinsAndStaysWithTheFlyingBird) {
    SmallBirdController* c = Companion();
    const float start = glm::distance(c->transform().position(), bird->transform().position());
    EXPECT_NEAR(start, 150, 1) << "it comes from behind the bird";
    FollowChain* anchor = c->followChain_start.Get();
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(c->FlowTarget.Get(), nullptr);
    EXPECT_NE(c->FlowTarget.Get(), anchor) << "a chain of three points";
    // The base speed of 48 is raised by 1.2 twice, giving 69.12, well above the 24 at which
    // FlyNorth carries the bird; that margin lets the companion close the 150 units.
    EXPECT_FLOAT_EQ(c->FlowTarget->maxSpeed, 48 * 1.2f * 1.2f);
    // These 20 s are for catching up and are not measured; the minute after them is.
    FlyNorth(20);
    float worst = 0;
    for (int s = 0; s < 60; ++s) {
        FlyNorth(1);
        worst = std::max(worst, glm::distance(c->transform().position(), bird->transform().position()));
    }
    EXPECT_LT(worst, 60) << "once caught up it keeps with the bird";
    // Both energy fields are added, so the check holds whichever of them the gain has reached.
    EXPECT_GT(enegy->dotEnegy + enegy->m_enegy, 0) << "and feeds it energy";
}

// The loading screen builds companions ahead of play, far from where the bird will be; one freed
// much later and farther north must still fly with the bird, its whole chain with it.
TEST_F(CompanionTest, ACompanionBuiltAheadOfPlayFliesWithTheBirdOnItsWholeChain) {
    // Kind 0 is left out because SmallBird draws from kinds 1 to 5, as the first test checks.
    for (std::string_view kind : {PrefabPath::smallBird1, PrefabPath::smallBird2, PrefabPath::smallBird3,
                                  PrefabPath::smallBird4, PrefabPath::smallBird5}) {
        ObjectPool::Instance().Prewarm(kind, 1);
    }
    Frames(1);
    EXPECT_EQ(Companions(), 0);
    EXPECT_EQ(Live(PrefabPath::followChain), 0) << "a stored companion leaves none of its chain flying";

    // 120 s at 25 units per second carries the bird 3000 units north of where the stored
    // companions were built.
    FlyNorth(120, 25);
    SmallBirdController* c = Companion();
    // A peak of one instance of this kind means the stored object was handed out; building a
    // second would have raised it to two.
    ASSERT_EQ(ObjectPool::Instance().PeakInstanceCounts().at(std::string(c->gameObject().name())), 1u)
        << "the companion freed is one built ahead";
    FlyNorth(20);
    float worst = 0;
    for (int s = 0; s < 30; ++s) {
        FlyNorth(1);
        // Every point of the chain is measured as well as the companion, since a point left behind
        // at the old place would otherwise go unnoticed.
        for (FollowChain* p = c->followChain_start.Get(); p; p = p->next.Get()) {
            worst = std::max(worst, glm::distance(p->transform().position(), bird->transform().position()));
        }
        worst = std::max(worst, glm::distance(c->transform().position(), bird->transform().position()));
    }
    EXPECT_LT(worst, 60);
    EXPECT_EQ(Live(PrefabPath::followChain), 3);
}

TEST_F(CompanionTest, TheOtherMoversKeepPaceHopAndChase) {
    GameObject* o = engine.CreateObject("Mover");
    auto* pace = o->AddComponent<SmallBirdMoveController>();
    pace->MaxSpeed = 60;
    // Close by it matches the bird's 24, at middle range it adds 10, and far off it goes at
    // MaxSpeed. The check after the loop has 55 + 10 = 65 cut to 60.
    for (const auto& [d, speed] : {std::pair{5.0f, 24.0f}, std::pair{20.0f, 34.0f}, std::pair{40.0f, 60.0f}}) {
        EXPECT_FLOAT_EQ(pace->FlowSpeed(d, 24), speed) << d;
    }
    EXPECT_FLOAT_EQ(pace->FlowSpeed(20, 55), 60) << "never above its top speed";

    GameObject* hopper = engine.CreateObject("Hopper");
    hopper->transform().SetPosition({300, 0, 7});
    hopper->AddComponent<RandomMove>();
    Seconds(15);
    const glm::vec3 at = hopper->transform().position();
    // The hop is measured in the plane alone; height is checked separately and must stay at the
    // starting 7.
    EXPECT_LE(glm::length(glm::vec2(at) - glm::vec2(bird->transform().position())), RandomMove::hop + 1e-3f);
    EXPECT_FLOAT_EQ(at.z, 7) << "at its own height";

    GameObject* chaser = engine.CreateObject("Chaser");
    chaser->transform().SetPosition({0, -100, 0});
    chaser->AddComponent<Rigidbody>()->drag = 1;
    chaser->AddComponent<ChaseMove>()->SetTarget(bird);
    const float before = glm::distance(chaser->transform().position(), bird->transform().position());
    Seconds(3);
    EXPECT_LT(glm::distance(chaser->transform().position(), bird->transform().position()), before);
}

}  // namespace
}  // namespace qv::test
