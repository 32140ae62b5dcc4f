/*
 * Builds galaxies from names and checks the result against the rules a build must keep: the same
 * name gives the same layout, and stars, riddles and links stay within their limits. Most tests
 * build with Galaxy(), look at the star tree, the riddle manager or the pools, and hand the galaxy
 * back with Recycle so that the next build can draw on pooled objects. Read turns a built galaxy
 * into a plain Layout that can be compared after the galaxy itself is gone. The game state and the
 * count of galaxies met are shared through the fixture, so a test sets them before it builds.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "game/creatures/pylon_pieces.hpp"
#include "game/frame/str_util.hpp"
#include "game/galaxy/galaxy_manager.hpp"
#include "game/galaxy/shift_holder.hpp"
#include "game/galaxy/galaxy_fixture.hpp"

namespace qv::test {
namespace {

// What a galaxy's name decides, in a form to compare.
struct Layout {
    std::vector<std::tuple<int, int, int, long>> stars;  // depth, idx, children, x-y position rounded
    std::vector<std::pair<int, int>> riddles;            // star number, kind
    std::vector<std::vector<int>> links;
    friend bool operator==(const Layout&, const Layout&) = default;
};

// Positions are taken relative to the galaxy's own, so two builds of one name at different places
// compare equal. The depth coordinate is left out of the packed position.
Layout Read(const StarCompHolder& g) {
    Layout l;
    std::vector<const StarComp*> order;
    for (const auto& [s, ball] : g.stars) {
        const StarComp* star = s.Get();
        order.push_back(star);
        const glm::vec3 p = star->transform().position() - g.transform().position();
        // Packs both rounded coordinates into one number: x = 12.4 and y = -3 give 12 * 100000 - 3
        // = 1199997.
        l.stars.emplace_back(star->depth, star->idx, star->childNum, std::lround(p.x) * 100000 + std::lround(p.y));
    }
    for (RiddleHolder* r : g.galaxyRiddleManager()->Riddles()) {
        // A riddle's star number is the place of its star in the iteration over g.stars. A star
        // that is not in the list would come out as order.size(), one past the last valid number.
        const auto at = std::find(order.begin(), order.end(), r->GetStar()) - order.begin();
        l.riddles.emplace_back(int(at), r->kind);
        std::vector<int> links;
        // Links are kept in the order of nbs, so two layouts with the same links in another order
        // count as different.
        for (const auto& nb : r->nbs) links.push_back(nb.Get()->idx);
        l.links.push_back(links);
    }
    return l;
}

class GalaxyBuildTest : public GalaxyTest {
protected:
    void Recycle(StarCompHolder* g) { ObjectPool::Instance().RecycleCleanStatusAsGoRoot(&g->gameObject()); }

    // Every riddle reachable from the first over links, both ways or one.
    static bool Connected(const std::vector<RiddleHolder*>& riddles) {
        // No riddles count as connected; this also keeps riddles[0] below from reading an empty
        // list.
        if (riddles.empty()) return true;
        std::set<const RiddleHolder*> seen{riddles[0]};
        std::vector<const RiddleHolder*> todo{riddles[0]};
        while (!todo.empty()) {
            const RiddleHolder* r = todo.back();
            todo.pop_back();
            for (RiddleHolder* o : riddles) {
                if ((r->LinkedTo(o) || o->LinkedTo(r)) && seen.insert(o).second) todo.push_back(o);
            }
        }
        return seen.size() == riddles.size();
    }
};

TEST_F(GalaxyBuildTest, ANameAlwaysGivesTheSameGalaxyWhateverWasDrawnOrPooledBefore) {
    records->constellation_cnt = 9;
    for (const char* name : {"TOLVEN", "BRKZT", "QWMPLXDV"}) {
        StarCompHolder* first = Galaxy(name);
        const Layout once = Read(*first);
        Recycle(first);
        // Random draws made between the two builds. If the layout depended on them, the second
        // reading would differ from the first.
        MathUtilObj other(12345);
        other.Range(0, 100);
        StrUtil::GetRndGalaxyName();
        StarCompHolder* again = Galaxy(name, {3000, -2000, 5000});  // from the pool this time
        EXPECT_EQ(Read(*again), once) << name;
        Recycle(again);
    }
}

TEST_F(GalaxyBuildTest, TheLayoutsOfThreeNamesStayAsTheyWere) {
    // Pinned: a change here changes every player's galaxies.
    records->constellation_cnt = 9;
    struct Pin {
        const char* name;
        size_t stars;
        int rootChildren;
        std::vector<std::pair<int, int>> riddles;  // star number, kind
        double orbitShifts;                        // summed over the stars
    };
    // Star numbers follow the iteration order, and riddles are compared in order too, so {{12, 0},
    // {5, 2}} is not the same as {{5, 2}, {12, 0}}. Other tests count on these names: BRKZT for
    // its 57 stars and six riddles, TOLVEN for its single riddle.
    const Pin pins[] = {
        {"TOLVEN", 16, 2, {{1, 0}}, 25603.3},
        {"BRKZT", 57, 4, {{20, 2}, {28, 2}, {56, 2}, {40, 2}, {25, 3}, {2, 1}}, 63542.4},
        {"QWMPLXDV", 18, 3, {{12, 0}, {5, 2}}, 29000.0},
    };
    for (const Pin& pin : pins) {
        StarCompHolder* g = Galaxy(pin.name);
        const Layout l = Read(*g);
        EXPECT_EQ(g->uniq, MathUtilObj::SeedOf(pin.name));
        EXPECT_EQ(g->stars.size(), pin.stars) << pin.name;
        EXPECT_EQ(g->starComp.Get()->childNum, pin.rootChildren) << pin.name;
        EXPECT_EQ(l.riddles, pin.riddles) << pin.name;
        double orbits = 0;
        for (const auto& [star, ball] : g->stars) orbits += star.Get()->orbitShift;
        // The pinned sums are written to one decimal, so the comparison allows half a unit for
        // rounding and float error.
        EXPECT_NEAR(orbits, pin.orbitShifts, 0.5) << pin.name;
        Recycle(g);
    }
}

TEST_F(GalaxyBuildTest, StarsOrbitsRiddlesAndLinksKeepTheirRulesOverManyNames) {
    records->constellation_cnt = 9;
    for (int n = 0; n < 150; ++n) {
        const std::string name = StrUtil::GetRndGalaxyName();
        StarCompHolder* g = Galaxy(name);
        const StarComp* root = g->starComp.Get();
        ASSERT_NE(root, nullptr);
        EXPECT_GE(root->childNum, 2) << name;
        EXPECT_LE(root->childNum, 5) << name;
        EXPECT_LE(g->MaxDepth(), 4) << name;
        // The fixture places the galaxy at z = 5000 and the build moves it by 100 for each child
        // of the root: three children put it at 5300.
        EXPECT_FLOAT_EQ(g->transform().position().z, 5000.0f + 100.0f * float(root->childNum)) << name;
        int candidates = 0;
        for (const auto& [s, ball] : g->stars) {
            const StarComp* star = s.Get();
            EXPECT_EQ(int(star->childs.size()), star->childNum);
            // Depth 4 is the last level, so these stars must be leaves.
            if (star->depth == 4) {
                EXPECT_EQ(star->childNum, 0);
            }
            // The comparison adds 1 or 0. Stars of depth 3 or less are the ones that may carry a
            // riddle, as checked further down.
            candidates += star->depth <= 3;
            ASSERT_TRUE(ball.Get());
            EXPECT_NEAR(ball.Get()->transform().lossyScale().x, star->displayScale, 1e-3f);
            // The ball knows its place in the tree.
            const auto* info = ball.Get()->GetComponent<PylonBallController>();
            ASSERT_TRUE(info);
            EXPECT_EQ(std::tuple(info->depth, info->idx, info->orbitShift), std::tuple(star->depth, star->idx, star->orbitShift));
            // A child lies on its ring, orbitShift / 2 from its parent.
            for (const auto& c : star->childs) {
                // The tolerance grows with the ring: for an orbitShift of 400 the distance must be
                // 200, give or take 4.
                EXPECT_NEAR(glm::distance(c.Get()->transform().position(), star->transform().position()),
                            c.Get()->orbitShift / 2, 1e-2f * c.Get()->orbitShift);
            }
        }
        const std::vector<RiddleHolder*> riddles = Riddles(*g);
        ASSERT_GE(riddles.size(), 1u) << name;
        // Integer division gives the upper bound, held between 1 and 20: 4 candidates give 0 and
        // so 1, 57 give 11, and 200 give 20.
        EXPECT_LE(int(riddles.size()), std::max(1, std::min(candidates / 5, 20))) << name;
        for (size_t a = 0; a < riddles.size(); ++a) {
            EXPECT_LE(riddles[a]->GetStar()->depth, 3);
            EXPECT_FLOAT_EQ(riddles[a]->transform().position().z, 8);
            // A lone riddle has nothing to link to, so the rule starts at two.
            if (riddles.size() >= 2) {
                EXPECT_FALSE(riddles[a]->nbs.empty()) << name;
            }
            // Starting at a + 1 takes each pair once. The spacing is measured between the riddles'
            // stars, not between the riddles.
            for (size_t b = a + 1; b < riddles.size(); ++b) {
                EXPECT_GE(glm::distance(riddles[a]->GetStar()->transform().position(),
                                        riddles[b]->GetStar()->transform().position()),
                          1000.0f);
            }
        }
        EXPECT_TRUE(Connected(riddles)) << name;
        Recycle(g);
    }
}

TEST_F(GalaxyBuildTest, AGalaxyWithFewStarsStillGetsOneRiddle) {
    // The first names that have fewer than 10 stars of depth 3 or less.
    int found = 0;
    // The cap ends the search if such names are rare; the check after the loop then fails, so the
    // test cannot pass without having looked at three of them.
    for (int n = 0; n < 400 && found < 3; ++n) {
        const std::string name = StrUtil::GetRndGalaxyName();
        StarCompHolder* g = Galaxy(name);
        const int candidates = int(std::count_if(g->stars.begin(), g->stars.end(),
                                                 [](const auto& e) { return e.first.Get()->depth <= 3; }));
        // With at most 9 candidates, 9 / 5 = 1, so one riddle is the upper bound as well as the
        // least a galaxy gets.
        if (candidates < 10) {
            ++found;
            EXPECT_EQ(Riddles(*g).size(), 1u) << name;
            // One riddle has no links, so no highway is laid.
            EXPECT_EQ(g->galaxyRiddleManager()->highwaySet.size(), 0u);
        }
        Recycle(g);
    }
    EXPECT_EQ(found, 3);
}

TEST_F(GalaxyBuildTest, OutsideGalaxyModeAGalaxyOnlyMarksItsRiddleStars) {
    // The state must change before the build, because the build creates riddles in Galaxy mode.
    game->SetGameState(GameState::Playing);
    StarCompHolder* g = Galaxy("BRKZT");
    GalaxyRiddleManager* m = g->galaxyRiddleManager();
    EXPECT_TRUE(Riddles(*g).empty());
    // Six marks match the six riddles the same name gets in Galaxy mode: the choice of stars is
    // made, but no RiddleHolder is taken from the pool.
    EXPECT_EQ(m->posStar.size(), 6u);
    EXPECT_EQ(m->auroDic.size(), 6u);
    EXPECT_EQ(Active(PrefabPath::riddleHolder), 0);
}

// A galaxy sparkles on and on: each shine bursts and goes back to its pool, so a few serve for good.
TEST_F(GalaxyBuildTest, ShinesBurstAndGoBackToTheirPool) {
    Galaxy("BRKZT");
    Seconds(30);
    const SingleObjectPool* shines = ObjectPool::Instance().FindPool(PrefabPath::shine);
    ASSERT_NE(shines, nullptr);
    EXPECT_GT(shines->storedCount(), 0u) << "burst ones come back";
    Seconds(60);
    // About ninety have sparkled (one a second); a few instances served them all.
    EXPECT_LT(shines->instanceCount(), 20u) << "and are used again";
}

TEST_F(GalaxyBuildTest, RingWidthsAndOrbitExponentsFollowDepthAndTheNamesParity) {
    EXPECT_FLOAT_EQ(StarComp::RingWidth(0, 0), 4);
    EXPECT_FLOAT_EQ(StarComp::RingWidth(0, 2), 0.81f * 4);
    EXPECT_FLOAT_EQ(StarComp::RingWidth(1, 3), 0);
    // Worked out, this is 0.36 * 0.6 * 25 = 5.4.
    EXPECT_NEAR(StarComp::RingWidth(2, 1), 0.36f * 0.6f * 25, 1e-5f);
    EXPECT_EQ(StarComp::OrbitExponent(7, 1), 0);
    EXPECT_EQ(StarComp::OrbitExponent(7, 3), 3);
    EXPECT_EQ(StarComp::OrbitExponent(8, 0), 0);
    EXPECT_EQ(StarComp::OrbitExponent(8, 2), 3);
    // In C++ -7 % 2 is -1, so an oddness test written as == 1 would miss it. The expected 2
    // differs from the 3 that the even 8 gives for the same second argument, so a wrong parity
    // shows.
    EXPECT_EQ(StarComp::OrbitExponent(-7, 2), 2);  // a negative hash is odd too
}

}  // namespace
}  // namespace qv::test
