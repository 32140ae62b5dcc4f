/*
 * Drives pylons through direct light changes, tagged touchers and pool reuse, and checks their
 * light, spirits, waves, look and records. Light runs from 0 to 4, and a hit passes through
 * Change, which may release a spirit, send waves or, for a negative hit, shatter the pylon. Waves
 * are held back by a gate of about three seconds, so tests that expect a big wave first wait it
 * out. Chances are measured over many pylons against a tolerance. The last tests use the pooled
 * templates, including the gate whose middle pylon splits it at full light.
 */
#include <gtest/gtest.h>

#include "content/creatures/pylon_templates.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "friends_fixture.hpp"
#include "game/creatures/pylon_gate_controller.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv::test {
namespace {

constexpr glm::vec3 kNear{0, 30, 0};  // near enough to the bird for the records to count

class PylonTest : public FriendsTest {
protected:
    PylonTest() { Marker(PrefabPath::whiteElf); }
    // Returns the MaxSize of the first active big wave found, or -1 if there is none. A test that
    // wants the size of a certain wave must make sure that no older one is still active.
    int BigWaveSize() const {
        for (Transform* t : holder->transform().children()) {
            if (t->gameObject().name() == PrefabPath::pylonWave && t->gameObject().activeSelf()) {
                return t->gameObject().GetComponent<CollectWave>()->MaxSize;
            }
        }
        return -1;
    }
    // At 30 frames a second, 95 frames are about 3.17 s, just over the three seconds of the gate.
    void PastTheWaveGate() { Frames(95); }
};

TEST_F(PylonTest, AFullPylonReleasesOneSpiritAHitWhileItHoldsAny) {
    PylonHealthController* pylon = Pylon(kNear, 4, 2);
    EXPECT_TRUE(pylon->active()) << "its spirits show";
    // Three hits meet two spirits: the first two release one each and the third finds none left,
    // yet still counts as a change that leaves the pylon full.
    for (int hit = 0; hit < 3; ++hit) pylon->Change(1);
    EXPECT_EQ(CountRecords(RecordEventType::wake_white_elf), 2);
    EXPECT_EQ(Count(PrefabPath::whiteElf), 2);
    EXPECT_EQ(CountRecords(RecordEventType::enlight_pylon), 3) << "every change that leaves it full counts";
    EXPECT_EQ(pylon->WhiteElfCnt, 0);
    EXPECT_FALSE(pylon->active()) << "no spirits left to show";
}

TEST_F(PylonTest, SetUpReachingFullLightIsNoRecordAndARandomPylonStaysInRange) {
    Pylon(kNear, 4, 0);
    EXPECT_EQ(CountRecords(RecordEventType::enlight_pylon), 0);
    for (int i = 0; i < 50; ++i) {
        // Asks for light 9, beyond the range, to see it cut to 4.
        PylonHealthController* p = Pylon(kNear + glm::vec3(0, 0, float(i)), 9, 0);
        EXPECT_EQ(p->health, 4) << "clamped";
        // With config off, switching the pylon off and on again makes it draw its own light
        // instead of taking the configured one. Fifty draws probe the range from 0 to 4.
        p->config = false;
        p->gameObject().SetActive(false);
        p->gameObject().SetActive(true);
        EXPECT_GE(p->health, 0);
        EXPECT_LE(p->health, 4);
    }
}

TEST_F(PylonTest, APylonsOwnWaveLeavesItAndAnothersLightsIt) {
    PylonHealthController* pylon = Pylon(kNear, 1);
    PylonHealthController* other = Pylon(kNear + glm::vec3(300, 0, 0), 1);
    // The third argument names the pylon the wave belongs to. The pylon's light stays at 1 for its
    // own wave and goes to 2 for the other's.
    GameObject* own = Touch(TagConstant::PylonWave, kNear, &pylon->gameObject());
    Frames(1);
    EXPECT_EQ(pylon->health, 1);
    // Removes the first wave, so that only the foreign one can account for the next change in
    // light.
    Destroy(own);
    GameObject* foreign = Touch(TagConstant::PylonWave, kNear, &other->gameObject());
    Frames(1);
    EXPECT_EQ(pylon->health, 2);
    Destroy(foreign);
    // Two full pylons do not echo each other's waves for ever.
    PylonHealthController* full = Pylon(kNear + glm::vec3(0, 0, 40), 4);
    // Waits out the gate, so that the missing waves below are due to the full light and not to the
    // gate still being shut.
    PastTheWaveGate();
    Touch(TagConstant::PylonWave, full->transform().position(), &other->gameObject());
    Frames(1);
    EXPECT_EQ(Count(PrefabPath::pylonWave), 0);
    EXPECT_EQ(Count(PrefabPath::pylonWaveSmall), 0);
}

TEST_F(PylonTest, TwoHitsWithinThreeSecondsMakeOneBigWaveAndTwoSmallOnes) {
    PylonHealthController* pylon = Pylon(kNear, 0);
    pylon->Change(1);
    EXPECT_EQ(Count(PrefabPath::pylonWave), 0) << "a new pylon waits out the gate first";
    PastTheWaveGate();
    pylon->Change(1);
    // The first hit took the light from 0 to 1 and this one takes it to 2. The size belongs to
    // light 1, the value before the hit.
    EXPECT_EQ(BigWaveSize(), 164) << "sized by the light before the hit";
    pylon->Change(1);
    // The third hit comes at once after the second, so the gate lets no second big wave through,
    // while each of the two hits still sends a small one.
    EXPECT_EQ(Count(PrefabPath::pylonWave), 1);
    EXPECT_EQ(Count(PrefabPath::pylonWaveSmall), 2) << "the first small wave is long gone";
}

TEST_F(PylonTest, BigWaveSizesByLight) {
    for (const auto& [light, size] : {std::pair{0, 75}, std::pair{2, 431}, std::pair{4, 1500}}) {
        PylonHealthController* pylon = Pylon(kNear, light);
        PastTheWaveGate();
        pylon->Change(1);
        EXPECT_EQ(BigWaveSize(), size) << "light " << light;
        // About 13 s. A wave left over from this round would be the first one BigWaveSize finds in
        // the next.
        Frames(400);  // the wave spreads and goes
    }
}

TEST_F(PylonTest, ARedRingShattersADarkPylonOneTimeInFiveALitOneInTwenty) {
    for (const auto& [light, chance] : {std::pair{0, 0.2}, std::pair{2, 0.05}}) {
        int shattered = 0;
        constexpr int kPylons = 1000;
        for (int i = 0; i < kPylons; ++i) {
            PylonHealthController* pylon = Pylon(kNear, light);
            pylon->Change(-1);
            // A survivor loses one light but never goes below 0: light 2 becomes 1 and light 0
            // stays 0.
            if (!pylon->gameObject().activeSelf()) ++shattered;
            else EXPECT_EQ(pylon->health, std::max(light - 1, 0));
            // Switches survivors off too, so that pylons do not pile up at the one spot where the
            // next is placed.
            pylon->gameObject().SetActive(false);
        }
        // The tolerance is a third of the chance: 0.2 may come out between about 0.133 and 0.267,
        // and 0.05 between about 0.033 and 0.067.
        EXPECT_NEAR(double(shattered) / kPylons, chance, chance / 3) << "light " << light;
        EXPECT_EQ(Count(PrefabPath::pylonApart), shattered);
        Frames(1);
        // Switches the shatter effects off, because the count above is compared with this round's
        // number alone.
        for (Transform* t : holder->transform().children()) {
            if (t->gameObject().name() == PrefabPath::pylonApart) t->gameObject().SetActive(false);
        }
    }
}

TEST_F(PylonTest, ContactsBySortOfToucher) {
    struct Case {
        std::string_view tag;
        int delta;
    };
    // Each delta is what one contact adds to a light of 2, which leaves room both up and down.
    // SmallBird0 lights the pylon, but the bare tag SmallBird does not.
    for (const Case c : {Case{"CollectWave", 1}, Case{"Shock", 1}, Case{"SmallBird0", 1}, Case{"SmallBird", 0},
                         Case{"CollectWave4BigBird", 1}, Case{"CollectWave4Bird5", 1}, Case{"RedElfWave", -1},
                         Case{"Cloud", 0}}) {
        PylonHealthController* pylon = Pylon(kNear + glm::vec3(500, 0, 0), 2);
        GameObject* toucher = Touch(c.tag, pylon->transform().position());
        Frames(1);
        // A red wave may shatter the pylon, one time in twenty at this light. There is then no
        // light left to compare, so the check is skipped.
        if (pylon->gameObject().activeSelf()) {
            EXPECT_EQ(pylon->health, 2 + c.delta) << c.tag;
        }
        Destroy(toucher);
        pylon->gameObject().SetActive(false);
        Frames(1);
    }
}

TEST_F(PylonTest, TheBirdsTouchLightsAndScores) {
    // Starts one below full, so a single touch gives the light, the score and the full-light
    // record together.
    PylonHealthController* pylon = Pylon(kNear, 3);
    Touch(TagConstant::PlayerGoodTouch, kNear);
    Frames(1);
    EXPECT_EQ(pylon->health, 4);
    EXPECT_EQ(CountScores(ScoreEventType::enlight_it), 1);
    EXPECT_EQ(CountRecords(RecordEventType::enlight_pylon), 1);
}

TEST_F(PylonTest, TheLookFollowsTheLight) {
    struct Row {
        int h;
        float glow, rim;
        int turn;
        glm::vec3 aura;
    };
    // Glow is 4 plus half the light, and turn is ten times the light. The aura grows by 0.05 in x
    // and y and 0.075 in z per light up to 3, then jumps to 1 at light 4 instead of going on to
    // 0.3.
    for (const Row r : {Row{0, 4, 10, 0, {0.1f, 0.1f, 0}}, Row{1, 4.5f, 5, 10, {0.15f, 0.15f, 0.075f}},
                        Row{2, 5, 2, 20, {0.2f, 0.2f, 0.15f}}, Row{3, 5.5f, 0.8f, 30, {0.25f, 0.25f, 0.225f}},
                        Row{4, 6, 0.4f, 40, {1, 1, 1}}}) {
        EXPECT_FLOAT_EQ(PylonHealthController::GlowRangeFor(r.h), r.glow) << r.h;
        EXPECT_FLOAT_EQ(PylonHealthController::RimRangeFor(r.h), r.rim) << r.h;
        EXPECT_EQ(PylonHealthController::TurnSpeedFor(r.h), r.turn) << r.h;
        EXPECT_NEAR(glm::distance(PylonHealthController::AuraSizeFor(r.h), r.aura), 0, 1e-5) << r.h;
    }
    // A light below the table gets a rim value of its own, not that of light 0.
    EXPECT_FLOAT_EQ(PylonHealthController::RimRangeFor(-1), 0.25f);
}

TEST_F(PylonTest, TheStatisticsNameOfAPylonIsItsPositionsBitsMixed) {
    // 1.0f is 0x3f800000 and -2.0f 0xc0000000; -0 counts as 0.
    EXPECT_EQ(PylonHealthController::PositionHash({-0.0f, 1, -2}), int32_t(0xfe000000u ^ 0xf0000000u));
    EXPECT_EQ(PylonHealthController::PositionHash({0, 0, 0}), 0);
}

TEST_F(PylonTest, TheTemplateShowsOneLevelPerMaterialAndTurnsWithTheLight) {
    auto make = [&](int light) {
        GameObject* o = ObjectPool::Instance().GetObj(&holder->transform(), kNear, PylonTemplatePath::pylon);
        auto* health = o->GetComponent<PylonHealthController>();
        // Sets the field directly, past Change, so no record or wave comes of it. UpdateShow then
        // has to be called to bring the look in line.
        health->health = light;
        health->UpdateShow(true);
        return o;
    };
    GameObject* a = make(2);
    GameObject* b = make(2);
    GameObject* c = make(4);
    auto glowOf = [](GameObject* o) { return o->transform().Find("Glow")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial; };
    // Compares material pointers, not values: two pylons of equal light must share one material
    // object to be drawn together.
    EXPECT_EQ(glowOf(a), glowOf(b)) << "one instanced batch a light level";
    EXPECT_NE(glowOf(a), glowOf(c));
    // The same 6 that GlowRangeFor gives for light 4, now read from the material. The body's speed
    // of 20 below is TurnSpeedFor at light 2.
    EXPECT_FLOAT_EQ(glowOf(c)->GetFloat("_GlowRange"), 6);
    EXPECT_FLOAT_EQ(a->transform().Find("Body")->gameObject().GetComponent<Rotate>()->speed, 20);
    EXPECT_NE(a->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>()->mesh, nullptr) << "its stone";
}

TEST_F(PylonTest, APooledPylonStartsAfreshAtEveryUse) {
    // A used pylon that still held spirits comes back with the one-in-five draw of a new one.
    int holding = 0;
    constexpr int kUses = 300;
    for (int i = 0; i < kUses; ++i) {
        GameObject* o = ObjectPool::Instance().GetObj(&holder->transform(), kNear, PylonTemplatePath::pylon);
        auto* light = o->GetComponent<PylonHealthController>();
        // Adds 1 when this use came with spirits. The count is then set to 3 before the pylon goes
        // back, so a value carried over would push the share towards 1 instead of 0.2.
        holding += light->WhiteElfCnt > 0;
        light->WhiteElfCnt = 3;
        ObjectPool::Instance().RecycleComposite(*o);
    }
    EXPECT_NEAR(double(holding) / kUses, 0.2, 0.08);
    // A broken pylon is dim and sunk at every use, where its cell placed it.
    for (int i = 0; i < 40; ++i) {
        GameObject* o = ObjectPool::Instance().GetObjLocal(&holder->transform(), {7, 30, 0}, PylonTemplatePath::brokenPylon);
        Frames(1);
        EXPECT_LE(o->GetComponent<PylonHealthController>()->health, 1) << "use " << i;
        // The local x and y must stay as placed. Only z may change, and it ends at 3 or more.
        EXPECT_EQ(glm::vec2(o->transform().localPosition()), glm::vec2(7, 30));
        EXPECT_GE(o->transform().localPosition().z, 3);
        ObjectPool::Instance().RecycleComposite(*o);
    }
}

TEST_F(PylonTest, TheStoryTriggerAsksTheBoundStageForTheDawnAndTheEffectReplays) {
    PylonHealthController* pylon = Pylon(kNear, 1);
    pylon->StoryTrigger();  // no story bound: nothing
    std::vector<int> asked;
    pylon->_StoryStageZero = [&asked](int step) { asked.push_back(step); };
    pylon->StoryTrigger();
    // Exactly one entry: the call made before the story was bound left nothing to be delivered
    // later.
    EXPECT_EQ(asked, std::vector<int>{1});
    GameObject* o = ObjectPool::Instance().GetObj(&holder->transform(), kNear, PylonTemplatePath::pylon);
    auto* motes = o->GetComponentInChildren<ParticleSystem>(true);
    ASSERT_NE(motes, nullptr);
    motes->Stop();
    o->GetComponent<PylonHealthController>()->PlayEffect();
    EXPECT_TRUE(motes->isPlaying());
}

TEST_F(PylonTest, TheGateSplitsOnTheHitThatLightsItsPylonAndTheSidesGlideApart) {
    GameObject* gate = ObjectPool::Instance().GetObj(&holder->transform(), kNear, PylonTemplatePath::pylonGate);
    auto* split = gate->GetComponent<PylonGateController>();
    int opened = 0;
    split->_StoryStageOne = [&] { ++opened; };
    auto* middle = gate->transform().Find("MiddlePylon");
    ASSERT_NE(middle, nullptr);
    auto* light = middle->gameObject().GetComponent<PylonHealthController>();
    // One touch brings the middle pylon to 3, which must not split the gate. The second brings it
    // to 4, which must.
    light->health = 2;
    Touch(TagConstant::PlayerGoodTouch, kNear);
    Frames(1);
    EXPECT_FALSE(split->split) << "light 3 is not enough";
    // The first toucher stays where it is, so this must be a new toucher to make a new contact.
    Touch(TagConstant::PlayerGoodTouch, kNear + glm::vec3(0, 0, 0.5f));
    Frames(1);
    EXPECT_TRUE(split->split);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(middle->gameObject().activeSelf());
    // 150 frames are 5 s, by which time the sides have glided to 50 units either side of the
    // gate's centre.
    Frames(150);
    EXPECT_FALSE(split->split) << "5 s later";
    const auto* left = gate->transform().Find("LeftPylon");
    const auto* right = gate->transform().Find("RightPylon");
    EXPECT_TRUE(left->gameObject().activeSelf());
    EXPECT_NEAR(left->localPosition().x, -50, 0.5f);
    EXPECT_NEAR(right->localPosition().x, 50, 0.5f);
}

}  // namespace
}  // namespace qv::test
