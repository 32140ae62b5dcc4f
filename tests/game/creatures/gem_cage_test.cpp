/*
 * Checks what a cage decides to be when switched on, which look it shows, and what it frees when
 * the bird touches it. The flock's size steers both the draw and the outcome, so tests set it with
 * Companions first. Cage then places a cage, and Open forces a type and brings the bird to it. The
 * cage field holds the latest cage, which the helpers act on.
 */
#include <set>

#include "../progress/progress_fixture.hpp"
#include "game/creatures/cage_controller.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv::test {
namespace {

class GemCageTest : public ProgressTest {
protected:
    // Stores the outer object in cage and returns the controller found in it or its children. A
    // second call replaces the field, so a controller from an earlier cage must not be passed to
    // the helpers afterwards.
    CageController* Cage(glm::vec3 at = {0, 40, 0}) {
        cage = ObjectPool::Instance().GetObj(&holder->transform(), at, PrefabPath::cage);
        return cage->GetComponentInChildren<CageController>();
    }
    void Companions(int n) {
        // Clearing first makes n the whole flock and not an addition to it.
        flock->Clear();
        for (int i = 0; i < n; ++i) flock->SmallBird();
    }
    // The cage decides again each time it is switched on.
    int TypeAfterEnable(CageController* c) {
        cage->SetActive(false);
        cage->SetActive(true);
        return c->type;
    }
    void Open(CageController* c, int type) {
        // The type is set by hand, after the draw made on enabling, and before any frame runs: a
        // new cage placed where the bird already stands may be touched in the first frame.
        c->type = type;
        c->UpdateShow();
        Frames(1);
        bird->transform().SetPosition(cage->transform().position());
        Frames(1);
    }

    GameObject* cage = nullptr;
};

TEST_F(GemCageTest, AdventureCagesAreRareAndOnlyForASmallFlock) {
    struct Case {
        int companions;
        bool adventures;
    };
    // The limit lies between 5 and 6 companions, so both sides of it are tried.
    for (const Case& c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{11, false}}) {
        Companions(c.companions);
        CageController* controller = Cage();
        std::multiset<int> types;
        for (int i = 0; i < 400; ++i) types.insert(TypeAfterEnable(controller));
        const size_t adventures = types.count(CageController::adventure);
        if (c.adventures) {
            // Out of 400 draws, the bounds 20 and 70 allow a share between 5 and 17.5 percent,
            // wide enough for chance to vary.
            EXPECT_GT(adventures, 20u) << c.companions << " companions";
            EXPECT_LT(adventures, 70u) << c.companions << " companions";
        } else {
            EXPECT_EQ(adventures, 0u) << c.companions << " companions";
        }
        EXPECT_EQ(types.count(CageController::dayChange), 0u);
    }
}

TEST_F(GemCageTest, OnlyTheLookOfTheTypeShows) {
    CageController* c = Cage();
    for (int type : {0, 1, 2}) {
        c->type = type;
        c->UpdateShow();
        for (int look = 0; look < 3; ++look) EXPECT_EQ(c->gos[size_t(look)]->activeSelf(), look == type);
    }
}

TEST_F(GemCageTest, ANormalCageFreesOneCompanionAndBreaks) {
    // Two is the largest flock for which a normal cage still adds a companion; the second cage
    // below meets three.
    Companions(2);
    CageController* c = Cage();
    Open(c, CageController::normal);
    EXPECT_EQ(flock->Count(), 3);
    EXPECT_FALSE(cage->activeInHierarchy());
    EXPECT_EQ(records->light_ball_cnt, 1);
    EXPECT_EQ(Active(PrefabPath::broken), 1);
    EXPECT_EQ(Active(PrefabPath::collectWave4BigBird), 1);
    // With three a companion would crowd the flock: white spirits come instead.
    Open(Cage(), CageController::normal);
    EXPECT_EQ(flock->Count(), 3);
    EXPECT_EQ(Active(PrefabPath::whiteElf), 1) << "the first of the group at once";
}

TEST_F(GemCageTest, AnAdventureCageFreesAFlockUpToEleven) {
    std::set<int> grown;
    // Thirty rounds give each of the sizes 5, 6 and 7 ample chance to appear, as the set compared
    // at the end needs all three. From three companions the largest result is 10, so the cap of
    // eleven does not cut any round short.
    for (int round = 0; round < 30; ++round) {
        Companions(3);
        Open(Cage(), CageController::adventure);
        EXPECT_GE(flock->Count(), 3 + 5);
        EXPECT_LE(flock->Count(), 3 + 7);
        grown.insert(flock->Count() - 3);
    }
    EXPECT_EQ(grown, (std::set<int>{5, 6, 7}));
    // With more than four the cage frees as a normal one does: five make white spirits.
    Companions(5);
    Open(Cage(), CageController::adventure);
    EXPECT_EQ(flock->Count(), 5);
    EXPECT_EQ(Active(PrefabPath::whiteElf), 1);
    // The flock never grows past eleven.
    Companions(4);
    // Four and ten more would be fourteen, so the last three calls must add nothing.
    for (int i = 0; i < 10; ++i) flock->SmallBird();
    EXPECT_EQ(flock->Count(), SmallBirdGenManager::maxCompanions);
}

TEST_F(GemCageTest, ADayChangeCageOpensToTheBirdItself) {
    int asked = 0;
    // Declared after asked, the subscription is destroyed before the counter its lambda refers to.
    Subscription day = CageController::randomDayAsked.Add([&asked] { ++asked; });
    CageController* c = Cage();
    c->type = CageController::dayChange;
    // Switching the cage off and on would normally draw a type again; a day change must come
    // through unaltered.
    TypeAfterEnable(c);
    EXPECT_EQ(c->type, CageController::dayChange) << "a template's day-change cage stays one";
    Open(c, CageController::dayChange);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(flock->Count(), 0);
    EXPECT_FALSE(cage->activeInHierarchy());
}

TEST_F(GemCageTest, ACageIgnoresWhatCannotOpenIt) {
    Cage();
    GameObject* stranger = engine.CreateObject("Stranger");
    // The stranger has a body and a trigger right on the cage, so contact is possible and its tag
    // is what sets it apart from the bird.
    stranger->SetTag("Ghost");
    stranger->AddComponent<Rigidbody>()->isKinematic = true;
    stranger->AddComponent<SphereCollider>()->isTrigger = true;
    stranger->transform().SetPosition(cage->transform().position());
    Frames(2);
    EXPECT_TRUE(cage->activeInHierarchy());
    EXPECT_EQ(records->light_ball_cnt, 0);
}

}  // namespace
}  // namespace qv::test
