/*
 * Covers the small helpers that other game code leans on: signed angles, lookups of named objects,
 * callback lists, colours and enum names. The GameUtil tests build a bare engine and create
 * objects under the names the lookups search for, then move, switch off or destroy them to see
 * whether cached results keep up. The start position is shared static state, so their fixture
 * resets it around each test.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "game/frame/callback_list.hpp"
#include "game/frame/color_util.hpp"
#include "game/frame/enum_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/record_event.hpp"
#include "game/frame/vector_util.hpp"
#include "game/flight/move_state_context.hpp"

namespace qv::test {
namespace {

// Counterclockwise is positive: from up to left is 90, from up to right is -90. Length does not
// matter, as (1,0) to (2,2) gives 45, but a vector of zero or nearly zero length gives 0 instead
// of an undefined angle.
TEST(VectorUtilTest, SignedZAngle) {
    const struct {
        glm::vec2 from, to;
        float degrees;
    } cases[] = {
        {{0, 1}, {0, -1}, -180.0f},  // exactly opposite turns clockwise
        {{0, 1}, {-1, 0}, 90.0f},
        {{0, 1}, {1, 0}, -90.0f},
        {{1, 0}, {2, 2}, 45.0f},
        {{0, 1}, {0, 3}, 0.0f},
        {{0, 0}, {1, 0}, 0.0f},      // no direction at all
        {{1e-9f, 0}, {0, 1e-9f}, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(VectorUtil::GetZRotateAngle(c.from, c.to), c.degrees, 1e-3)
            << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x << "," << c.to.y << ")";
    }
}

class GameUtilLookupTest : public ::testing::Test {
protected:
    // The start position is static and outlives the engine, so it is reset before and after each
    // test; otherwise a start of 100 set by one test would shift the distances in the next.
    GameUtilLookupTest() { GameUtil::startPos = {0, 0}; }
    ~GameUtilLookupTest() override { GameUtil::startPos = {0, 0}; }
    Engine engine;
};

// Only height above the start counts; the x and z offsets are there to be ignored. From a start of
// 100, a height of 299.9 is 199.9 flown, cut to 199 and still level 0, while 300 is 200 flown and
// level 1. One unit below the start gives -1 but level 0, not -1.
TEST_F(GameUtilLookupTest, DistanceLevelIsOnePer200UnitsFlownFromTheStart) {
    EXPECT_EQ(GameUtil::GetDistance(), 0.0f) << "no bird yet";
    GameObject* bird = engine.CreateObject("Player");
    GameUtil::startPos = {7, 100};
    const struct {
        float y;
        int distance, level;
    } cases[] = {{100, 0, 0}, {299, 199, 0}, {299.9f, 199, 0}, {300, 200, 1}, {499, 399, 1}, {500, 400, 2}, {99, -1, 0}};
    for (const auto& c : cases) {
        bird->transform().SetPosition({50, c.y, 30});
        EXPECT_EQ(GameUtil::GetDistanceInt(), c.distance) << c.y;
        EXPECT_EQ(GameUtil::GetDistanceLevel(), c.level) << c.y;
    }
    // Measured from the origin, not from the start: the last case left the bird at height 99.
    EXPECT_EQ(GameUtil::GetDisFromOri(), 99);
}

// GetPlayer reports no bird once it is switched off, yet the distance can still be read from it.
// Callers that need an active bird and callers that need only its last position therefore get
// different answers.
TEST_F(GameUtilLookupTest, ASwitchedOffBirdStillTellsHowFarItCame) {
    GameObject* bird = engine.CreateObject("Player");
    bird->transform().SetPosition({0, 350, 0});
    EXPECT_EQ(GameUtil::GetDistanceInt(), 350);
    bird->SetActive(false);
    EXPECT_EQ(GameUtil::GetPlayer(), nullptr);
    EXPECT_EQ(GameUtil::GetDistanceInt(), 350);

    // A new bird takes over at once.
    GameObject* next = engine.CreateObject("Player");
    next->transform().SetPosition({0, 20, 0});
    EXPECT_EQ(GameUtil::GetPlayer(), next);
    EXPECT_EQ(GameUtil::GetPlayerPos(), glm::vec3(0, 20, 0));
}

TEST_F(GameUtilLookupTest, CachedObjectsAreFoundAgainOnceDestroyed) {
    GameObject* holder = engine.CreateObject("ObjectHolder");
    EXPECT_EQ(GameUtil::GetHolder(), holder);
    engine.Destroy(holder);
    // The frame lets the destruction take effect before the lookup, which must then drop its
    // cached pointer rather than return it.
    engine.Tick(1.0 / 30);
    EXPECT_EQ(GameUtil::GetHolder(), nullptr);
    GameObject* next = engine.CreateObject("ObjectHolder");
    EXPECT_EQ(GameUtil::GetHolder(), next);
}

TEST_F(GameUtilLookupTest, ScreenInputTurnsWithTheCameraHolder) {
    EXPECT_EQ(GameUtil::GetFeedAngle(), 0.0f) << "no camera holder";
    GameObject* camera = engine.CreateObject("CameraHolder");
    camera->transform().SetEulerAngles({0, 0, 90});
    EXPECT_NEAR(GameUtil::GetFeedAngle(), 90.0f, 1e-3);
    // Pushing up on a screen turned a quarter counterclockwise means left in the world, so (0,1)
    // becomes (-1,0).
    const glm::vec3 world = GameUtil::CameraAngleFeed({0, 1});
    EXPECT_NEAR(world.x, -1.0f, 1e-5);
    EXPECT_NEAR(world.y, 0.0f, 1e-5);
    EXPECT_EQ(world.z, 0.0f);
}

TEST_F(GameUtilLookupTest, TransportPutsTheBirdDownAtZeroHeightFacingAwayFromWhereItCame) {
    GameObject* bird = engine.CreateObject("Player");
    bird->AddComponent<MoveStateContext>();
    // The requested depth of 5 is dropped to 0. The bird came from x = 20 and lands at x = 10, so
    // facing away from where it came means pointing along negative x.
    MoveStateContext::TransportTo({10, 20, 5}, {20, 20, 0});
    EXPECT_EQ(bird->transform().position(), glm::vec3(10, 20, 0));
    const glm::vec3 heading = bird->transform().up();
    EXPECT_NEAR(heading.x, -1.0f, 1e-5);
    EXPECT_NEAR(heading.y, 0.0f, 1e-5);
}

TEST_F(GameUtilLookupTest, TheFarAwayPointIsMadeOnceAtTheLargestFloatNorth) {
    GameObject* far = GameUtil::GetFarAway();
    EXPECT_EQ(far->name(), "FarAway");
    EXPECT_EQ(far->transform().position().y, std::numeric_limits<float>::max());
    EXPECT_EQ(GameUtil::GetFarAway(), far);
}

TEST(CallbackListTest, ListenersChangedDuringAnInvocation) {
    CallbackList<int> list;
    std::vector<std::string> heard;
    Subscription second;
    Subscription added;
    // The first listener changes the list while it is being invoked, by cancelling one listener
    // and adding another. The handles it captures are declared above it because they are filled in
    // only later.
    Subscription first = list.Add([&](int n) {
        heard.push_back("first " + std::to_string(n));
        second.Cancel();  // leaves before its turn: not called
        // A listener added during a call waits for the next one. The check for an active
        // subscription keeps the second call from adding it again.
        if (!added.active()) added = list.Add([&](int m) { heard.push_back("added " + std::to_string(m)); });
    });
    second = list.Add([&](int n) { heard.push_back("second " + std::to_string(n)); });
    list.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}));
    // The two left are the first listener and the added one; the cancelled one no longer counts.
    EXPECT_EQ(list.size(), 2u);

    heard.clear();
    list.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "added 2"}));

    // A subscription outliving its list is harmless.
    auto shortLived = std::make_unique<CallbackList<>>();
    Subscription orphan = shortLived->Add([] {});
    shortLived.reset();
    orphan.Cancel();
}

TEST(ColorUtilTest, DimColorHalvesSaturationAndKeepsWhite) {
    EXPECT_EQ(ColorUtil::DimColor(glm::vec4(1)), glm::vec4(1));
    // Pure red keeps its brightness of 1 while its saturation falls from 1 to 0.5, which lifts
    // green and blue to 0.5. Alpha comes back as 1 whatever went in, here 0.3. White has no
    // saturation to halve, so it stays the same.
    const glm::vec4 dim = ColorUtil::DimColor({1, 0, 0, 0.3f});
    EXPECT_NEAR(dim.r, 1.0f, 1e-5);
    EXPECT_NEAR(dim.g, 0.5f, 1e-5);
    EXPECT_NEAR(dim.b, 0.5f, 1e-5);
    EXPECT_EQ(dim.a, 1.0f);
}

TEST(EnumUtilTest, DescriptionsNamesAndTheWholeTable) {
    EXPECT_EQ(EnumUtil::GetEnumDescription(RecordEventType::enemy_destroy), "Destroy");
    EXPECT_EQ(EnumUtil::GetEnumName(RecordEventType::enemy_destroy), "enemy_destroy");
    // A value with no enumerator gives its number as text instead of failing.
    EXPECT_EQ(EnumUtil::GetEnumName(RecordEventType(40)), "40");
    const auto all = EnumUtil::EnumToDict<RecordEventType>();
    EXPECT_EQ(all.size(), 14u);
    EXPECT_EQ(all.at(RecordEventType::boost_get), "absorb");
}

}  // namespace
}  // namespace qv::test
