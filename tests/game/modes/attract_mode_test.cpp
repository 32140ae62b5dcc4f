#include <gtest/gtest.h>

#include "../flight/flight_fixture.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/frame/scene_const.hpp"
#include "game/modes/autopilot/attract_mode.hpp"
#include "game/modes/autopilot/auto_pilot.hpp"

namespace qv::test {
namespace {

// The main menu with its bird, the event system's input and the persistent pilot object.
class AttractModeTest : public FlightTest {
protected:
    AttractModeTest() {
        engine.AddSystem<UiSystem>(engine, input);
        engine.RegisterScene(SceneConst::main, "Menu", [](Engine&) {});
        engine.LoadSceneNow(SceneConst::main);
        gameManager->SetGameState(GameState::Entry);
        GameObject* holder = engine.CreateObject("AutoPilot");
        engine.DontDestroyOnLoad(holder);
        pilot = holder->AddComponent<AutoPilot>();
        attract = holder->AddComponent<AttractMode>();
    }
    // Frames of game time, each with the input a frame source would gather first.
    void Play(double seconds, Key press = Key::Count) {
        const double end = engine.time().unscaledTime + seconds;
        while (engine.time().unscaledTime < end - 1e-9) {
            input.BeginFrame(engine.time().unscaledTime + kFrame);
            if (press != Key::Count) {
                input.KeyDown(press);
                press = Key::Count;
            } else if (input.GetKey(Key::A)) {
                input.KeyUp(Key::A);
            }
            Frames(1);
        }
    }

    Input input;
    AutoPilot* pilot = nullptr;
    AttractMode* attract = nullptr;
};

TEST_F(AttractModeTest, ThePilotFliesTheMenuBirdAfterThirtyIdleSecondsAndAKeyTakesItBack) {
    Play(29.5);
    EXPECT_FALSE(attract->flying());
    EXPECT_FALSE(pilot->engaged());
    EXPECT_LT(bird->transform().position().y, 0.5f);  // the menu bird idles where it was

    Play(1);
    EXPECT_TRUE(attract->flying());
    Play(2);
    EXPECT_GT(bird->transform().position().y, 5);  // the demo flight is under way

    Play(1.0 / 30, Key::A);
    EXPECT_FALSE(attract->flying());
    EXPECT_FALSE(pilot->engaged());
}

TEST_F(AttractModeTest, InputWhileIdleStartsTheCountAgainAndPlayIsNeverTakenOver) {
    Play(20);
    Play(1.0 / 30, Key::A);
    Play(20);
    EXPECT_FALSE(attract->flying());  // 20 s since the key, not 40
    Play(11);
    EXPECT_TRUE(attract->flying());

    // Leaving the menu ends the demo; a Journey is never flown by it.
    gameManager->SetGameState(GameState::Playing);
    Play(1);
    EXPECT_FALSE(attract->flying());
    Play(40);
    EXPECT_FALSE(pilot->engaged());
}

TEST_F(AttractModeTest, APilotAskedForOnTheCommandLineIsNotTheDemosToGiveBack) {
    pilot->Engage();
    Play(31);
    Play(1.0 / 30, Key::A);
    EXPECT_TRUE(pilot->engaged());
}

}  // namespace
}  // namespace qv::test
