/*
 * Builds the demo scene without a window and drives it by hand-made frames. Each frame first tells
 * the input the new time and then ticks the engine, and the tests read the results from the render
 * scene's last frame or from components found by object name.
 */
#include "content/demo_scene.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv {
namespace {

// The demo scene run headless: the null renderer counts what the window would draw.
class DemoSceneTest : public ::testing::Test {
protected:
    DemoSceneTest() {
        input.SetScreenSize({1280, 720});
        BuildDemoScene(engine, input);
        scene = RenderScene::Of(engine);
        scene->SetScreenSize(1280, 720);
    }
    void Frame() {
        // The input is given a time one step of 1/30 s ahead of the engine's clock, as the Tick
        // that follows advances it by that much.
        input.BeginFrame(engine.time().unscaledTime + 1.0 / 30.0);
        engine.Tick(1.0 / 30.0);
    }
    // Press and release fall in separate frames, so the UI sees a whole click. The position comes
    // from the widget's rect, and the test runs a Frame before its first Click.
    void Click(const char* widget) {
        const glm::vec2 at = engine.Find(widget)->GetComponent<RectTransform>()->screenRect().center();
        input.BeginFrame(engine.time().unscaledTime + 1.0 / 30.0);
        input.PointerDown(kMousePointerId, at);
        engine.Tick(1.0 / 30.0);
        input.BeginFrame(engine.time().unscaledTime + 1.0 / 30.0);
        input.PointerUp(kMousePointerId, at);
        engine.Tick(1.0 / 30.0);
    }

    Engine engine;
    Input input;
    RenderScene* scene = nullptr;
};

TEST_F(DemoSceneTest, HundredsOfObjectsCostAFewDrawCalls) {
    for (int i = 0; i < 30; ++i) Frame();
    const RenderFrame& frame = scene->lastFrame();
    const FrameStats& s = scene->lastStats();
    // More than 400 instances in fewer than 30 calls means over 13 instances a call on average, so
    // drawing each object by itself would fail.
    EXPECT_GT(s.instances, 400);  // gems, clouds, spheres and sparks
    EXPECT_LT(s.drawCalls, 30);
    EXPECT_EQ(frame.ribbons.size(), 1u);  // the ring and the trail: their looks differ only in colour
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(frame.particles.size(), 1u);
    EXPECT_FALSE(frame.particles[0].particles.empty());
    ASSERT_NE(frame.ui, nullptr);
    EXPECT_FALSE(frame.ui->quads.empty());
}

TEST_F(DemoSceneTest, TheButtonPlaysAToneAndTheToggleStopsTheSparks) {
    Frame();
    auto* speaker = engine.Find("Panel")->GetComponent<AudioSource>();
    ASSERT_NE(speaker, nullptr);
    EXPECT_FALSE(speaker->isPlaying());
    Click("Button");
    EXPECT_TRUE(speaker->isPlaying());

    auto* sparks = engine.Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(sparks->isPlaying());
    Click("Toggle");
    EXPECT_FALSE(sparks->isEmitting());
}

}  // namespace
}  // namespace qv
