#include "game/frame/count_down_lift_cycle.hpp"
#include "pool_fixture.hpp"

namespace qv::test {
namespace {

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
    Frames(60);
    EXPECT_TRUE(countDown->countingDown);
    EXPECT_FLOAT_EQ(countDown->leftLifeTime, 0.5f);
    EXPECT_TRUE(part->activeSelf());
    countDown->Die();
    EXPECT_TRUE(pool->FindPool("Part")->Stores(*part));
}

}  // namespace
}  // namespace qv::test
