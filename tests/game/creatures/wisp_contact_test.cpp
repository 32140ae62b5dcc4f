/*
 * Brings wisps into contact with each other, the bird, tagged triggers, waves and pylons, and
 * checks who bursts, what is dropped and what is scored. Most wisps are placed far from the bird:
 * there they do not sense it, their life does not run down, and their deaths do not score as near
 * kills. Tests about scores or the chase put them beside the bird instead. Some deaths are called
 * directly on the explosion part when the way of dying does not matter, and drop chances are
 * measured over a thousand of them.
 */
#include <gtest/gtest.h>

#include "danger_fixture.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/wave_ratio.hpp"

namespace qv::test {
namespace {

// Far from the bird: no wisp senses it and no death there is near it.
constexpr glm::vec3 kAway{400, 400, 0};

// Gives a wave a ratio that stays put, where a spreading wave's would change, so the expected loss
// or gain can be an exact number.
class FixedWave : public Component, public IWaveRatio {
public:
    float ratio = 0.5f;
    float GetRatio() const override { return ratio; }
};

class WispContactTest : public DangerTest {
protected:
    GameObject* TriggerAt(std::string_view tag, glm::vec3 pos, float radius = 1) {
        GameObject* o = engine.CreateObject(std::string(tag));
        o->SetTag(std::string(tag));
        o->transform().SetPosition(pos);
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = radius;
        return o;
    }
    // A bare pylon of a fixed light: its trigger, its light and its contacts.
    GameObject* PylonAt(glm::vec3 pos, int light) {
        engine.BeginBuild();
        GameObject* o = TriggerAt("Pylon", pos, 1);
        auto* health = o->AddComponent<PylonHealthController>();
        // With config on, the pylon takes the light given here instead of drawing one. The fields
        // are filled in before EndBuild closes the build.
        health->config = true;
        health->config_health = light;
        health->config_WhiteElfCnt = 0;
        o->AddComponent<PylonController>();
        engine.EndBuild();
        return o;
    }
    float Life(GhostSpriteController* w) const { return w->GetCountDownLiftCycle()->leftLifeTime; }
    // A drop is either a gem or a boost at random, so tests about whether something dropped count
    // both.
    int Drops() const { return Count(PrefabPath::coin) + Count(PrefabPath::boost); }
};

TEST_F(WispContactTest, EqualStrengthsBothBurstAndBothDrop) {
    GhostSpriteController* a = Wisp(kAway, 2);
    // Only 1.5 units apart, so the two bodies touch at once.
    GhostSpriteController* b = Wisp(kAway + glm::vec3(1.5f, 0, 0), 2);
    Frames(2);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(CountRecords(RecordEventType::enemy_destroy), 2);
    EXPECT_EQ(Drops(), 2) << "a drop chance of 100 drops every time";
    EXPECT_EQ(Count(PrefabPath::ghostExplosion), 2);
    EXPECT_EQ(Count(PrefabPath::waveRedElf), 2) << "each burst spreads a red ring";
}

TEST_F(WispContactTest, TheStrongestSurvivesAndFeedsOnTheWeakersLife) {
    GhostSpriteController* strong = Wisp(kAway, 3);
    GhostSpriteController* weak = Wisp(kAway + glm::vec3(1.5f, 0, 0), 1);
    // One second is less than the least gain of 3, so the survivor must get 3. Its own life of 20
    // is not running here, which makes the total 23.
    weak->GetCountDownLiftCycle()->leftLifeTime = 1;
    Frames(2);
    EXPECT_TRUE(strong->gameObject().activeSelf());
    EXPECT_FALSE(weak->gameObject().activeSelf());
    EXPECT_NEAR(Life(strong), 20 + 3, 0.01) << "at least 3 s, past the full lifetime";
    EXPECT_EQ(CountRecords(RecordEventType::enemy_destroy), 1);
}

TEST_F(WispContactTest, AWispBurstsAtTheEndOfItsLifeAtEveryUse) {
    for (int use = 0; use < 2; ++use) {
        GhostSpriteController* wisp = Wisp(kAway);
        // Started by hand, because a wisp this far from the bird never starts its own countdown.
        // The life is then cut to half a second, and 20 frames, about 0.67 s, outlast it.
        wisp->GetCountDownLiftCycle()->StartCountDown();
        wisp->GetCountDownLiftCycle()->leftLifeTime = 0.5f;
        Frames(20);
        EXPECT_FALSE(wisp->gameObject().activeSelf()) << "use " << use;
        // The second use may get the same pooled wisp back, and it has to burst again and add one
        // more record.
        EXPECT_EQ(CountRecords(RecordEventType::enemy_destroy), use + 1);
    }
}

TEST_F(WispContactTest, AStrengthThreeWispLeavesASwampWhereItDies) {
    GhostSpriteController* wisp = Wisp(kAway, 3);
    wisp->explosion()->ExplosionDie();
    EXPECT_EQ(Count(PrefabPath::swamp), 1);
    Wisp(kAway, 2)->explosion()->ExplosionDie();
    // Still 1: the wisp of strength 2 added no swamp to the one left by strength 3.
    EXPECT_EQ(Count(PrefabPath::swamp), 1);
}

TEST_F(WispContactTest, HittingTheBirdHurtsByStrengthVanishesWithoutDropAndIsANearKill) {
    GhostSpriteController* wisp = Wisp(bird->transform().position() + glm::vec3(0, 1.5f, 0), 2);
    Frames(2);
    // Strength 2 takes two from a health of 3.
    EXPECT_EQ(health->GetHealth(), 1);
    EXPECT_FALSE(wisp->gameObject().activeSelf());
    EXPECT_EQ(Drops(), 0);
    EXPECT_EQ(CountRecords(RecordEventType::enemy_destroy), 0) << "a silent end is no kill";
    EXPECT_EQ(CountScores(ScoreEventType::near_destory), 1);
}

TEST_F(WispContactTest, ADeathFarFromTheBirdIsNoNearKill) {
    Wisp(glm::vec3(99, 0, 300))->explosion()->Die();  // height does not count
    EXPECT_EQ(CountScores(ScoreEventType::near_destory), 0) << "scores count only near the bird";
    // The death is not booked under the invalid kind either, so it leaves no trace in the scores.
    EXPECT_EQ(CountScores(ScoreEventType::not_validate), 0);
}

TEST_F(WispContactTest, DropChancesWithAndWithoutTheCrystalBall) {
    auto dropsOf = [&](int explosions) {
        // Counts from the current total, because drops of earlier rounds are still lying there.
        const int before = Drops();
        for (int i = 0; i < explosions; ++i) {
            GhostSpriteController* wisp = Wisp(kAway);
            wisp->explosion()->rate2DropP = 40;
            wisp->explosion()->ExplosionDie();
        }
        return double(Drops() - before) / explosions;
    };
    // With a chance of 40 in a hundred, a thousand bursts should drop about 400 times, and 350 to
    // 450 are accepted.
    EXPECT_NEAR(dropsOf(1000), 0.4, 0.05);
    bool ball = true;
    GhostExplosionController::highGemRateActive = [&] { return ball; };
    EXPECT_NEAR(dropsOf(1000), 0.9, 0.03) << "40 becomes 90 while the ball is active";
    // Taken over both rounds together, about 1300 drops, of which some 65 should be boosts. More
    // drops make the small share steadier.
    const int boosts = Count(PrefabPath::boost), gems = Count(PrefabPath::coin);
    EXPECT_GT(boosts, 0);
    EXPECT_NEAR(double(boosts) / (boosts + gems), 0.05, 0.025) << "one drop in twenty is a boost";
}

TEST_F(WispContactTest, WavesPopsAndSpiritsActThroughTheBodyTrigger) {
    struct Case {
        std::string_view tag;
        bool dies;
        float lifeLost;
        int pops;
    };
    // A pop kills and scores, a white wisp or a bad touch kills without that score, a hurt wave
    // costs one second of life, and a cloud does nothing.
    for (const Case c : {Case{"Pop", true, 0, 1}, Case{"WhiteWisp", true, 0, 0}, Case{"HurtWave", false, 1, 0},
                         Case{"PylonBadTouch", true, 0, 0}, Case{"Cloud", false, 0, 0}}) {
        const int popsBefore = CountScores(ScoreEventType::pop_destroy);
        // Near enough to the bird for a pop to score, which the far position of the other tests
        // would prevent.
        GhostSpriteController* wisp = Wisp(bird->transform().position() + glm::vec3(0, 40, 0));
        wisp->mover()->GetComponent<SphereCollider>()->SetEnabled(false);  // it must not sense the bird
        GameObject* other = TriggerAt(c.tag, wisp->transform().position());
        const float before = Life(wisp);
        Frames(1);
        EXPECT_EQ(!wisp->gameObject().activeSelf(), c.dies) << c.tag;
        // Life is compared only for survivors, since a burst wisp has gone back to the pool.
        if (!c.dies) {
            EXPECT_NEAR(before - Life(wisp), c.lifeLost, 1e-4) << c.tag;
        }
        EXPECT_EQ(CountScores(ScoreEventType::pop_destroy) - popsBefore, c.pops) << c.tag;
        Destroy(other);
        // Returns a survivor to the pool, so that the next case starts with a single wisp.
        if (wisp->gameObject().activeSelf()) wisp->CleanRecycle();
        Frames(1);
    }
}

TEST_F(WispContactTest, APylonWaveAtHalfItsSizeTakesHalfASecond) {
    GhostSpriteController* wisp = Wisp(kAway);
    GameObject* wave = TriggerAt("PylonWave", kAway, 3);
    wave->AddComponent<FixedWave>()->ratio = 0.5f;
    Frames(1);
    // The loss equals the ratio: 20 less 0.5 leaves 19.5.
    EXPECT_NEAR(Life(wisp), 19.5f, 1e-4) << "the wisp has not sensed the bird, so its life was not running";

    GameObject* birdWave = TriggerAt("PylonWave", bird->transform().position(), 3);
    birdWave->AddComponent<FixedWave>()->ratio = 0.5f;
    // Empties the bird's energy first, so that what is read after the frame is the gain alone: 0.5
    // times 0.5 is 0.25.
    enegy->m_enegy = 0;
    enegy->dotEnegy = 0;
    Frames(1);
    EXPECT_NEAR(enegy->dotEnegy, 0.25f, 1e-4) << "the bird gains half the ratio";
}

// A wisp heading to a lit pylon bursts once it stops closing in within 30 units, spreading its red
// ring; a pylon that is lit out does not draw it.
TEST_F(WispContactTest, APylonDrawsAWispThatBurstsBesideIt) {
    // Moves the bird out of the way, so that it neither draws the wisp nor is hit by it.
    bird->transform().SetPosition({0, -2000, 0});
    const glm::vec3 pylonAt{400, 0, 0};
    GameObject* pylon = PylonAt(pylonAt, 1);
    GhostSpriteController* wisp = Wisp(pylonAt + glm::vec3(20, -60, 0));
    AttractMove* mover = wisp->mover();
    mover->SetTarget(pylon);
    // The quaternion lists w first, so this is no rotation at all. With FixedRotate set, the wisp
    // keeps this heading and passes the pylon at 20 units, inside the 30 at which it can burst,
    // instead of turning into it.
    wisp->transform().SetRotation(glm::quat(1, 0, 0, 0));  // heading north, passing 20 units east
    mover->FixedRotate = true;
    // Stops as soon as the wisp bursts, so its position is still that of the burst, and gives up
    // after 120 frames, or 4 s.
    for (int i = 0; i < 120 && wisp->gameObject().activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(wisp->gameObject().activeSelf());
    // Passing on a straight line north, the wisp is nearest when its y equals the pylon's, and
    // from there on the distance grows.
    EXPECT_GT(wisp->transform().position().y, pylonAt.y) << "it burst once past its nearest point";
    EXPECT_EQ(CountRecords(RecordEventType::enemy_destroy), 1);
    EXPECT_EQ(Count(PrefabPath::waveRedElf), 1);

    PylonAt(pylonAt + glm::vec3(0, 500, 0), 0);
    GhostSpriteController* second = Wisp(pylonAt + glm::vec3(40, 500, 0));
    // Gives the wisp a target beforehand, so that being drawn by the unlit pylon 40 units away
    // would show as a change.
    second->mover()->SetTarget(bird);
    Frames(3);
    EXPECT_EQ(second->mover()->GetTarget(), bird) << "a lit-out pylon draws no wisp";
}

TEST_F(WispContactTest, SensingTheBirdStartsTheChaseAndTheLife) {
    GhostSpriteController* wisp = Wisp(bird->transform().position() + glm::vec3(0, 70, 0));
    // Read before a frame has run: the wisp is idle until the physics step lets it sense the bird
    // 70 units away.
    EXPECT_FALSE(wisp->mover()->active);
    Frames(2);
    EXPECT_EQ(wisp->mover()->GetTarget(), bird);
    EXPECT_TRUE(wisp->GetCountDownLiftCycle()->countingDown);
    EXPECT_EQ(Count(PrefabPath::ghostAlertEffect), 1);
    EXPECT_EQ(wisp->transform().parent(), &holder->transform());
    Frames(90);
    // The chase can end in a close pass or in a hit, depending on how the wisp flies, so either a
    // close score or lost health is accepted as proof.
    EXPECT_GT(CountScores(ScoreEventType::close) + (health->GetHealth() < 3 ? 1 : 0), 0) << "it came for the bird";
}

}  // namespace
}  // namespace qv::test
