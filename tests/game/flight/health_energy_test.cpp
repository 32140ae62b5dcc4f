/*
 * Checks how the bird gains and spends health and energy, and how zones around it act on both.
 * Tests set the counters by hand, place a tagged object over the bird and let frames pass so that
 * physics reports the contact. Health is full at 3 and energy at 6, and both keep a fractional
 * part that turns into a point when it fills. Zone effects outlast the contact by half a second,
 * so the tests check after the object is destroyed too.
 */
#include <gtest/gtest.h>

#include "../creatures/danger_fixture.hpp"

namespace qv::test {
namespace {

class HealthEnergyTest : public DangerTest {
protected:
    // A still object of a tag with a sphere over the bird: a trigger, or a solid body.
    GameObject* Touching(std::string_view tag, bool trigger) {
        GameObject* o = engine.CreateObject(std::string(tag));
        o->SetTag(std::string(tag));
        o->transform().SetPosition(bird->transform().position());
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->isTrigger = trigger;
        // Only the solid kind gets a body of its own; a trigger relies on the bird's rigidbody for
        // the contact.
        if (!trigger) o->AddComponent<Rigidbody>();
        return o;
    }
};

TEST_F(HealthEnergyTest, ConsumingMoreThanThereIsEmptiesTheEnergyAndSaysSo) {
    int notices = 0;
    Subscription notice = HealthSignals::noEnegy.Add([&] { ++notices; });
    struct Case {
        int have, spend;
        bool ok;
        int left;
    };
    // Spending 2 with 1 left fails and still takes the last point, while spending exactly what is
    // there succeeds and gives no notice.
    for (const Case c : {Case{0, 1, false, 0}, Case{1, 2, false, 0}, Case{2, 1, true, 1}, Case{1, 1, true, 0}}) {
        enegy->m_enegy = c.have;
        // Notices and rings add up over the cases, so each case compares against the counts from
        // just before it.
        const int noticesBefore = notices;
        const int wavesBefore = Count(PrefabPath::collectWave4NoEnegy);
        EXPECT_EQ(enegy->Consume(c.spend), c.ok) << c.have << " spending " << c.spend;
        EXPECT_EQ(enegy->GetEnegy(), c.left);
        EXPECT_EQ(notices - noticesBefore, c.ok ? 0 : 1);
        EXPECT_EQ(Count(PrefabPath::collectWave4NoEnegy) - wavesBefore, c.ok ? 0 : 1) << "the no-energy ring at the bird";
    }
}

TEST_F(HealthEnergyTest, ABoostHealsAndATriggerBoostAtFullHealthChargesInstead) {
    enegy->m_enegy = 3;
    GameObject* boost = Touching("Boost", true);
    Frames(2);
    EXPECT_EQ(health->GetHealth(), 3);
    EXPECT_EQ(enegy->GetEnegy(), 4) << "one point of energy, once, however many of the bird's spheres it meets";
    // The first boost has to go, so that the next gain can come only from the solid one.
    Destroy(boost);

    health->health = 2;
    Touching("Boost", false);
    Frames(2);
    EXPECT_EQ(health->GetHealth(), 3) << "a solid boost heals";
    EXPECT_EQ(enegy->GetEnegy(), 5) << "and charges too";
}

TEST_F(HealthEnergyTest, AShockHealsAndTheExcessGoesToEnergy) {
    health->health = 1;
    enegy->m_enegy = 0;
    // Two points close the gap from 1 to 3. The eight left over would pass the energy maximum, so
    // energy stops at 6.
    Touching("Shock", true);
    Frames(2);
    EXPECT_EQ(health->GetHealth(), 3);
    EXPECT_EQ(enegy->GetEnegy(), 6) << "eight points over, capped at the energy maximum";
}

TEST_F(HealthEnergyTest, EnergyRefillsAPointPerHundredSecondsOrAboutOneASecondInAHighway) {
    enegy->m_enegy = 0;
    enegy->dotEnegy = 0;
    // 99 s × 0.01 is 0.99, just short of a point. Three seconds more bring it to about 1.02 and
    // the point is given.
    Frames(30 * 99);
    EXPECT_EQ(enegy->GetEnegy(), 0);
    EXPECT_NEAR(enegy->dotEnegy, 0.98f, 0.021f);
    Frames(30 * 3);
    EXPECT_EQ(enegy->GetEnegy(), 1) << "0.01 a second, a point once the part passes 1";

    GameObject* highway = Touching("Highway", true);
    Frames(30 * 4);
    EXPECT_TRUE(PlayerCollidar::inHighway);
    // About four points in four seconds on top of the one already there; the range allows for when
    // the contact begins and for the part carried over.
    EXPECT_GE(enegy->GetEnegy(), 4);
    EXPECT_LE(enegy->GetEnegy(), 5);
    Destroy(highway);
    // 20 frames are 0.67 s, which covers the half second that the flag stays up after the exit.
    Frames(20);
    EXPECT_FALSE(PlayerCollidar::inHighway) << "half a second after the bird left it";
}

TEST_F(HealthEnergyTest, PartPointsFillAndStopAtTheMaximum) {
    enegy->m_enegy = 5;
    enegy->dotEnegy = 0.95f;
    // 0.95 + 0.1 fills the sixth point, and the 0.05 over is thrown away because energy is now
    // full.
    enegy->addDot(0.1f);
    EXPECT_EQ(enegy->GetEnegy(), 6);
    EXPECT_FLOAT_EQ(enegy->dotEnegy, 0) << "nothing is kept at the maximum";
    EXPECT_FLOAT_EQ(enegy->GetEnegyRatio(0), 1);

    health->health = 3;
    health->recoverDot(0.5f);
    EXPECT_FLOAT_EQ(health->currentDotHealth, 0) << "no part point at full health";
    health->health = 2;
    enegy->m_enegy = 0;
    // The parts add up to 0.4, 0.8 and 1.2, so the third call gives the point.
    for (int i = 0; i < 3; ++i) health->recoverDot(0.4f);
    EXPECT_EQ(health->GetHealth(), 3);
    // Health is full again here, so both points go to energy.
    health->recoverBoth(2);
    EXPECT_EQ(enegy->GetEnegy(), 2);
}

TEST_F(HealthEnergyTest, ASwampDragsTheBirdUntilHalfASecondAfterItLeft) {
    GameObject* swamp = Touching("Swamp", true);
    Frames(2);
    EXPECT_FLOAT_EQ(body->drag, 18);
    EXPECT_FLOAT_EQ(body->angularDrag, 30);
    Destroy(swamp);
    // The exit is followed by 10 frames (0.33 s) and then 8 more (0.6 s in all), one check on each
    // side of the half second.
    Frames(10);
    EXPECT_FLOAT_EQ(body->drag, 18) << "a third of a second later";
    Frames(8);
    EXPECT_FLOAT_EQ(body->drag, 1);
    EXPECT_FLOAT_EQ(body->angularDrag, 0.05f);
}

TEST_F(HealthEnergyTest, AHealSourceSendsAStreamThatHealsHalfAPoint) {
    health->health = 2;
    GameObject* source = ObjectPool::Instance().GetObj(&holder->transform(), bird->transform().position() + glm::vec3(15, 0, 0),
                                                       "Prefabs/Gameplay/02.Ambient/Sky/HealSource");
    // Three seconds let the stream cross the 15 units to the bird. The two seconds after that
    // would show a second stream if the source did not rest.
    Frames(90);
    EXPECT_FLOAT_EQ(health->currentDotHealth, 0.5f) << "one stream came and healed";
    Frames(60);
    EXPECT_FLOAT_EQ(health->currentDotHealth, 0.5f) << "the source rests a minute";
    ASSERT_TRUE(source->activeSelf());
}

}  // namespace
}  // namespace qv::test
