#include "platform/gl/gl_renderer.hpp"

#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "temp_file.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/ui_draw_list.hpp"
#include "platform/window/window.hpp"

namespace qv {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// One hidden window per API for the whole run, never closed: GL drivers keep state for the life
// of the process, and one unloaded early reports that state as leaked.
Window* SharedWindow(bool desktopGlOnly, std::string& error) {
    struct Slot {
        Window* window = nullptr;
        std::string error;
        bool tried = false;
    };
    static Slot slots[2];
    Slot& slot = slots[desktopGlOnly ? 1 : 0];
    if (!slot.tried) {
        slot.tried = true;
        slot.window = Window::Create({"test", kWidth, kHeight, true, false, desktopGlOnly}, slot.error).release();
    }
    error = slot.error;
    if (slot.window) slot.window->MakeCurrent();
    return slot.window;
}

// The GL renderer behind a render scene in a hidden window; the camera sits at the origin looking
// north (+y) over a dark blue background. The parameter forces the desktop GL fallback, so the
// shaders are proven on both APIs.
class GlRendererTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::string error;
        window = SharedWindow(GetParam(), error);
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        auto gl = GlRenderer::Create(error);
        ASSERT_TRUE(gl) << error;
        renderer = gl.get();
        scene = &RenderScene::Install(engine);
        scene->SetRenderer(std::move(gl));
        scene->SetScreenSize(kWidth, kHeight);
        GameObject* cam = engine.CreateObject("Camera");
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0.1f, 0.1f, 0.3f, 1};
        cam->transform().LookAt({0, 1, 0});
        GameObject* sun = engine.CreateObject("Sun");
        sun->AddComponent<Light>()->color = glm::vec4(1);
        sun->transform().LookAt({0, 1, -1});  // shining north and down: the sphere's camera side is lit
    }
    void TearDown() override {
        if (scene) scene->SetRenderer(nullptr);  // before the context goes
    }

    glm::ivec4 Pixel(const Texture& t, int x, int y) const {
        const uint8_t* p = &t.pixels[(size_t(y) * size_t(t.width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    Texture Capture() {
        engine.Tick(1.0 / 30.0);
        Texture t;
        EXPECT_TRUE(renderer->ReadFrame(t));
        return t;
    }

    Window* window = nullptr;
    Engine engine;
    RenderScene* scene = nullptr;
    GlRenderer* renderer = nullptr;
    Camera* camera = nullptr;
};

TEST_P(GlRendererTest, DrawsALitSphereOverTheBackground) {
    auto red = std::make_shared<Material>("Lit");
    red->SetColor({1, 0, 0, 1});
    GameObject* ball = engine.CreateObject("Ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(1)), red);

    const Texture frame = Capture();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    const glm::ivec4 centre = Pixel(frame, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 120) << "the sphere's lit front is red";
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(centre.b, 60);
    const glm::ivec4 corner = Pixel(frame, 2, 2);
    EXPECT_NEAR(corner.r, 26, 2);
    EXPECT_NEAR(corner.b, 77, 2);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_TRUE(!GetParam() || !window->isGles()) << "the fallback was asked for";

    // The picture is written as a PNG file.
    const auto file = test::TempFile("gl_renderer_test.png");
    std::string error;
    ASSERT_TRUE(WritePng(file, frame, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    std::filesystem::remove(file);
}

// Vertex colours tint a mesh that has them, and a mesh given them later is drawn with them.
TEST_P(GlRendererTest, AMeshsOwnVertexColoursTintIt) {
    auto white = std::make_shared<Material>("Unlit");
    auto mesh = std::make_shared<Mesh>(MeshBuilders::Sphere(1));
    GameObject* ball = engine.CreateObject("Ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<MeshRenderer>(mesh, white);
    EXPECT_EQ(Pixel(Capture(), kWidth / 2, kHeight / 2), glm::ivec4(255, 255, 255, 255)) << "no colours: white";

    mesh->colors.assign(mesh->positions.size(), glm::vec4(0, 1, 0, 1));
    mesh->MarkChanged();
    EXPECT_EQ(Pixel(Capture(), kWidth / 2, kHeight / 2), glm::ivec4(0, 255, 0, 255)) << "green vertices";
}

// A white unlit ball's near face, 4 units away, fades toward black fog as each mode says.
TEST_P(GlRendererTest, FogFadesByItsModeWithDistance) {
    struct Case {
        bool fog;
        FogMode mode;
        float density, start, end;
        float expected;  // the fog factor at 4 units
    };
    const Case cases[] = {
        {false, FogMode::Linear, 0, 2, 10, 1.0f},
        {true, FogMode::Linear, 0, 2, 10, 0.75f},
        {true, FogMode::Linear, 0, 5, 10, 1.0f},  // nearer than the start: clear
        {true, FogMode::Linear, 0, 1, 3, 0.0f},   // past the end: all fog
        {true, FogMode::Exponential, 0.2f, 0, 0, std::exp(-0.8f)},
        {true, FogMode::ExponentialSquared, 0.2f, 0, 0, std::exp(-0.64f)},
    };
    auto white = std::make_shared<Material>("Unlit");
    GameObject* ball = engine.CreateObject("Ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(1, 32, 24)), white);
    for (const Case& c : cases) {
        scene->settings.fog = c.fog;
        scene->settings.fogMode = c.mode;
        scene->settings.fogColor = {0, 0, 0, 1};
        scene->settings.fogDensity = c.density;
        scene->settings.fogStartDistance = c.start;
        scene->settings.fogEndDistance = c.end;
        const glm::ivec4 centre = Pixel(Capture(), kWidth / 2, kHeight / 2);
        EXPECT_NEAR(centre.g, 255 * c.expected, 4) << "mode " << int(c.mode) << (c.fog ? "" : " (fog off)");
    }
}

TEST_P(GlRendererTest, CountsWhatItDrawsAsTheNullRendererWould) {
    auto lit = std::make_shared<Material>("Lit");
    auto glow = std::make_shared<Material>("Glow", RenderQueue::Additive);
    auto ribbon = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
    auto sparks = std::make_shared<Material>("Particle", RenderQueue::Additive);
    auto mesh = std::make_shared<Mesh>(MeshBuilders::Octahedron(0.2f));
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = engine.CreateObject("Gem");
        o->transform().SetPosition({float(i % 50) - 25, 30 + float(i / 50), float(i % 7) - 3});
        o->AddComponent<MeshRenderer>(mesh, i % 2 ? lit : glow);
    }
    GameObject* mover = engine.CreateObject("Mover");
    mover->transform().SetPosition({0, 10, 0});
    mover->AddComponent<TrailRenderer>()->sharedMaterial = ribbon;
    mover->AddComponent<ParticleSystem>()->sharedMaterial = sparks;
    UiDrawList ui;
    ui.quads.push_back({{10, 10}, {60, 40}, {0, 0}, {1, 1}, {1, 1, 1, 0.8f}, nullptr, {-1e9f, -1e9f, 1e9f, 1e9f}, 6});
    scene->SetUiDrawList(&ui);
    for (int f = 0; f < 5; ++f) {
        mover->transform().Translate({0.5f, 0, 0});
        engine.Tick(1.0 / 30.0);
    }
    camera->clearFlags = CameraClearFlags::Skybox;
    engine.Tick(1.0 / 30.0);
    const FrameStats counted = CountFrame(scene->lastFrame());
    const FrameStats& drawn = renderer->stats();
    EXPECT_EQ(drawn.drawCalls, 6);  // the sky, lit, glow, the trail, the particles, the panel
    EXPECT_EQ(drawn.drawCalls, counted.drawCalls);
    EXPECT_EQ(drawn.triangles, counted.triangles);
    EXPECT_EQ(drawn.instances, counted.instances);
}

TEST_P(GlRendererTest, ASkyBoxCameraPaintsASkyFromDeepOverheadToTheFogAtTheHorizon) {
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->transform().LookAt({0, 1, 0.3f});  // a little upward: the horizon lies low in the picture
    scene->settings.fog = true;
    scene->settings.fogColor = {0.9f, 0.9f, 0.9f, 1};
    const Texture frame = Capture();
    const glm::ivec4 top = Pixel(frame, kWidth / 2, 0);
    const int horizonRow = int(camera->WorldToScreenPoint({0, 1000, 0}).y);
    const glm::ivec4 horizon = Pixel(frame, kWidth / 2, horizonRow);
    EXPECT_LT(top.r, horizon.r);
    EXPECT_NEAR(horizon.r, 229, 8) << "at the horizon the sky takes the fog's colour";
    EXPECT_LT(top.r, 120) << "overhead it deepens from the background colour";
}

TEST_P(GlRendererTest, TheInterfaceIsDrawnOverTheSceneClippedAndRounded) {
    UiDrawList ui;
    // A white panel with rounded corners, half of it clipped away on the right.
    ui.quads.push_back({{20, 20}, {140, 100}, {0, 0}, {1, 1}, glm::vec4(1), nullptr, {0, 0, 80, 1e9f}, 20});
    scene->SetUiDrawList(&ui);
    const Texture frame = Capture();
    // Rows of the picture run from the top, as the interface's do.
    EXPECT_EQ(Pixel(frame, 50, 60), glm::ivec4(255, 255, 255, 255));
    EXPECT_NEAR(Pixel(frame, 100, 60).r, 26, 2) << "clipped";
    EXPECT_NEAR(Pixel(frame, 21, 21).r, 26, 2) << "the rounded corner leaves the background";
}

// Pixels of the middle row neither the background nor the white ball: the smoothed edge.
int BlendedEdgePixels(const Texture& t) {
    int blended = 0;
    for (int x = 0; x < t.width; ++x) {
        const uint8_t g = t.pixels[(size_t(t.height / 2) * size_t(t.width) + size_t(x)) * 4 + 1];
        blended += g > 30 && g < 250;
    }
    return blended;
}

// Play on a software rasteriser goes without multisampling and says so; a still frame (a
// screenshot) is multisampled wherever the context can, and asking more than it has says so.
TEST_P(GlRendererTest, MultisamplingFallsBackAndSaysSo) {
    GameObject* ball = engine.CreateObject("Ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(1)), std::make_shared<Material>("Unlit"));
    const RenderLimits limits = renderer->sceneTarget().limits();

    scene->settings.multisamples = 4;
    const Texture play = Capture();
    if (limits.software) {
        EXPECT_EQ(renderer->lastSamples(), 1);
        EXPECT_NE(renderer->sceneTarget().fallBack().find("software"), std::string::npos);
        EXPECT_EQ(BlendedEdgePixels(play), 0) << "hard edges without samples";
    }
    if (limits.maxSamples < 4) GTEST_SKIP() << "the context has no 4x";
    scene->settings.stillFrame = true;
    EXPECT_GT(BlendedEdgePixels(Capture()), 0) << "the still frame's edge is smoothed";
    EXPECT_EQ(renderer->lastSamples(), 4);

    scene->settings.multisamples = limits.maxSamples * 4;
    Capture();
    EXPECT_EQ(renderer->lastSamples(), limits.maxSamples);
    EXPECT_NE(renderer->sceneTarget().fallBack().find("at most"), std::string::npos) << renderer->sceneTarget().fallBack();

    scene->settings.performanceSaving = true;
    EXPECT_EQ(BlendedEdgePixels(Capture()), 0) << "performance saving draws without samples";
}

// The white ball's extent along the middle row: the first and last pixel that is not background.
glm::ivec2 BallSpan(const Texture& t) {
    glm::ivec2 span(-1, -1);
    for (int x = 0; x < t.width; ++x) {
        if (t.pixels[(size_t(t.height / 2) * size_t(t.width) + size_t(x)) * 4 + 1] < 128) continue;
        if (span.x < 0) span.x = x;
        span.y = x;
    }
    return span;
}

// The coarse look draws the scene at a share of the screen's resolution and stretches it over
// the screen smoothly, in the same place; the interface over it stays sharp, and a still frame
// (a screenshot) has the scene at the screen's own resolution.
TEST_P(GlRendererTest, ACoarseSceneIsStretchedOverTheScreenUnderASharpInterface) {
    GameObject* ball = engine.CreateObject("Ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(1)), std::make_shared<Material>("Unlit"));
    UiDrawList ui;
    ui.quads.push_back({{10, 10}, {30, 30}, {0, 0}, {1, 1}, glm::vec4(1), nullptr, {0, 0, 1e9f, 1e9f}, 0});
    scene->SetUiDrawList(&ui);
    scene->settings.multisamples = 1;
    scene->settings.playLook = PlayLook::Plain;
    const Texture plain = Capture();
    EXPECT_EQ(renderer->lastSceneSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_EQ(BlendedEdgePixels(plain), 0) << "hard edges at the screen's resolution";

    scene->settings.playLook = PlayLook::Coarse;
    scene->settings.coarseScale = 0.75f;
    const Texture coarse = Capture();
    EXPECT_EQ(renderer->lastSceneSize(), glm::ivec2(kWidth * 3 / 4, kHeight * 3 / 4));
    EXPECT_EQ(Pixel(coarse, kWidth / 2, kHeight / 2), glm::ivec4(255, 255, 255, 255)) << "the ball's middle";
    EXPECT_NEAR(Pixel(coarse, kWidth - 2, kHeight - 2).b, 77, 2) << "the background";
    EXPECT_GT(BlendedEdgePixels(coarse), 0) << "the stretched edge is smooth";
    const glm::ivec2 plainSpan = BallSpan(plain), coarseSpan = BallSpan(coarse);
    EXPECT_NEAR(coarseSpan.x, plainSpan.x, 2) << "the ball where it was, as large";
    EXPECT_NEAR(coarseSpan.y, plainSpan.y, 2);
    EXPECT_EQ(Pixel(coarse, 10, 20).r, 255) << "the interface's edge is the screen's";
    EXPECT_NEAR(Pixel(coarse, 9, 20).r, 26, 2);

    scene->settings.stillFrame = true;
    EXPECT_EQ(BlendedEdgePixels(Capture()), 0);
    EXPECT_EQ(renderer->lastSceneSize(), glm::ivec2(kWidth, kHeight)) << "a still frame is drawn whole";
}

// A soft-edged surface (a cloud) is solid where it faces the eye and clear by the time it turns
// edge on, so its silhouette shows no polygon even without multisampling.
TEST_P(GlRendererTest, ASoftEdgeIsClearAtTheSilhouetteAndSolidInTheMiddle) {
    auto cloud = std::make_shared<Material>("Lit", RenderQueue::Transparent);
    GameObject* ball = engine.CreateObject("Cloud");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(1, 16, 10)), cloud);
    scene->settings.multisamples = 1;
    const int row = kHeight / 2;
    const Texture hard = Capture();
    const int background = Pixel(hard, 0, row).g;
    int edge = 0;
    while (edge < kWidth / 2 && std::abs(Pixel(hard, edge, row).g - background) < 20) ++edge;
    ASSERT_LT(edge, kWidth / 2) << "the ball is on the screen";
    cloud->SetFloat("_SoftEdge", 0.5f);
    const Texture soft = Capture();
    EXPECT_NEAR(Pixel(soft, edge, row).g, background, 6) << "the outermost covered pixel is clear";
    EXPECT_NEAR(Pixel(soft, kWidth / 2, row).g, Pixel(hard, kWidth / 2, row).g, 2) << "the middle is solid";
}

// The glow spreads an additive ball's light past its edge, where without it is background.
TEST_P(GlRendererTest, GlowSpreadsLightPastAnEmissiveEdge) {
    auto glow = std::make_shared<Material>("Glow", RenderQueue::Additive);
    glow->SetColor("_TintColor", {1, 1, 0.5f, 1});
    GameObject* ball = engine.CreateObject("Ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f)), glow);
    scene->settings.glow = {true, 1, 4, 2};
    // As a screenshot draws it: a software rasteriser has no glow in play. Without samples, so
    // the edge is the ball's own.
    scene->settings.stillFrame = true;
    scene->settings.multisamples = 1;
    // The ball spans about 10 pixels each way of the centre at this distance; 16 is past it.
    const int x = kWidth / 2 + 16, y = kHeight / 2;
    const glm::ivec4 lit = Pixel(Capture(), x, y);
    EXPECT_TRUE(renderer->lastGlow());
    scene->settings.glow.enabled = false;
    const glm::ivec4 plain = Pixel(Capture(), x, y);
    EXPECT_NEAR(plain.r, 26, 2) << "the background";
    EXPECT_GT(lit.r, plain.r + 8) << "the halo brightens it";
}

// A cloud hides the glow of what is behind it as it hides the thing: a solid-centred one all of
// it, a veil some of it; in front of the cloud the glow is untouched. The emissive ball is red
// and the cloud dark, so the glow's red shows over it.
TEST_P(GlRendererTest, ACloudHidesTheGlowBehindIt) {
    auto ember = std::make_shared<Material>("Lit");
    ember->SetColor({0, 0, 0, 1});
    ember->SetColor("_EmissionColor", {1, 0.1f, 0.1f, 1});
    ember->SetFloat("_Glow", 1);
    GameObject* ball = engine.CreateObject("Ember");
    ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f)), ember);
    auto cloud = std::make_shared<Material>("Lit", RenderQueue::Transparent);
    cloud->SetColor({0.05f, 0.05f, 0.2f, 1});
    cloud->SetFloat("_SoftEdge", 0.5f);
    GameObject* puff = engine.CreateObject("Cloud");  // about 29 pixels in radius, its front at 6.5
    puff->transform().SetPosition({0, 9, 0});
    puff->transform().SetLocalScale(glm::vec3(2.5f));
    puff->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilders::Sphere(1, 16, 10)), cloud);
    scene->settings.stillFrame = true;
    scene->settings.multisamples = 1;
    // The red the glow adds 14 pixels right of the centre: past the ball's edge (about 7 pixels
    // in radius wherever it is), within the cloud's solid middle.
    const auto glowAdded = [&](float ballDistance, float cloudAlpha) {
        ball->transform().SetPosition({0, ballDistance, 0});
        ball->transform().SetLocalScale(glm::vec3(ballDistance / 7));
        cloud->SetFloat("_Alpha", cloudAlpha);
        puff->SetActive(cloudAlpha > 0);
        const int x = kWidth / 2 + 14, y = kHeight / 2;
        scene->settings.glow = {true, 1, 4, 2};
        const int lit = Pixel(Capture(), x, y).r;
        scene->settings.glow.enabled = false;
        return lit - Pixel(Capture(), x, y).r;
    };
    const int open = glowAdded(14, 0);
    EXPECT_GT(open, 15) << "with no cloud the glow spreads past the ball";
    EXPECT_LE(glowAdded(14, 1), 2) << "behind the solid middle: no glow";
    const int veiled = glowAdded(14, 0.5f);
    EXPECT_GT(veiled, 4) << "a veil dims the glow";
    EXPECT_LT(veiled, open * 4 / 5) << "but does not hide it";
    EXPECT_GT(glowAdded(5, 1), 15) << "in front of the cloud the glow is all there";
}

// Two pulses of one mesh and one material, each flaring with values of its own, still share one
// draw: the values travel with the instances, and each is drawn with its own.
TEST_P(GlRendererTest, InstancesOfOneBatchDrawWithTheirOwnPulseValues) {
    auto pulse = std::make_shared<Material>("Glow", RenderQueue::Additive);
    pulse->SetColor("_TintColor", {1, 0, 0, 1});
    auto mesh = std::make_shared<Mesh>(MeshBuilders::Sphere(1));
    MeshRenderer* look[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* o = engine.CreateObject("Pulse");
        o->transform().SetPosition({i ? -2.0f : 2.0f, 8, 0});  // +x shows left of the middle here
        look[i] = o->AddComponent<MeshRenderer>(mesh, pulse);
    }
    scene->settings.glow.enabled = false;
    // Each ball's centre, which faces the eye, and a point toward its rim, where the glow range
    // shows. The balls are about 13 pixels in radius, their centres 26 from the middle.
    const int left = kWidth / 2 - 26, right = kWidth / 2 + 26, rim = 9, y = kHeight / 2;
    const Texture shared = Capture();
    EXPECT_NEAR(Pixel(shared, left, y).r, Pixel(shared, right, y).r, 2) << "alike with the material's values";
    look[0]->instanceValues.Set(InstanceFloat::GlowRange, 6);
    look[1]->instanceValues.Set(InstanceFloat::Strength, 0.3f);
    const Texture own = Capture();
    EXPECT_EQ(renderer->stats().drawCalls, 1) << "still one draw";
    EXPECT_NEAR(Pixel(own, left, y).r, Pixel(shared, left, y).r, 2) << "a narrower glow is as bright where it faces";
    EXPECT_LT(Pixel(own, left + rim, y).r, Pixel(shared, left + rim, y).r - 20) << "and darker toward the rim";
    EXPECT_LT(Pixel(own, right, y).r, Pixel(shared, right, y).r - 60) << "a weaker one is dimmer";
    look[0]->instanceValues.Clear();
    EXPECT_NEAR(Pixel(Capture(), left + rim, y).r, Pixel(shared, left + rim, y).r, 2) << "cleared: the material's again";
}

INSTANTIATE_TEST_SUITE_P(Api, GlRendererTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DesktopGl33" : "PreferGles30"; });

}  // namespace
}  // namespace qv
