/*
 * Plays galaxies through: crystals are touched until riddles are solved, and the records, coins,
 * pylons, sparkles and highways are checked as game time runs on. Solving has delayed effects, so
 * the helpers pair touches with a wait before results are read. The second fixture tests the
 * spawner, which places galaxies ahead of the flying bird, one decision for each stretch of 20000
 * units. The game state decides much here: riddles are built in Galaxy mode, while the spawner's
 * fixture starts in Zen.
 */
#include <algorithm>

#include "game/frame/movers.hpp"
#include "game/frame/str_util.hpp"
#include "game/galaxy/galaxy_fixture.hpp"
#include "game/galaxy/galaxy_manager.hpp"

namespace qv::test {
namespace {

class GalaxyPlayTest : public GalaxyTest {
protected:
    // Calls the touch area's handler directly, so no bird or physics contact is needed.
    static void Touch(RiddleCube& cube) {
        cube.transform().Find("RiddleTouchArea")->gameObject().GetComponent<RiddleTouch>()->OnTouch();
    }
    // Touching a crystal twice restores the lights, so making the scrambling presses once more
    // undoes them. This holds while nobody else has touched the riddle since it was built.
    static void Solve(RiddleHolder& r) {
        for (int i : r.scramblePresses) Touch(*r.Cube(i));
    }
    void SolveAll(const StarCompHolder& g) {
        for (RiddleHolder* r : Riddles(g)) Solve(*r);
        // Outlasts the 3 s that crystals stay after a solve.
        Seconds(3.5);
    }
};

TEST_F(GalaxyPlayTest, SolvingEveryRiddleRecordsTheGalaxyAndPaysItsGemsOnce) {
    records->constellation_cnt = 9;
    StarCompHolder* g = Galaxy("BRKZT");
    const std::vector<RiddleHolder*> riddles = Riddles(*g);
    ASSERT_EQ(riddles.size(), 6u);
    const int gemsBefore = coins->Coins;
    // All but one solved: nothing yet; their crystals gather and a pylon stands in their place.
    for (size_t i = 1; i < riddles.size(); ++i) Solve(*riddles[i]);
    Seconds(3.5);
    EXPECT_TRUE(records->_catch_constellation_name_list.empty());
    EXPECT_EQ(coins->Coins, gemsBefore);
    EXPECT_EQ(Active(PrefabPath::pylon4Galaxy), 5);
    EXPECT_TRUE(riddles[1]->_riddleCubeSet.empty());
    Solve(*riddles[0]);
    Seconds(3.5);
    EXPECT_EQ(records->_catch_constellation_name_list, std::vector<std::string>{"BRKZT"});
    // BRKZT has 57 stars, so the coins rise by 57, and so does the amount collected in the current
    // play.
    EXPECT_EQ(coins->Coins, gemsBefore + 57);  // one gem a star
    EXPECT_EQ(CurrentPlayRecordManager::Instance().collect, 57);
    EXPECT_FLOAT_EQ(g->shineWeight, 50);
    EXPECT_GT(g->starComp.Get()->GetComponent<Rotate>()->speed, 0);
    // The stronger sparkle is temporary: the weight is 50 soon after the solve and back at 1 when
    // these seconds have passed.
    Seconds(20.5);
    EXPECT_FLOAT_EQ(g->shineWeight, 1);

    // The same galaxy shown again starts unsolved; solving it again pays nothing.
    ObjectPool::Instance().RecycleCleanStatusAsGoRoot(&g->gameObject());
    StarCompHolder* again = Galaxy("BRKZT", {500, 500, 5000});
    for (RiddleHolder* r : Riddles(*again)) EXPECT_FALSE(r->complete);
    SolveAll(*again);
    EXPECT_FLOAT_EQ(again->shineWeight, 50);
    // The name is already among the solved ones, so the sparkle returns but neither coins nor a
    // second entry are added.
    EXPECT_EQ(coins->Coins, gemsBefore + 57);
    EXPECT_EQ(records->_catch_constellation_name_list, std::vector<std::string>{"BRKZT"});
}

TEST_F(GalaxyPlayTest, AGalaxysSparklesPlayAndGoBackToTheirPool) {
    Galaxy("BRKZT");
    Seconds(60);
    const SingleObjectPool* sparkles = ObjectPool::Instance().FindPool(PrefabPath::shine);
    ASSERT_NE(sparkles, nullptr) << "it sparkled";
    EXPECT_GT(sparkles->storedCount(), 0u) << "sparkles come back";
    // At about one sparkle a second, a minute needs some sixty. The peak stays under 20 just when
    // finished ones are used again.
    EXPECT_LT(sparkles->peakInstanceCount(), 20u) << "a few at a time, not one more for every sparkle";
}

TEST_F(GalaxyPlayTest, TheFirstGalaxyWithNoGalaxyMetIsOneTouchFromSolved) {
    StarCompHolder* g = Galaxy("TOLVEN");
    const std::vector<RiddleHolder*> riddles = Riddles(*g);
    ASSERT_EQ(riddles.size(), 1u);
    ASSERT_EQ(riddles[0]->_riddleCubeSet.size(), 2u);
    EXPECT_EQ(riddles[0]->LitCount(), 0);
    // The two crystals are linked to each other, so a touch on either flips both, from 0 lit to 2.
    Touch(*riddles[0]->Cube(1));
    Seconds(3.5);
    EXPECT_EQ(records->_catch_constellation_name_list, std::vector<std::string>{"TOLVEN"});
}

TEST_F(GalaxyPlayTest, TheBirdIsCarriedToARiddleAndTheTeleportAvoidsRiddlesWithin50) {
    records->constellation_cnt = 9;
    StarCompHolder* g = Galaxy("BRKZT");
    GalaxyRiddleManager* m = g->galaxyRiddleManager();
    const std::vector<RiddleHolder*> riddles = Riddles(*g);
    // Built in Galaxy mode, the galaxy sets the bird down at one of its riddles.
    const glm::vec3 bird0 = GameUtil::GetPlayerPos();
    EXPECT_TRUE(std::any_of(riddles.begin(), riddles.end(), [&](RiddleHolder* r) {
        return glm::distance(glm::vec2(r->transform().position()), glm::vec2(bird0)) < 1;
    }));
    Seconds(1.2);
    EXPECT_TRUE(m->nearRiddle);
    EXPECT_TRUE(game->NearRiddle());

    const glm::vec3 near = riddles[2]->transform().position();
    // This puts the bird at z = 0 and about 31 units from the riddle (the root of 30 * 30 + 8 *
    // 8), inside the range of 50.
    bird->transform().SetPosition(near + glm::vec3(30, 0, -8));
    // The pick is random, so one draw would prove little; forty draws must all avoid the near
    // riddle.
    for (int i = 0; i < 40; ++i) EXPECT_NE(m->RndUncompleteRiddle(), riddles[2]);
    // The farther unsolved riddles solved, the near one is all there is left.
    for (RiddleHolder* r : riddles) {
        if (r != riddles[2]) Solve(*r);
    }
    // A riddle notices that all its crystals are lit on a later frame, so complete is not set
    // right after the last touch.
    Frames(2);
    std::set<RiddleHolder*> picked;
    for (int i = 0; i < 80; ++i) picked.insert(m->RndUncompleteRiddle());
    // With just the near riddle unsolved, the picks still vary, so the draw is not narrowed to
    // that one riddle.
    EXPECT_GT(picked.size(), 1u);
    bird->transform().SetPosition({1e6f, 1e6f, 0});
    Seconds(2.1);
    EXPECT_FALSE(game->NearRiddle());
}

TEST_F(GalaxyPlayTest, TheConstellationShowsFor50sOutOfEvery65) {
    records->constellation_cnt = 9;
    StarCompHolder* g = Galaxy("BRKZT");
    Frames(2);
    int links = 0;
    // Each riddle counts its own links, so a link held by both ends adds 2, which is why the
    // highways below are compared with half the sum.
    for (RiddleHolder* r : Riddles(*g)) links += int(r->nbs.size());
    EXPECT_EQ(Active(PrefabPath::galaxyRelationLine), links);
    // Lines are drawn from both ends of a link; a highway is laid once.
    EXPECT_EQ(int(g->galaxyRiddleManager()->highwaySet.size()), links / 2);
    EXPECT_EQ(Active(PrefabPath::highway), links / 2);
    Seconds(51);
    EXPECT_EQ(Active(PrefabPath::galaxyRelationLine), 0);
    // Now 66 s have passed, one more than the 65 s cycle, so the next showing has begun.
    Seconds(15);
    EXPECT_EQ(Active(PrefabPath::galaxyRelationLine), links);
}

TEST_F(GalaxyPlayTest, GalaxiesWithOneLinkEachStillMakeOneConstellation) {
    records->constellation_cnt = 9;
    int checked = 0;
    for (int n = 0; n < 200 && checked < 10; ++n) {
        const std::string name = StrUtil::GetRndGalaxyName();
        // The cast keeps the remainder from being negative. A seed of -7 becomes 4294967289, which
        // leaves 0, where the signed -7 % 3 would be -1. Names that leave 0 get a limit of one
        // link for each riddle.
        if (uint32_t(MathUtilObj::SeedOf(name)) % 3u != 0) continue;
        StarCompHolder* g = Galaxy(name);
        const std::vector<RiddleHolder*> riddles = Riddles(*g);
        EXPECT_EQ(g->galaxyRiddleManager()->maxNbCnt(), 1);
        // Two riddles with one link make a whole by themselves. From three on, a strict limit of
        // one would leave separate pairs, so these are the cases that show the groups being
        // joined.
        if (riddles.size() >= 3) {
            ++checked;
            // Group 0 for every riddle means that joining left a single group.
            for (RiddleHolder* r : riddles) EXPECT_EQ(r->groupIdx, 0) << name;
            for (RiddleHolder* r : riddles) EXPECT_FALSE(r->nbs.empty()) << name;
        }
        ObjectPool::Instance().RecycleCleanStatusAsGoRoot(&g->gameObject());
    }
    EXPECT_EQ(checked, 10);
}

class GalaxySpawnerTest : public GalaxyTest {
protected:
    // The object is switched off before the spawner joins it, and the tests call Schedule
    // themselves at chosen bird positions.
    GalaxySpawnerTest() {
        game->SetGameState(GameState::Zen);
        GameObject* o = engine.CreateObject("GalaxyManager");
        o->SetActive(false);
        spawner = o->AddComponent<GalaxyManager>();
    }
    int Galaxies() const { return Active(PrefabPath::pylonCompHolder); }
    GalaxyManager* spawner = nullptr;
};

TEST_F(GalaxySpawnerTest, SegmentsStartEvery20000UnitsCountedTowardsZero) {
    struct Case {
        int y;
        bool starts;
        int segment;
    };
    // A segment starts within 1000 units of a multiple of 20000, with division that cuts towards
    // zero. 20999 is segment 1 with 999 left over; -20500 is segment -1 with -500 left over;
    // -19000 is segment 0 with -19000 left over, too far to start.
    for (Case c : {Case{0, true, 0}, {999, true, 0}, {1000, false, 0}, {19999, false, 0}, {20000, true, 1},
                   {20999, true, 1}, {-999, true, 0}, {-20500, true, -1}, {-19000, false, 0}}) {
        // 99 is a value no case expects, so a start that leaves the segment unset is noticed.
        int segment = 99;
        EXPECT_EQ(GalaxyManager::SegmentAt(c.y, segment), c.starts) << c.y;
        if (c.starts) {
            EXPECT_EQ(segment, c.segment) << c.y;
        }
    }
}

TEST_F(GalaxySpawnerTest, AtMostOneGalaxyASegmentIsPlaced20000Ahead) {
    int placed = 0, empty = 0;
    for (int segment = 0; segment < 40; ++segment) {
        bird->transform().SetPosition({0, float(segment) * 20000 + 300, 0});
        spawner->Schedule();
        // The second call in the same segment must change nothing. The final count of galaxies
        // would exceed placed if it added one.
        spawner->Schedule();
        const auto it = spawner->clusterDic.find(segment);
        // A segment left empty gets an entry too, holding no object. That entry marks it as
        // decided, so later calls do not draw again.
        ASSERT_NE(it, spawner->clusterDic.end());
        if (GameObject* galaxy = it->second.Get()) {
            ++placed;
            // 20000 ahead of the bird: in segment 2 the bird is at 40300 and the galaxy at 60300.
            EXPECT_FLOAT_EQ(galaxy->transform().position().y, float(segment) * 20000 + 20300);
            EXPECT_LE(std::fabs(galaxy->transform().position().x), 3000);
        } else {
            ++empty;
        }
        // Far from a segment's start nothing happens.
        bird->transform().SetPosition({0, float(segment) * 20000 + 5000, 0});
        spawner->Schedule();
        // Old entries are dropped while the bird flies on, so the map stays small. Their galaxies
        // stay active here, as the count after the loop shows.
        EXPECT_LE(spawner->clusterDic.size(), 6u);
    }
    Frames(1);
    EXPECT_EQ(Galaxies(), placed);
    EXPECT_GT(empty, 0);    // one in five segments stays empty while flying
    // One empty in five would leave about 32 of 40 placed; 20 leaves room for chance.
    EXPECT_GT(placed, 20);
}

TEST_F(GalaxySpawnerTest, CrossingTheOuterRingMeetsTheGalaxyInJourneyButOnlyShowsItInFlow) {
    for (GameState state : {GameState::Zen, GameState::Playing}) {
        game->SetGameState(state);
        // A different name for each state, so a name met in one round cannot be mistaken for a
        // result of the other. Zen is the title's flow and Playing its journey.
        const std::string name = state == GameState::Zen ? "BRKZT" : "QWMPLXDV";
        bird->transform().SetPosition({0, 0, 0});
        StarCompHolder* g = Galaxy(name, {0, 0, 5000});
        Frames(2);
        const auto& met = records->_meet_constellation_name_list;
        EXPECT_EQ(std::find(met.begin(), met.end(), name) != met.end(), state == GameState::Playing);
        ObjectPool::Instance().RecycleCleanStatusAsGoRoot(&g->gameObject());
        Frames(1);
    }
    // Of the two galaxies crossed, just the one in Playing was counted as met.
    EXPECT_EQ(records->constellation_cnt, 1);
}

}  // namespace
}  // namespace qv::test
