/*
 * Runs riddles as objects in a scene: touches and waves flip crystals, ripples send lines along
 * the links, and a solved riddle gives way to a pylon. Riddle() builds a single one from a seed,
 * while the link and highway tests use bare holders without crystals. Flipping shows at once, but
 * completion, ripples and fading need frames or seconds to pass, so the order of touches and waits
 * matters in each test. Pool counts tell how many lines, highways or pylons are active at a given
 * moment.
 */
#include <algorithm>

#include "engine/physics/collider.hpp"
#include "game/creatures/pylon_health_controller.hpp"
#include "game/frame/math_util_obj.hpp"
#include "game/frame/recycle_root.hpp"
#include "game/galaxy/relation_line_sprite.hpp"
#include "game/world/highway_controller.hpp"
#include "game/galaxy/galaxy_fixture.hpp"

namespace qv::test {
namespace {

class RiddleSceneTest : public GalaxyTest {
protected:
    // A riddle built from seed with that many galaxies met (1: a 2-by-2 grid).
    RiddleHolder* Riddle(int seed, int met, glm::vec3 at = {0, 0, 8}) {
        // Must come before Init, as the number of galaxies met influences which layout is built.
        records->constellation_cnt = met;
        RiddleHolder* r = LoneRiddle(at, 0);
        r->Init(MathUtilObj(seed), 0);
        return r;
    }
    // The lights come in the order of _riddleCubeSet, the same order IndexOf counts in, so the two
    // can be combined.
    static std::vector<bool> Lights(const RiddleHolder& r) {
        std::vector<bool> lit;
        for (const auto& c : r._riddleCubeSet) lit.push_back(c.Get()->stateLight);
        return lit;
    }
    // Gives -1 for a crystal of another riddle. A caller that uses the result as an index must
    // pass one of this riddle's own.
    static int IndexOf(const RiddleHolder& r, const RiddleCube* cube) {
        for (size_t i = 0; i < r._riddleCubeSet.size(); ++i) {
            if (r._riddleCubeSet[i].Get() == cube) return int(i);
        }
        return -1;
    }
    static void Touch(RiddleCube& cube) {
        cube.transform().Find("RiddleTouchArea")->gameObject().GetComponent<RiddleTouch>()->OnTouch();
    }
    int RippleLines() const { return Active(PrefabPath::relationLineHolder); }
};

TEST_F(RiddleSceneTest, ATouchFlipsTheCrystalAndItsLinksAndASecondTouchRestoresWithoutARipple) {
    RiddleHolder* riddle = Riddle(3, 1);
    ASSERT_EQ(riddle->_riddleCubeSet.size(), 4u);
    RiddleCube* cube = riddle->Cube(0);
    const std::vector<bool> before = Lights(*riddle);
    Touch(*cube);
    const std::vector<bool> after = Lights(*riddle);
    for (size_t i = 0; i < before.size(); ++i) {
        const bool linked = std::any_of(cube->nbs.begin(), cube->nbs.end(),
                                        [&](const Ref<RiddleCube>& n) { return IndexOf(*riddle, n.Get()) == int(i); });
        // Exactly the touched crystal, number 0, and its links may change; the rest must keep
        // their light.
        EXPECT_EQ(after[i] != before[i], i == 0 || linked) << i;
    }
    // In a 2 by 2 grid each crystal has two links, so two lines are active right away.
    EXPECT_EQ(RippleLines(), int(cube->nbs.size()));  // one line to each link at once
    const double rippled = cube->receiveTime;
    Frames(3);
    Touch(*cube);
    EXPECT_EQ(Lights(*riddle), before);
    // An unchanged receiveTime shows that the quick second touch flipped the lights back but
    // started no new ripple.
    EXPECT_EQ(cube->receiveTime, rippled);
    // The ripple runs four steps out and its lines go 5 s after they land.
    Seconds(8);
    EXPECT_EQ(RippleLines(), 0);
    // With the old ripple over, a touch starts a new one again, seen by the later receiveTime.
    Touch(*cube);
    EXPECT_GT(cube->receiveTime, rippled);
}

TEST_F(RiddleSceneTest, EveryScrambledRiddleStartsUnsolvedAndItsScramblingTouchesSolveIt) {
    for (int seed = 1; seed <= 12; ++seed) {
        // The riddles stand 400 apart, so crystals of one stay clear of the next while all twelve
        // are in the scene together.
        RiddleHolder* riddle = Riddle(seed * 31, 9, {float(seed) * 400, 0, 8});
        ASSERT_FALSE(riddle->CheckComplete()) << seed;
        for (int i : riddle->scramblePresses) Touch(*riddle->Cube(i));
        EXPECT_EQ(riddle->LitCount(), int(riddle->_riddleCubeSet.size())) << seed;
        // The touches light the crystals at once; the riddle finds itself complete a frame later,
        // and its crystals stop showing their links after one more.
        Frames(1);
        EXPECT_TRUE(riddle->complete) << seed;
        Frames(1);
        for (const auto& c : riddle->_riddleCubeSet) EXPECT_TRUE(c.Get()->stopShowRelation);
    }
    // The crystals go 3 s after the solve; the ripples' lines they sent still go after theirs.
    Seconds(4);
    EXPECT_GT(RippleLines(), 0);
    Seconds(5);
    EXPECT_EQ(RippleLines(), 0);
}

TEST_F(RiddleSceneTest, ASmallWaveFlipsACrystalAsATouchDoesAndGoesBackToItsPool) {
    RiddleHolder* riddle = Riddle(3, 1);
    RiddleCube* cube = riddle->Cube(0);
    const std::vector<bool> before = Lights(*riddle);
    // A pooled wave whose ring, a part of it, carries the tag and the trigger.
    GameObject* wave = engine.CreateObject("StandInSmallWave");
    // The root carries the pool component and the body, while the child below has the tag and the
    // collider. The hit is thus reported by a part that is not itself the pooled object.
    wave->AddComponent<RecursiveLeaf>();
    // Kinematic, so the wave stays where the test puts it and is not moved by forces.
    wave->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* ring = engine.CreateObject("Ring", &wave->transform());
    ring->SetTag("SmallWave");
    auto* sphere = ring->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 2;
    // 30 units off in z with a radius of 2: no contact, so the lights must not change yet.
    wave->transform().SetPosition(cube->transform().position() + glm::vec3(0, 0, 30));
    Frames(1);
    EXPECT_EQ(Lights(*riddle), before);
    wave->transform().SetPosition(cube->transform().position());
    Frames(2);
    // The whole wave is switched off, not just the ring that made the contact.
    EXPECT_FALSE(wave->activeSelf());
    std::vector<bool> expected = before;
    expected[0] = !expected[0];
    // The expected lights are those a touch would give: crystal 0 and each of its links flipped
    // once.
    for (const auto& n : cube->nbs) expected[size_t(IndexOf(*riddle, n.Get()))].flip();
    EXPECT_EQ(Lights(*riddle), expected);
    EXPECT_GT(RippleLines(), 0);
}

TEST_F(RiddleSceneTest, AWaveStillFlipsASolvedRiddlesCrystalsUntilTheyGoButTheSolveRunsOnce) {
    StarCompHolder* g = Galaxy("TOLVEN");
    RiddleHolder* riddle = Riddles(*g)[0];
    for (int i : riddle->scramblePresses) Touch(*riddle->Cube(i));
    Frames(2);
    ASSERT_TRUE(riddle->complete);
    RiddleCube* cube = riddle->Cube(0);
    GameObject* wave = engine.CreateObject("StandInSmallWave");
    wave->SetTag("SmallWave");
    wave->AddComponent<Rigidbody>()->isKinematic = true;
    wave->AddComponent<SphereCollider>()->isTrigger = true;
    wave->transform().SetPosition(cube->transform().position());
    Frames(2);
    // All crystals were lit by the solve, so the wave's flip turns this one dark, and complete
    // must stay set all the same.
    EXPECT_FALSE(cube->stateLight);
    EXPECT_TRUE(riddle->complete);
    Seconds(4);
    EXPECT_TRUE(riddle->_riddleCubeSet.empty());
    // A single pylon after the wait shows that the wave did not set off a second solve.
    EXPECT_EQ(Active(PrefabPath::pylon4Galaxy), 1);
    // The pylon left in the crystals' place is fully lit and holds no spirits.
    const auto* pylon = engine.FindObjectOfType<PylonHealthController>();
    ASSERT_TRUE(pylon);
    EXPECT_EQ(pylon->health, PylonHealthController::HealthLimit);
    EXPECT_EQ(pylon->WhiteElfCnt, 0);
    EXPECT_EQ(records->_catch_constellation_name_list, std::vector<std::string>{"TOLVEN"});
}

TEST_F(RiddleSceneTest, DroppingLinksNeverLeavesARiddleAlone) {
    std::vector<RiddleHolder*> line;
    for (int i = 0; i < 4; ++i) line.push_back(LoneRiddle({float(i) * 1000, 0, 8}, i));
    // The last one's only link must stay even though the hub drops its farthest.
    for (int i = 1; i < 4; ++i) line[0]->AddNeighber(line[size_t(i)], true);
    // A limit of one would cut two links, but each outer riddle has no other. The hub must keep 1
    // and 2; for riddle 3, its own side of the link is what counts.
    line[0]->CheckNb(1);
    EXPECT_TRUE(line[0]->LinkedTo(line[1]) && line[0]->LinkedTo(line[2]));
    EXPECT_TRUE(line[3]->LinkedTo(line[0]));
    for (RiddleHolder* r : line) EXPECT_FALSE(r->nbs.empty());
    // A riddle's single link is kept from both sides.
    line[1]->RemoveNb(line[0], true);
    EXPECT_TRUE(line[1]->LinkedTo(line[0]) && line[0]->LinkedTo(line[1]));
    // Linking a riddle to itself must have no effect.
    line[0]->AddNeighber(line[0], true);
    EXPECT_FALSE(line[0]->LinkedTo(line[0]));
}

TEST_F(RiddleSceneTest, ALinkGetsOneHighwayOfLength850AtTheMidpointOfRiddlesAThousandApart) {
    RiddleHolder* a = LoneRiddle({0, 0, 8}, 0);
    RiddleHolder* b = LoneRiddle({600, 800, 8}, 1);
    a->AddNeighber(b, true);
    // This local map of laid highways hides the fixture's records inside the test. It is keyed by
    // the two riddle numbers, as in "0-1", so the far end of a link finds the entry already there.
    std::map<std::string, ObjectRef> records;
    a->Highway(records);
    b->Highway(records);  // the far end of the same link
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Active(PrefabPath::highway), 1);
    const Transform& road = records.at("0-1").Get()->transform();
    // The riddles are 1000 apart (600 and 800 as the short sides), and a road of 850 centred
    // between them leaves 75 free at each end.
    EXPECT_NEAR(road.lossyScale().y, 850, 1e-2f);
    EXPECT_NEAR(glm::distance(road.position(), glm::vec3(300, 400, 0)), 0, 1e-2f);
    // The road's up axis must point along the link, which is (600, 800) divided by 1000.
    EXPECT_NEAR(glm::dot(road.up(), glm::vec3(0.6f, 0.8f, 0)), 1, 1e-4f);
    EXPECT_EQ(records.at("0-1").Get()->tag(), "Highway");
    a->Highway(records);  // a link already laid gets no second highway
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(Active(PrefabPath::highway), 1);
}

TEST_F(RiddleSceneTest, ALineFadesInHoldsAndGoesAndALineTooShortIsRefused) {
    // Each call takes a line from the pool, so the refused line and the shown one are asked for
    // separately.
    auto line = [&] {
        return ObjectPool::Instance().GetObj(PrefabPath::galaxyRelationLine, {})->GetComponent<RelationLineSprite>();
    };
    EXPECT_FALSE(line()->SetLine({0, 0, 5000}, {1000, 0, 5000}, 11.9f, 0.1f, false));
    RelationLineSprite* shown = line();
    ASSERT_TRUE(shown->SetLine({0, 0, 5000}, {1000, 0, 5000}, 50, 0.1f, false));
    EXPECT_NEAR(shown->alpha(), 0, 1e-4f);
    Seconds(5.1);
    EXPECT_NEAR(shown->alpha(), 0.1f, 1e-4f);
    Seconds(38);  // held until 45 s, then 5 s of fading out
    EXPECT_NEAR(shown->alpha(), 0.1f, 1e-4f);
    Seconds(6.7);
    EXPECT_TRUE(shown->gameObject().activeSelf());
    // At 49.8 s, with 0.2 s of the 5 s fade left, the line is almost invisible but still active.
    // It goes back once 50 s are over, which the next wait passes at 50.2 s.
    EXPECT_LT(shown->alpha(), 0.01f);
    Seconds(0.4);
    EXPECT_FALSE(shown->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(RelationLineSprite::DimAlpha(4), 0.625f);
    EXPECT_FLOAT_EQ(RelationLineSprite::DimAlpha(1), 0.1875f);
}

}  // namespace
}  // namespace qv::test
