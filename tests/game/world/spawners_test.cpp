/*
 * Checks what spawners, coin rings and wisp compositions place, when they place it, and what
 * remains after a trip through the pool. Placement may be spread over frames or delayed by
 * fractions of a second, so tests ask for a spawn or take an object from the pool, let time pass
 * where needed, then count active children by template path. Recycling tests also check that the
 * same object comes back, because only then do they show which state was kept and which was reset.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "content/world/composition_templates.hpp"
#include "content/world/item_templates.hpp"
#include "game/creatures/comp_coin_controller.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/compositions.hpp"
#include "game/world/intensity_combine_spawner.hpp"
#include "world_fixture.hpp"

namespace qv::test {
namespace {

constexpr std::string_view kThing = "Test/Thing";
constexpr std::string_view kWisp = "Test/Wisp";
constexpr glm::vec3 kCube{50, 50, 50};

class SpawnersTest : public WorldTest {
protected:
    // The tests count by path, so an object handed out must bear its template's path as its name,
    // although the factory names it "template".
    SpawnersTest() {
        RegisterTemplate<RecursiveLeaf>(std::string(kThing));
        RegisterTemplate<RecursiveLeaf>(std::string(PrefabPath::cage), std::string(TagConstant::Cage));
        RegisterTemplate<RecursiveLeaf>(std::string(kWisp), std::string(TagConstant::Ghost));
        PutBird(0, -5000);  // far from everything unless a test brings it near
    }

    template <class S = IntensityCombineSpawner>
    S* Level(Transform* parent = nullptr, std::string_view path = kThing, int count = 5, float probability = 1) {
        auto* s = engine.CreateObject("level", parent)->AddComponent<S>();
        s->prefabObjPath = std::string(path);
        s->SpawnCount = count;
        s->SpawnProbability = probability;
        return s;
    }
    // A spawn and the frames its level pass, placements and the next levels take.
    void Fill(ISpawner& spawner, const glm::vec3& range = kCube) {
        spawner.Spawn(range);
        // A parent and one child level need three frames: the parent's pass, its placement along
        // with the child's pass, then the child's placement. The fourth is spare.
        Frames(4);
    }
};

// dumyRate 100 leaves the parent empty and 0 fills all five places. The child must get its three
// either way, so its spawn cannot depend on whether the parent placed something.
TEST_F(SpawnersTest, AnEmptiedLevelStillPassesTheRangeToItsChildren) {
    struct Case {
        int dumyRate;
        size_t own;
    };
    for (const Case c : {Case{100, 0}, Case{0, 5}}) {
        auto* parent = Level(nullptr, kThing, 5);
        parent->dumyRate = c.dumyRate;
        auto* child = Level(&parent->transform(), kThing, 3);
        Fill(*parent);
        EXPECT_EQ(ChildrenNamed(parent->gameObject(), kThing).size(), c.own) << "dumyRate " << c.dumyRate;
        EXPECT_EQ(ChildrenNamed(child->gameObject(), kThing).size(), 3u) << "dumyRate " << c.dumyRate;
    }
}

TEST_F(SpawnersTest, ContentFillsOverFramesLevelByLevel) {
    auto* parent = Level(nullptr, kThing, 1);
    auto* child = Level(&parent->transform(), kThing, 1);
    parent->Spawn(kCube);
    // The pair is parent count, then child count. It goes from 0,0 to 1,0 to 1,1, so reading the
    // children right after Spawn would find nothing.
    const auto counts = [&] {
        return std::pair(ChildrenNamed(parent->gameObject(), kThing).size(),
                         ChildrenNamed(child->gameObject(), kThing).size());
    };
    Frames(1);  // this level's pass and the next level's spawn
    EXPECT_EQ(counts(), (std::pair<size_t, size_t>(0, 0)));
    Frames(1);  // this level's placement, the child's pass
    EXPECT_EQ(counts(), (std::pair<size_t, size_t>(1, 0)));
    Frames(1);
    EXPECT_EQ(counts(), (std::pair<size_t, size_t>(1, 1)));
}

TEST_F(SpawnersTest, ThingsLieInTheCubeAtTheLevelsHeight) {
    auto* level = Level(nullptr, kThing, 20);
    level->zValue = 7;
    Fill(*level);
    const auto things = ChildrenNamed(level->gameObject(), kThing);
    ASSERT_EQ(things.size(), 20u);
    for (GameObject* t : things) {
        const glm::vec3 p = t->transform().localPosition();
        EXPECT_EQ(p.z, 7.0f) << "zRnd 0 adds nothing";
        // kCube is 50 wide and centred on the level, so a local offset reaches at most 50 / 2 = 25
        // either way.
        EXPECT_TRUE(std::fabs(p.x) <= 25 && std::fabs(p.y) <= 25);
    }
    // zRnd 3 adds a whole 0, 1 or 2 to zValue 7, so 10 is not reached.
    level->zRnd = 3;
    Fill(*level);
    for (GameObject* t : ChildrenNamed(level->gameObject(), kThing)) {
        const float z = t->transform().localPosition().z;
        EXPECT_TRUE(z == 7 || z == 8 || z == 9) << z;
    }
}

TEST_F(SpawnersTest, ALevelWithNoTemplatePlacesNothing) {
    auto* level = Level(nullptr, "", 5);
    Fill(*level);
    EXPECT_EQ(level->transform().childCount(), 0u);
    EXPECT_EQ(engine.errorCount(), 0);
}

TEST_F(SpawnersTest, CagesKeepAwayFromTheBirdAndComeOncePerThirtySeconds) {
    EXPECT_EQ(IntensityCombineSpawner::cntrl_set(),
              (std::set<std::string, std::less<>>{std::string(PrefabPath::compCoin), std::string(PrefabPath::cage)}));
    // The path given is kThing, yet cages are what come out: this spawner chooses its own
    // template.
    auto* cages = Level<CageIntensityCombineSpawner>(nullptr, kThing, 5);
    // The level stands at the origin, so 999 is just inside the limit of 1000 and 1001 below is
    // just outside.
    PutBird(0, 999);
    Fill(*cages);
    EXPECT_EQ(ChildrenNamed(cages->gameObject(), PrefabPath::cage).size(), 0u) << "never within 1000 of the bird";
    // Tries refused for distance must not use up the 30 s allowance, or the next fill would place
    // none.
    EXPECT_TRUE(cages->MayPlace(std::string(PrefabPath::cage)));

    PutBird(0, 1001);
    Fill(*cages);
    EXPECT_EQ(ChildrenNamed(cages->gameObject(), PrefabPath::cage).size(), 1u) << "at most one of five";
    Fill(*cages);
    EXPECT_EQ(ChildrenNamed(cages->gameObject(), PrefabPath::cage).size(), 1u) << "none again within 30 s";
    Seconds(30);
    Fill(*cages);
    EXPECT_EQ(ChildrenNamed(cages->gameObject(), PrefabPath::cage).size(), 2u);

    // An uncontrolled kind is placed at every successful try.
    auto* things = Level(nullptr, kThing, 5);
    Fill(*things);
    EXPECT_EQ(ChildrenNamed(things->gameObject(), kThing).size(), 5u);
}

TEST_F(SpawnersTest, TheThirtySecondFlagSurvivesTheCubeGoingBackToThePool) {
    engine.resources().Register("Test/CageCell", [](Engine& e) {
        GameObject* o = e.CreateObject("cell");
        auto* s = o->AddComponent<CageIntensityCombineSpawner>();
        s->SpawnCount = 1;
        s->SpawnProbability = 1;
        return o;
    });
    GameObject* cell = pool->GetObj("Test/CageCell", {});
    Fill(*cell->GetComponent<CageIntensityCombineSpawner>());
    ASSERT_EQ(ChildrenNamed(*cell, PrefabPath::cage).size(), 1u);
    cell->GetComponent<CageIntensityCombineSpawner>()->RootRecycleSelf();

    GameObject* again = pool->GetObj("Test/CageCell", {});
    ASSERT_EQ(again, cell);
    Fill(*again->GetComponent<CageIntensityCombineSpawner>());
    // The first cage left with the recycled cell, so a count of 0 means that the kind is still
    // blocked after reuse.
    EXPECT_EQ(ChildrenNamed(*again, PrefabPath::cage).size(), 0u);
    Seconds(30);
    Fill(*again->GetComponent<CageIntensityCombineSpawner>());
    EXPECT_EQ(ChildrenNamed(*again, PrefabPath::cage).size(), 1u) << "the flag came back although the cell was reused";
}

class RingsTest : public SpawnersTest {
protected:
    RingsTest() {
        RegisterItemTemplates(engine.resources());
        RegisterCompositionTemplates(engine.resources());
    }
    // The level total is set after the ring leaves the pool and still takes effect, because the
    // ring fills itself only later, as time passes.
    CompCoinController* Ring(float y, int totalLevel) {
        GameObject* o = pool->GetObj(PrefabPath::compCoin, {0, y, 0});
        auto* ring = o->GetComponent<CompCoinController>();
        ring->SetTotalLevel(totalLevel);
        return ring;
    }
    // Distances of the ring's gems from its centre in the x-y plane, rounded.
    static std::multiset<int> Radii(const CompCoinController& ring) {
        // A multiset keeps equal distances, so its size is the number of gems, and its first and
        // last entries are the smallest and largest radius. The refs are followed without a null
        // check, so the gems must still exist when this is called.
        std::multiset<int> out;
        const glm::vec3 centre = ring.transform().position();
        for (const ObjectRef& gem : ring.coins) {
            const glm::vec3 p = gem.Get()->transform().position();
            out.insert(int(std::lround(std::hypot(p.x - centre.x, p.y - centre.y))));
        }
        return out;
    }
    static size_t Guards(const CompCoinController& ring) {
        return ChildrenNamed(ring.gameObject(), PrefabPath::guardElf).size();
    }
};

TEST_F(RingsTest, OneRingAndNoGuard) {
    CompCoinController* ring = Ring(5000, 1);
    Seconds(0.35);
    const auto radii = Radii(*ring);
    ASSERT_GE(radii.size(), 2u);
    ASSERT_LE(radii.size(), 8u);
    EXPECT_EQ(*radii.begin(), *radii.rbegin()) << "one ring";
    EXPECT_EQ(*radii.begin(), ring->scale());
    EXPECT_TRUE(ring->scale() >= 20 && ring->scale() <= 49);
    EXPECT_EQ(Guards(*ring), 0u);
    EXPECT_EQ(ring->transform().position().z, 0.0f);
}

TEST_F(RingsTest, ThreeRingsLiftedAndGuarded) {
    PutBird(0, -5000, 4);
    CompCoinController* ring = Ring(5000, 3);
    Seconds(0.35);
    const int s = ring->scale();
    std::set<int> distinct;
    for (int r : Radii(*ring)) distinct.insert(r);
    // Ring n lies at n times the spacing: with a scale of 20 the radii are 20, 40 and 60.
    EXPECT_EQ(distinct, (std::set<int>{s, 2 * s, 3 * s}));
    EXPECT_EQ(ring->transform().localPosition().z, 105.0f);
    ASSERT_EQ(Guards(*ring), 1u);
    GameObject* guard = ChildrenNamed(ring->gameObject(), PrefabPath::guardElf).front();
    // The guard is a child of a ring lifted to z 105, so its height is checked in world space,
    // where it must match the bird's 4.
    EXPECT_NEAR(guard->transform().position().z, 4.0f, 1e-3) << "at the bird's height";
    EXPECT_EQ(guard->GetComponent<OwnerHolder>()->GetOwner(), &ring->gameObject());

    // Back in the pool and out again: the spacing stays, everything else is drawn anew.
    ring->RootRecycleSelf();
    CompCoinController* again = Ring(5000, 2);
    ASSERT_EQ(again, ring);
    EXPECT_TRUE(again->coins.empty());
    Seconds(0.35);
    EXPECT_EQ(again->scale(), s);
    EXPECT_EQ(Guards(*again), 1u) << "the old guard went back with the old filling";
}

TEST_F(RingsTest, ARingTooNearTheStartIsTakenBack) {
    CompCoinController* ring = Ring(400, 1);
    Seconds(0.25);
    EXPECT_TRUE(ring->gameObject().activeSelf());
    // The number is taken while the ring is still filled, since the take-back falls between 0.25
    // and 0.35 s. Each holder has one coin, so both pools must then store this many.
    const size_t holders = ring->coins.size();
    Seconds(0.1);
    EXPECT_FALSE(ring->gameObject().activeSelf());
    EXPECT_TRUE(pool->FindPool(PrefabPath::compCoin)->Stores(ring->gameObject()));
    EXPECT_EQ(pool->FindPool(PrefabPath::coinHolder)->storedCount(), holders) << "its holders went back with it";
    EXPECT_EQ(pool->FindPool(PrefabPath::coin)->storedCount(), holders);

    // One placed by hand to be looked at stays; taken out of the pool again, it is an ordinary one.
    CompCoinController* placed = Ring(400, 1);
    ASSERT_EQ(placed, ring);
    // Called before any time passes, so that it precedes the nearness check. The last take below
    // shows that the exemption ends with recycling.
    placed->KeepNearStart();
    Seconds(0.5);
    EXPECT_TRUE(placed->gameObject().activeSelf());
    EXPECT_FALSE(placed->coins.empty());
    placed->RootRecycleSelf();
    CompCoinController* later = Ring(400, 1);
    Seconds(0.5);
    EXPECT_FALSE(later->gameObject().activeSelf());
}

class CompositionTest : public SpawnersTest {
protected:
    CompositionTest() {
        // With a single kind in the list a draw can only give kWisp, so the tests can count by
        // that one name.
        wispKinds = GiveWispKinds({std::string(kWisp)});
        RegisterCompositionTemplates(engine.resources());
    }
    SpriteSpawner* wispKinds = nullptr;
    // Counts o itself and its descendants at any depth, so wisps nested under arms are found too;
    // one under an inactive parent is left out.
    static size_t Wisps(const GameObject& o) {
        size_t n = o.CompareTag(TagConstant::Ghost) && o.activeInHierarchy() ? 1 : 0;
        for (Transform* c : o.transform().children()) n += Wisps(c->gameObject());
        return n;
    }
};

TEST_F(CompositionTest, ReEnabledWithALiveWispItAddsNone) {
    GameObject* comp = pool->GetObj(std::string(PrefabPath::compElementFolder) + "comp2", {});
    EXPECT_EQ(Wisps(*comp), 4u);
    // Switching off and on runs the filling step again. Four wisps still live, so an unwanted
    // refill would show as eight.
    comp->SetActive(false);
    comp->SetActive(true);
    EXPECT_EQ(Wisps(*comp), 4u);

    // Once its wisps are gone it fills again.
    for (GameObject* w : ChildrenNamed(*comp, kWisp)) pool->RecycleObj(w);
    comp->SetActive(false);
    comp->SetActive(true);
    EXPECT_EQ(Wisps(*comp), 4u);
}

TEST_F(CompositionTest, AStarTakenAgainHoldsOneCentrePerArm) {
    const auto centres = [](const GameObject& o) {
        size_t n = 0;
        const auto walk = [&n](const auto& self, const GameObject& g) -> void {
            if (g.name() == PrefabPath::comp0 && g.activeInHierarchy()) ++n;
            for (Transform* c : g.transform().children()) self(self, c->gameObject());
        };
        walk(walk, o);
        return n;
    };
    const std::string path = std::string(PrefabPath::compElementFolder) + "comp6";
    GameObject* star = pool->GetObj(path, {});
    Seconds(0.2);
    ASSERT_EQ(centres(*star), 6u);
    // Its wisps are popped, then the star goes back whole and is handed out again: the arms'
    // centres went back with it, so each arm has one again, not one more per use.
    for (int use = 0; use < 2; ++use) {
        const auto popAll = [this](const auto& self, GameObject& g) -> void {
            if (g.name() == kWisp) {
                pool->RecycleObj(&g);
                return;
            }
            // The child list is copied first, because recycling may take a child out of the list
            // being walked.
            for (Transform* c : std::vector<Transform*>(g.transform().children())) self(self, c->gameObject());
        };
        popAll(popAll, *star);
        star->GetComponent<RecursiveRecycleGoRoot>()->RootRecycleSelf();
        ASSERT_EQ(pool->GetObj(path, {}), star);
        Seconds(0.2);
        // A centre left behind on each arm would give 12 at the second use and 18 at the third.
        EXPECT_EQ(centres(*star), 6u) << "use " << use + 2;
        EXPECT_EQ(Wisps(*star), 6u) << "use " << use + 2;
    }
}

TEST_F(CompositionTest, AStarWarmedInThePoolHoldsEachArmOnceAtItsFirstUse) {
    // Warmed before the level lists its wisp kinds, as a scene's warm-up is.
    const std::vector<std::string> kinds = wispKinds->Prefabs;
    wispKinds->Prefabs.clear();
    const std::string path = std::string(PrefabPath::compElementFolder) + "comp7";
    ASSERT_EQ(pool->Prewarm(path, 1), 1u);
    Seconds(0.2);
    // The kinds return before the star is taken, so its first use can make the wisps that the
    // warm-up could not.
    wispKinds->Prefabs = kinds;
    GameObject* star = pool->GetObj(path, {});
    Seconds(0.2);
    EXPECT_EQ(ChildrenNamed(*star, PrefabPath::comp5).size(), 4u) << "not the warmed arms and four more on them";
    EXPECT_EQ(Wisps(*star), 4u);
}

TEST_F(CompositionTest, CompositionsPlaceTheirWispsWhereTheyBelong) {
    GameObject* line = pool->GetObj(std::string(PrefabPath::compElementFolder) + "comp3", {});
    std::vector<float> ys;
    for (GameObject* w : ChildrenNamed(*line, kWisp)) ys.push_back(w->transform().localPosition().y);
    // Sorting keeps the check independent of the order in which the wisps were made; they stand 30
    // apart, centred on 0.
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<float>{-45, -15, 15, 45}));

    GameObject* single = pool->GetObj(PrefabPath::comp0, {});
    Seconds(0.05);
    EXPECT_EQ(Wisps(*single), 0u) << "Comp0 waits 0.1 s";
    Seconds(0.1);
    EXPECT_EQ(Wisps(*single), 1u);

    // Six arms through a point 150 south, each with its wisp riding the patrol.
    GameObject* star = pool->GetObj(std::string(PrefabPath::compElementFolder) + "comp6", {});
    Seconds(0.2);
    EXPECT_EQ(Wisps(*star), 6u);
    const auto arms = ChildrenNamed(*star, PrefabPath::comp5);
    ASSERT_EQ(arms.size(), 6u);
    EXPECT_EQ(arms[2]->transform().localPosition(), glm::vec3(0, -150, 0));
    // 60 fits a turn of 30 degrees per arm: index 2 gives 2 * 30, and six lines through one point
    // share 180 degrees.
    EXPECT_NEAR(arms[2]->transform().localEulerAngles().z, 60, 1e-3);

    // Nothing is made where the level lists no kinds.
    wispKinds->Prefabs.clear();
    // This composition fills while it is being taken, with no wait, so an immediate count of 0
    // does mean that nothing was made.
    GameObject* empty = pool->GetObj(std::string(PrefabPath::compElementFolder) + "comp2", {0, 100, 0});
    EXPECT_EQ(Wisps(*empty), 0u);
}

}  // namespace
}  // namespace qv::test
