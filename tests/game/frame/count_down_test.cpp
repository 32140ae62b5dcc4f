/*
 * Checks the countdown components, from the plain timer to those that drive a scale, a trail, a
 * glow or a text's alpha. Lifetimes run by ticking frames of a thirtieth of a second, while the
 * visual curves are tested by passing a life ratio straight to UpdateShowWithLeftRate. Pooled
 * objects go through GetObj and must end up stored in their pool again, whereas the interface text
 * is destroyed for good.
 */
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/count_down_effects.hpp"
#include "game/frame/count_down_lift_cycle.hpp"
#include "pool_fixture.hpp"

namespace qv::test {
namespace {

// Sets the short lifetime in the constructor, so it is in place before the component first reads
// it. The member needs this-> because it belongs to a base that depends on the template parameter.
template <class C>
struct Timed : C {
    Timed() { this->totalLifeTime = 0.5f; }
};

using CountDownTest = PoolFixture;

TEST_F(CountDownTest, RecycleCountDownReturnsItsObjectOnceItsTimeIsSpent) {
    RegisterTemplate<Timed<CountDownLiftCycleRecycle>>("Fog");
    GameObject* fog = pool->GetObj("Fog", {});
    Frames(14);  // 0.47 s
    EXPECT_TRUE(fog->activeSelf());
    // Sixteen frames in all come to 0.53 s, just past the lifetime.
    Frames(2);
    EXPECT_FALSE(fog->activeSelf());
    EXPECT_TRUE(pool->FindPool("Fog")->Stores(*fog));

    // Taken again it starts from its whole lifetime.
    ASSERT_EQ(pool->GetObj("Fog", {}), fog);
    auto* countDown = fog->GetComponent<CountDownLiftCycleRecycle>();
    EXPECT_FLOAT_EQ(countDown->leftLifeTime, 0.5f);
    EXPECT_TRUE(countDown->countingDown);
}

TEST_F(CountDownTest, SpentTimeCallsDieEveryFrameUntilTheCountStops) {
    GameObject* o = engine.CreateObject("timed");
    auto* countDown = o->AddComponent<Timed<CountDownLiftCycle>>();
    int deaths = 0;
    countDown->_TimeEndDo = [&] { ++deaths; };
    EXPECT_FALSE(countDown->countingDown) << "the base waits for its owner";
    Frames(20);
    EXPECT_EQ(deaths, 0);

    countDown->StartCountDown();
    // Sixteen frames last 0.53 s, so only the last one falls past the 0.5 s lifetime. Nothing
    // stops the count at zero, so three more frames bring three more calls, until CleanSelf ends
    // it.
    Frames(16);
    EXPECT_EQ(deaths, 1);
    Frames(3);
    EXPECT_EQ(deaths, 4);
    countDown->CleanSelf();
    Frames(3);
    EXPECT_EQ(deaths, 4);
}

TEST_F(CountDownTest, AddedTimeNeverExceedsTheLifetimeAndTheRatioNeverGoesBelowZero) {
    GameObject* o = engine.CreateObject("timed");
    auto* countDown = o->AddComponent<Timed<CountDownLiftCycle>>();
    countDown->leftLifeTime = 0.2f;
    countDown->AddLeftLifeTime(0.2f);
    EXPECT_FLOAT_EQ(countDown->leftLifeTime, 0.4f);
    // 0.4 plus 10 is cut to the total of 0.5, which makes the ratio exactly 1.
    countDown->AddLeftLifeTime(10);
    EXPECT_FLOAT_EQ(countDown->leftLifeTime, 0.5f);
    EXPECT_FLOAT_EQ(countDown->LeftRatio(), 1.0f);

    countDown->leftLifeTime = -0.1f;
    EXPECT_EQ(countDown->LeftRatio(), 0.0f);
    countDown->totalLifeTime = 0;
    countDown->leftLifeTime = 0;
    EXPECT_EQ(countDown->LeftRatio(), 0.0f) << "a zero lifetime is spent, not a division by zero";
}

TEST_F(CountDownTest, SwampBloomsInThenShrinksWithItsLife) {
    GameObject* o = engine.CreateObject("swamp");
    auto* swamp = o->AddComponent<SwampCountDown>();
    // The scale grows from 0 to 1 over the first 2% of life, so 0.99 left gives 0.01 / 0.02 = 0.5.
    // After that it is the share left divided by 0.98, so 0.49 gives 0.5 again. A negative share
    // stays at 0.
    const struct {
        float left;
        float scale;
    } cases[] = {{1.0f, 0.0f}, {0.99f, 0.5f}, {0.98f, 1.0f}, {0.49f, 0.5f}, {0.0f, 0.0f}, {-0.2f, 0.0f}};
    for (const auto& c : cases) {
        swamp->UpdateShowWithLeftRate(c.left);
        EXPECT_NEAR(o->transform().localScale().x, c.scale, 1e-4) << "left " << c.left;
        EXPECT_EQ(o->transform().localScale().x, o->transform().localScale().z);
    }
}

TEST_F(CountDownTest, EnergyPartTimeDoesNotRunAndDieHandsItBack) {
    RegisterTemplate<Timed<EnegyPartCountDown>>("Part");
    GameObject* part = pool->GetObj("Part", {});
    auto* countDown = part->GetComponent<EnegyPartCountDown>();
    // Two seconds are four lifetimes, yet the time left must not move even though countingDown is
    // true; only the direct call to Die ends this part.
    Frames(60);
    EXPECT_TRUE(countDown->countingDown);
    EXPECT_FLOAT_EQ(countDown->leftLifeTime, 0.5f);
    EXPECT_TRUE(part->activeSelf());
    countDown->Die();
    EXPECT_TRUE(pool->FindPool("Part")->Stores(*part));
}

TEST_F(CountDownTest, FlowTailStartsPartSpentAndFadesItsTrailAtBothEnds) {
    GameObject* tail = engine.CreateObject("tail");
    GameObject* ribbon = engine.CreateObject("ribbon", &tail->transform());
    auto* trail = ribbon->AddComponent<TrailRenderer>();
    trail->startColor.a = 0.9f;
    auto* countDown = tail->AddComponent<FlowCountDown>();
    countDown->totalLifeTime = 90;
    // The starting time varies between a third of the total and all of it, so the object is
    // switched on repeatedly to try the range more than once.
    for (int i = 0; i < 20; ++i) {
        tail->SetActive(false);
        tail->SetActive(true);
        ASSERT_GE(countDown->leftLifeTime, 30.0f);
        ASSERT_LE(countDown->leftLifeTime, 90.0f);
    }
    EXPECT_EQ(trail->startColor.a, 0.9f) << "the middle of its life leaves the trail alone";

    // 0.8 and 0.2 each lie 0.2 from an end of life and give the same start alpha, 0.15. The end of
    // the trail has half of that, 0.075.
    const struct {
        float left, start;
    } cases[] = {{1.0f, 0.0f}, {0.8f, 0.15f}, {0.2f, 0.15f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        countDown->UpdateShowWithLeftRate(c.left);
        EXPECT_NEAR(trail->startColor.a, c.start, 1e-5) << c.left;
        EXPECT_NEAR(trail->endColor.a, c.start / 2, 1e-5) << c.left;
    }
}

TEST_F(CountDownTest, WispLifeRunsForTheTemplateTimeOnlyOnItsFirstUse) {
    GameObject* wisp = engine.CreateObject("wisp");
    auto* particles = wisp->AddComponent<ParticleSystem>();
    auto* life = wisp->AddComponent<GhostCountDown>();
    life->totalLifeTime = 8;
    wisp->SetActive(false);
    wisp->SetActive(true);
    // The first switch-on takes the 8 s set above as time left but raises the total to 20. The
    // glow is therefore 5 / 20 = 0.25 below, and the next switch-on starts from the full 20.
    EXPECT_EQ(life->leftLifeTime, 8.0f);
    EXPECT_EQ(life->totalLifeTime, 20.0f);
    life->leftLifeTime = 5;
    Frames(1);
    EXPECT_FLOAT_EQ(particles->material().GetFloat("_Glow"), 0.25f) << "its time waits for the wisp to start it";
    life->StartCountDown();
    Frames(1);
    // One frame of counting lowers the glow by only about 0.0017, so the tolerance must stay well
    // under that to tell a running count from a waiting one.
    EXPECT_NEAR(particles->material().GetFloat("_Glow"), (5 - 1.0f / 30) / 20, 1e-4);
    wisp->SetActive(false);
    wisp->SetActive(true);
    EXPECT_EQ(life->leftLifeTime, 20.0f);
}

TEST_F(CountDownTest, InterfaceTextFadesForTwoSecondsAndIsThenDestroyed) {
    GameObject* label = engine.CreateObject("label");
    auto* text = label->AddComponent<Text>();
    label->AddComponent<UICountDown>();
    // A raw pointer would dangle once the label is destroyed; the reference turns false instead.
    const ObjectRef ref = label;
    Frames(30);
    // One frame changes the alpha by 1/60, about 0.017, so the tolerance allows for being one
    // frame off.
    EXPECT_NEAR(text->alpha(), 0.5f, 0.02f);
    Frames(29);
    EXPECT_TRUE(ref);
    Frames(3);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace qv::test
