/*
 * Runs the parts around the bird's flight in the flight world: the wind it receives, its animator
 * flags, the objects that follow it, the state dump, a second set of flight components, and the
 * answers to rocks and shocks. Wind reaches the bird through a tagged trigger zone, from which the
 * receiver picks a source and sets the outForce that the flight adds to its speed. Most results
 * appear only after physics or routines have run, so the frame counts, at 30 a second, are part of
 * what is tested.
 */
#include "flight_fixture.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/creatures/player_tracker.hpp"
#include "game/flight/alternate_controllers.hpp"
#include "game/flight/bird_state.hpp"
#include "game/flight/camera_effet.hpp"
#include "game/flight/force_coli_controller.hpp"
#include "game/flight/player_controller.hpp"
#include "game/flight/shock_receiver.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv::test {
namespace {

// Flight with wind objects: a body that moves, carrying a flow-zone trigger around the bird.
class WindTest : public FlightTest {
protected:
    // Builds the wind at the origin with its zone as the first child, which a test can switch off
    // without touching the wind itself. The body is kinematic, so it keeps the given velocity
    // whatever it meets, and the default radius keeps a flying bird inside.
    GameObject* Wind(const char* name, glm::vec3 velocity, float radius = 200) {
        engine.BeginBuild();
        GameObject* wind = engine.CreateObject(name);
        auto* windBody = wind->AddComponent<Rigidbody>();
        windBody->velocity = velocity;
        windBody->isKinematic = true;
        GameObject* zone = engine.CreateObject("Zone", &wind->transform());
        zone->SetTag(std::string(TagConstant::FlowZone));
        auto* trigger = zone->AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = radius;
        engine.EndBuild();
        return wind;
    }
};

TEST_F(WindTest, InsideAFlowZoneTheBirdTakesTheWindAndItFadesAfterwards) {
    GameObject* wind = Wind("Wind", {0, 30, 0});
    Frames(3);
    EXPECT_EQ(receiver->targetSprite.Get(), wind);
    // The margin allows for one frame of fading: 30 * 1.5 / 30 is 1.5, so anything from about 28.5
    // up will do.
    EXPECT_NEAR(glm::length(receiver->outForce), 30, 30 * 1.5 / 30 + 1e-3);
    // The steering point sits 15 ahead of the wind object, along the force.
    const glm::vec3 lead = receiver->target->transform().position() - wind->transform().position();
    EXPECT_NEAR(glm::distance(lead, glm::vec3(0, 15, 0)), 0, 1e-3);

    wind->transform().GetChild(0)->gameObject().SetActive(false);  // the bird leaves the zone
    const float before = glm::length(receiver->outForce);
    Frames(1);
    // One frame takes off 5 percent, as 1.5 / 30 is 0.05; a force of 30 would drop to 28.5.
    EXPECT_NEAR(glm::length(receiver->outForce), before * (1 - kFrame * 1.5), 1e-3);
}

TEST_F(WindTest, AFasterWindTakesOverAndAnInactiveOneIsForgotten) {
    GameObject* slow = Wind("Slow", {0, 30, 0});
    Frames(2);
    GameObject* fast = Wind("Fast", {40, 0, 0});
    Frames(2);
    EXPECT_EQ(receiver->targetSprite.Get(), fast);
    // The new force is 40, and one frame of fading would leave 38, so 35 can be passed only if the
    // fast wind has really taken over.
    EXPECT_GT(receiver->outForce.x, 35);
    fast->SetActive(false);
    Frames(2);
    // The slow wind's zone still surrounds the bird, so the receiver falls back to it without a
    // new entry into the zone.
    EXPECT_EQ(receiver->targetSprite.Get(), slow);
}

TEST_F(WindTest, APausedReceiverIgnoresWind) {
    // Set before the wind exists, so that the receiver has no frame in which to pick it up.
    receiver->Pause = true;
    Wind("Wind", {0, 30, 0});
    Frames(3);
    EXPECT_FALSE(receiver->targetSprite);
    EXPECT_EQ(receiver->outForce, glm::vec3(0));
}

TEST_F(WindTest, AStrongWindCarriesTheBirdAtItsSpeed) {
    actor->Move({0, 1});
    Wind("Wind", {0, 60, 0});
    Frames(60);
    // The bird alone flies at about 24, so a speed above 40 has to come from the wind.
    EXPECT_GT(Speed(), 40);
}

TEST_F(FlightTest, TheAnimatorFlagsFollowTheActions) {
    anim->Dash();
    EXPECT_TRUE(animator->GetBool("Dash"));
    EXPECT_FALSE(animator->GetBool("Run"));
    struct Case {
        float angle;
        bool left, right;
    };
    // The limit of 5 degrees is exclusive on both sides. Going from 6 to 5 in one run also shows
    // that a smaller turn clears the flag set before it.
    for (const Case c : {Case{6, true, false}, Case{5, false, false}, Case{-5, false, false}, Case{-6, false, true}}) {
        anim->Turn(c.angle);
        EXPECT_EQ(animator->GetBool("TurnLeft"), c.left) << c.angle;
        EXPECT_EQ(animator->GetBool("TurnRight"), c.right) << c.angle;
    }
    anim->Stop();
    EXPECT_TRUE(animator->GetBool("Idle"));
    // The last turn, by -6, left TurnRight set, so Stop has to clear it.
    EXPECT_FALSE(animator->GetBool("Run") || animator->GetBool("Glide") || animator->GetBool("TurnRight"));

    anim->TryPrepare();
    EXPECT_TRUE(animator->GetBool("PrepareAct"));
    Frames(11);  // 0.37 s
    EXPECT_TRUE(animator->GetBool("PrepareAct"));
    // The flag holds at 11 frames, 0.37 s, and is gone at 13, 0.43 s, so it lasts for about 0.4 s.
    Frames(2);
    EXPECT_FALSE(animator->GetBool("PrepareAct"));
    anim->Act();
    Frames(16);
    EXPECT_FALSE(animator->GetBool("Act"));
}

TEST_F(FlightTest, EverySecondAFlyingBirdBeatsOrGlidesAndAStoppedOneRests) {
    actor->Move({0, 1});
    int glides = 0;
    for (int second = 0; second < 40; ++second) {
        Frames(30);
        glides += animator->GetBool("Glide");
    }
    // The choice between beating and gliding varies, so the bounds are wide: they only rule out a
    // bird that hardly ever glides or does little else.
    EXPECT_GT(glides, 5);
    EXPECT_LT(glides, 35);
    controller->StopMove();
    // One frame more than a second, so that the next choice falls after the stop and would show if
    // it set the bird beating again.
    Frames(31);
    EXPECT_TRUE(animator->GetBool("Idle"));
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(FlightTest, ANewerBirdControllerReplacesTheOlderOne) {
    auto* first = bird->AddComponent<PlayerController>();
    EXPECT_EQ(PlayerController::Instance.Get(), first);
    EXPECT_EQ(first->m_SpriteActManager.Get(), actor);
    GameObject* other = engine.CreateObject("Player2");
    auto* second = other->AddComponent<PlayerController>();
    EXPECT_EQ(PlayerController::Instance.Get(), second);
    // The search covers inactive objects too and no frame has run, so the older bird is destroyed
    // on the spot and not merely switched off.
    EXPECT_EQ(engine.FindIncludingInactive("Player"), nullptr);  // gone at once
}

TEST_F(FlightTest, ATrackerKeepsItsOffsetFromTheBird) {
    engine.BeginBuild();
    GameObject* anchor = engine.CreateObject("Anchor");
    anchor->transform().SetPosition({3, -2, 1});
    auto* tracker = anchor->AddComponent<PlayerTracker>();
    engine.EndBuild();
    actor->Move({0, 1});
    Frames(20);
    EXPECT_NEAR(glm::distance(anchor->transform().position() - bird->transform().position(), glm::vec3(3, -2, 1)),
                0, 1e-3);
    // The forced offset now replaces the one taken at the start: the height difference goes from
    // -2 to 5.
    tracker->WithForceDiff = true;
    tracker->forceDiff = {0, 5, 0};
    Frames(1);
    EXPECT_NEAR(anchor->transform().position().y - bird->transform().position().y, 5, 1e-3);
    // WithForceDiff is still on, so this also shows that no_diff wins over it.
    tracker->no_diff = true;
    Frames(1);
    EXPECT_NEAR(glm::distance(anchor->transform().position(), bird->transform().position()), 0, 1e-3);
}

TEST_F(FlightTest, TheDumpShowsWhereTheBirdIsAndWhatItDoes) {
    bird->transform().SetPosition({1, 2, 3});
    context->ForceTurn({1, 0});
    nlohmann::json state = BirdStateJson();
    EXPECT_NEAR(state["heading"].get<double>(), 90, 1e-3);  // compass degrees: east
    EXPECT_EQ(state["moveState"], "Stop");
    EXPECT_EQ(state["z"], 3.0);
    // Southwest is 180 + 45 degrees; the heading is given as 225 and not as -135.
    context->ForceTurn({-1, -1});
    EXPECT_NEAR(BirdStateJson()["heading"].get<double>(), 225, 1e-3);
    actor->Move({0, 1});
    Frames(5);
    state = BirdStateJson();
    EXPECT_NEAR(state["speed"].get<double>(), 24, 2);
    EXPECT_EQ(state["moveState"], "Normal");
    engine.Destroy(bird);
    Frames(1);
    // Once the bird is gone the dump is null, and does not repeat its last state.
    EXPECT_TRUE(BirdStateJson().is_null());
}

TEST_F(FlightTest, TheAlternateSetFliesAtAFixedSpeedAndDashesTheSameWay) {
    engine.BeginBuild();
    GameObject* other = engine.CreateObject("Alternate");
    auto* otherBody = other->AddComponent<Rigidbody>();
    engine.CreateObject("FlyBody", &other->transform());
    auto* alternate = other->AddComponent<MoveController2>();
    auto* receiver2 = other->AddComponent<OutForceReceiver2>();
    engine.EndBuild();
    // Put straight into the receiver, with no zone needed. A wind of 60 would show clearly in the
    // speed if this set added it.
    receiver2->outForce = {0, 60, 0};
    alternate->Move({1, 0});
    Frames(30);
    EXPECT_NEAR(glm::length(otherBody->velocity), 24, 2);  // the wind does not carry it
    alternate->moveStateContext->Trapped = true;
    Frames(60);
    // Being trapped halves the flying speed from 24 to 12.
    EXPECT_NEAR(glm::length(otherBody->velocity), 12, 1);
    EXPECT_TRUE(alternate->ForceDash({0, 1}));
    // The second dash is refused because the first has only just begun.
    EXPECT_FALSE(alternate->ForceDash({1, 0}));
    EXPECT_EQ(receiver2->outForce, glm::vec3(0));
    Frames(3);
    EXPECT_EQ(alternate->moveStateContext->currState, MoveState::Normal);
    EXPECT_FLOAT_EQ(alternate->moveStateContext->moveSpeed, 48);  // the boost, halved when trapped
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(FlightTest, AnObstacleWithAForceColliderKnocksTheBirdBack) {
    // A bird body coasting north into a rock (the flight code, which sets the velocity every
    // frame, is left out so that the push itself shows).
    engine.BeginBuild();
    GameObject* coaster = engine.CreateObject("Coaster");
    coaster->SetTag(std::string(TagConstant::Player));
    coaster->transform().SetPosition({50, 0, 0});
    auto* coasting = coaster->AddComponent<Rigidbody>();
    coasting->velocity = {0, 10, 0};
    coaster->AddComponent<SphereCollider>()->radius = 0.5f;
    GameObject* rock = engine.CreateObject("Rock");
    // The near face of the box is at y = 2, so the ball of radius 0.5 touches it at y = 1.5. At a
    // speed of 10 that takes 0.15 s, about five of the ten frames.
    rock->transform().SetPosition({50, 3, 0});
    rock->AddComponent<BoxCollider>()->size = {4, 2, 4};
    rock->AddComponent<ForceColiController>();
    engine.EndBuild();
    Frames(10);
    EXPECT_LT(coasting->velocity.y, 0);  // thrown back south
    // A NaN fails the comparison above as well; this check tells that case apart from a push that
    // was too weak.
    EXPECT_FALSE(std::isnan(coasting->velocity.y));
}

TEST_F(FlightTest, TouchingAShockShakesTheCamera) {
    engine.AddSystem<TweenSystem>(engine);
    GameObject* camera = engine.CreateObject("Camera");
    auto* effect = camera->AddComponent<CameraEffet>();
    bird->AddComponent<ShockReceiver>();
    engine.BeginBuild();
    GameObject* shock = engine.CreateObject("Shock");
    shock->SetTag(std::string(TagConstant::Shock));
    auto* zone = shock->AddComponent<SphereCollider>();
    zone->isTrigger = true;
    zone->radius = 5;
    engine.EndBuild();
    Frames(2);
    // Nothing here links the bird's receiver to the camera's effect, so the changed shakeTime is
    // the proof that the touch got through.
    EXPECT_FLOAT_EQ(effect->shakeTime, 2);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(FlightTest, ABirdEnabledAgainKeepsOneBeatOrGlideChoice) {
    for (int i = 0; i < 5; ++i) {
        bird->SetActive(false);
        bird->SetActive(true);
    }
    // Each enabling starts the choice anew, so the handle from before must leave the list. The
    // count below adds that the one left is alive; a second one running would change the flags
    // more than once a second.
    EXPECT_EQ(anim->cl.size(), 1u);
    size_t running = 0;
    for (const RoutineHandle& h : anim->cl) running += h.running();
    EXPECT_EQ(running, 1u);
}

}  // namespace
}  // namespace qv::test
