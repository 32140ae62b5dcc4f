/*
 * Drives the real menus and the Journey from prepared saves and checks what the player would end
 * up with. A test writes starting values with Prepare, builds a list of input events by frame
 * number, and plays them with Run. It then reads the state dump and, for purchases, the reopened
 * store as well. Clicks hit fixed screen positions at fixed frames, so a change in layout or in
 * how long a screen takes to open can break these tests with no fault in the rules they check.
 */
#include <memory>

#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/creatures/ghost_explosion_controller.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/store_key.hpp"
#include "game/ui/mission_line_show.hpp"

namespace qv {
namespace {

// Scripted runs on a prepared store, as a player would play them on a 1280 x 720 screen: the
// gem altar's purchases, a mission level completed, a bird role chosen.
class GoalsRunTest : public HeadlessRunFixture {
protected:
    // Sets the given keys and leaves others in an existing store as they were, so a second call in
    // one test builds on what the last run saved. The store closes on return, before the run opens
    // it.
    void Prepare(std::initializer_list<std::pair<std::string_view, int>> values) {
        std::filesystem::create_directories(*options_.dataDir);
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(*options_.dataDir / "quelvar.db");
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : values) store->SetInt(key, value);
        ASSERT_TRUE(store->Save());
    }
    // A tap at (x, y) on the given frame.
    static void Click(nlohmann::json& events, int frame, int x, int y) {
        // Press and release fall on neighbouring frames, so whoever schedules the next click must
        // leave at least two frames between them.
        events.push_back({{"frame", frame}, {"type", "pointer_down"}, {"x", x}, {"y", y}});
        events.push_back({{"frame", frame + 1}, {"type", "pointer_up"}, {"x", x}, {"y", y}});
    }
    int Run(const nlohmann::json& events, const std::function<void(Engine&)>& extra = {}) {
        const GameSetUp full = GameSetUpFor(options_, input_);
        // The optional extra step runs after the full game setup, since it may need the scheduler
        // and objects of a game already set up. An empty function is skipped, as calling it would
        // throw.
        return RunHeadless(options_, input_, [&](Engine& engine) {
            full(engine);
            if (extra) extra(engine);
        }, InputScript::Parse(events.dump()));
    }
    // Opens the file anew, so the values come from disk and not from the finished run's memory.
    std::unique_ptr<SqliteStore> Saved() const { return SqliteStore::Open(*options_.dataDir / "quelvar.db"); }
};

// Where the menu's and the altar's controls are on the screen.
constexpr int kShopBtn[] = {640, 588}, kRoleBtn[] = {866, 588}, kPlayBtn[] = {640, 433};
constexpr int kBuyHealth[] = {573, 227}, kBuyEnegy[] = {860, 227}, kBuyBless[] = {860, 507};
constexpr int kConfirm[] = {766, 502}, kRoleCard1[] = {565, 288}, kBackFromRoles[] = {640, 645};

// The sum to follow is 2100 gems, less 1500 for two steps of health and 100 for one of energy,
// which leaves 500. That is too few for the blessing, so the last click must change neither the
// balance nor the count.
TEST_F(GoalsRunTest, TheAltarSellsTheLimitsAndTheNextJourneyFliesWithThem) {
    Prepare({{StoreKey::crystal_cnt, 2100}});
    nlohmann::json events = nlohmann::json::array();
    Click(events, 150, kShopBtn[0], kShopBtn[1]);
    int frame = 170;
    // Three purchases start at frames 170, 200 and 230, each confirmed ten frames later. The loop
    // leaves frame at 260, where the blessing is tried without a confirming click, and the run
    // ends at 280.
    for (const int* buy : {kBuyHealth, kBuyHealth, kBuyEnegy}) {
        Click(events, frame, buy[0], buy[1]);
        Click(events, frame + 10, kConfirm[0], kConfirm[1]);
        frame += 30;
    }
    Click(events, frame, kBuyBless[0], kBuyBless[1]);  // 1000 gems: too few
    options_.frames = frame + 20;
    ASSERT_EQ(Run(events), 0);

    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["coins"], 500) << "1500 for health, 100 for energy";
    EXPECT_EQ(dump["shop"]["bought"]["maxHealth"], 3);
    EXPECT_EQ(dump["shop"]["bought"]["maxEnegy"], 2);
    EXPECT_EQ(dump["shop"]["bought"]["blessings"], 0);
    EXPECT_TRUE(dump["shop"]["prices"]["health"].is_null()) << "nothing above level 3 is offered";
    EXPECT_EQ(dump["shop"]["prices"]["enegy"], 200);
    EXPECT_EQ(dump["objects"].value("CancelShowUI", 0), 1) << "the not-enough message is shown";
    std::unique_ptr<SqliteStore> saved = Saved();
    EXPECT_EQ(saved->GetInt(StoreKey::max_health), 3);
    EXPECT_EQ(saved->GetInt(StoreKey::max_enegy), 2);
    EXPECT_EQ(saved->GetInt(StoreKey::crystal_cnt), 500);
    // Closes the test's own handle before the second run opens the same store.
    saved.reset();

    // Drops the first run's limit of 280 frames, so that the two seconds below alone set the
    // length.
    options_.frames.reset();
    options_.mode = StartMode::Journey;
    options_.seconds = 2;
    ASSERT_EQ(Run(nlohmann::json::array()), 0);
    const nlohmann::json journey = Dump();
    EXPECT_EQ(journey["gameState"], "Playing");
    EXPECT_EQ(journey["danger"]["maxHealth"], 3);
    // Health starts at the bought limit, so the purchase raises the starting value and not just
    // the ceiling.
    EXPECT_EQ(journey["danger"]["health"], 3);
    EXPECT_EQ(journey["danger"]["maxEnegy"], 2);
}

TEST_F(GoalsRunTest, ADashAndADestroyedWispCompleteTheFirstMissionLevel) {
    // Role 3 flies with the dash.
    Prepare({{StoreKey::total_distance, 100000}, {StoreKey::role_type, 3}});
    // The modifier goes down a frame before the arrow and comes up a frame after it, so Shift is
    // held for as long as Up is.
    const nlohmann::json events = {{{"frame", 150}, {"type", "key_down"}, {"key", "LeftShift"}},
                                   {{"frame", 151}, {"type", "key_down"}, {"key", "Up"}},
                                   {{"frame", 154}, {"type", "key_up"}, {"key", "Up"}},
                                   {{"frame", 155}, {"type", "key_up"}, {"key", "LeftShift"}}};
    options_.mode = StartMode::Journey;
    options_.frames = 200;
    // Stays at -1 if the counting step never runs, which keeps that case apart from a count of
    // zero green lines.
    int greenLines = -1;
    ASSERT_EQ(Run(events, [&](Engine& engine) {
                  OnceJourneyPlays(engine, [&engine, &greenLines](GameObject& bird, GameObject& holder) {
                      GameObject* wisp = ObjectPool::Instance().GetObj(
                          &holder.transform(), bird.transform().position() + glm::vec3(60, 300, 0), PrefabPath::ghost0);
                      wisp->GetComponent<GhostSpriteController>()->Init();
                      // A blast destroys it once the dash has been flown.
                      engine.scheduler().After(5.5, [w = ObjectRef(wisp), &engine, &greenLines] {
                          // The wisp may be gone 5.5 seconds later, so it is held through an
                          // ObjectRef and looked up again here instead of by a raw pointer.
                          if (GameObject* o = w.Get()) o->GetComponentInChildren<GhostExplosionController>(true)->ExplosionDie();
                          // The lines are counted two frames after the blast, to let the kill
                          // reach the mission display first.
                          engine.scheduler().NextFrame([&engine, &greenLines] {
                              engine.scheduler().NextFrame([&engine, &greenLines] {
                                  greenLines = 0;
                                  // Hidden lines are passed over: only those active on screen and
                                  // marked completed count as green.
                                  for (MissionLineShow* line : engine.FindObjectsOfType<MissionLineShow>()) {
                                      if (line->gameObject().activeInHierarchy() && line->Completed) ++greenLines;
                                  }
                              });
                          });
                      });
                  });
              }),
              0);
    EXPECT_EQ(greenLines, 2) << "both lines of level 1 turned green";
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["store"]["static:dash_cnt"], 1);
    // The level has already moved on by the end of the run, which is why the green lines had to be
    // counted in passing.
    EXPECT_EQ(dump["missions"]["level"], 2);
    ASSERT_EQ(dump["missions"]["lines"].size(), 2u);
    EXPECT_EQ(dump["missions"]["lines"][0]["count"], 0) << "level 2 is counted from zero";
    EXPECT_EQ(dump["missions"]["complete"], false);
}

TEST_F(GoalsRunTest, TwentyThousandMetresUnlockTheSecondBirdAndItHides) {
    nlohmann::json events = nlohmann::json::array();
    Click(events, 150, kRoleBtn[0], kRoleBtn[1]);
    Click(events, 170, kRoleCard1[0], kRoleCard1[1]);
    Click(events, 190, kBackFromRoles[0], kBackFromRoles[1]);
    Click(events, 210, kPlayBtn[0], kPlayBtn[1]);
    options_.frames = 330;
    // The two distances sit on either side of the threshold: 20000 unlocks the bird and 19999 does
    // not, with the same clicks played in both.
    for (const int distance : {20000, 19999}) {
        SCOPED_TRACE(distance);
        // Both passes share one data folder, so the role is set back to 0; otherwise the bird
        // chosen in the first pass would still be stored in the second.
        Prepare({{StoreKey::total_distance, distance}, {StoreKey::role_type, 0}});
        ASSERT_EQ(Run(events), 0);
        const nlohmann::json role = Dump()["role"];
        const bool unlocked = distance >= 20000;
        // The locked card is clicked too, and the choice must stay on role 0.
        EXPECT_EQ(role["selected"], unlocked ? 1 : 0);
        EXPECT_EQ(role["unlocked"], unlocked ? nlohmann::json({0, 1}) : nlohmann::json({0}));
        if (unlocked) {
            EXPECT_EQ(role["skills"]["tap"], "SkillHide");
        }
    }
}

}  // namespace
}  // namespace qv
