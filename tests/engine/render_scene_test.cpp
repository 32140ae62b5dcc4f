#include "engine/render/render_scene.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace qv {
namespace {

// An engine with a render scene and a camera at the origin looking north (+y), z up.
class RenderSceneTest : public ::testing::Test {
protected:
    RenderSceneTest() : scene(RenderScene::Install(engine)) {
        GameObject* cam = engine.CreateObject("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        cam->transform().LookAt({0, 1, 0}, {0, 0, 1});
        scene.SetScreenSize(1280, 720);
    }

    MeshRenderer* AddMesh(const glm::vec3& at, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
        GameObject* o = engine.CreateObject("Mesh");
        o->transform().SetPosition(at);
        return o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    void Frame() { engine.Tick(1.0 / 30.0); }

    Engine engine;
    RenderScene& scene;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> sphere = std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f, 8, 6));
};

TEST_F(RenderSceneTest, ObjectsSharingMeshAndMaterialAreOneDrawHoweverMany) {
    auto lit = std::make_shared<Material>("Lit");
    for (int i = 0; i < 2000; ++i) AddMesh({float(i % 40) - 20, 60 + float(i / 40), 0}, sphere, lit);
    Frame();
    const FrameStats& s = scene.lastStats();
    EXPECT_EQ(s.drawCalls, 1);
    EXPECT_EQ(s.instances, 2000);
    EXPECT_EQ(s.triangles, int64_t(2000 * sphere->TriangleCount()));
    ASSERT_EQ(scene.lastFrame().opaque.size(), 1u);

    // A second material is a second draw, and an object given its own material a third.
    auto red = std::make_shared<Material>("Lit");
    for (int i = 0; i < 10; ++i) AddMesh({float(i), 30, 0}, sphere, red);
    AddMesh({0, 20, 0}, sphere, lit)->material().SetColor({1, 0, 0, 1});
    Frame();
    EXPECT_EQ(scene.lastStats().drawCalls, 3);
    EXPECT_EQ(scene.lastStats().instances, 2011);
}

TEST_F(RenderSceneTest, OnlyEnabledVisibleRenderersAreDrawn) {
    auto lit = std::make_shared<Material>("Lit");
    MeshRenderer* ahead = AddMesh({0, 10, 0}, sphere, lit);
    AddMesh({0, -10, 0}, sphere, lit);   // behind the camera
    AddMesh({0, 5000, 0}, sphere, lit);  // past the far plane
    Frame();
    EXPECT_EQ(scene.lastStats().instances, 1);

    ahead->SetEnabled(false);
    Frame();
    EXPECT_EQ(scene.lastStats().drawCalls, 0);
    ahead->SetEnabled(true);
    ahead->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(scene.lastStats().drawCalls, 0);
    ahead->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(scene.lastStats().instances, 1);
    engine.Destroy(&ahead->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(scene.lastStats().drawCalls, 0);
    EXPECT_TRUE(scene.meshRenderers().size() == 2u);
}

TEST_F(RenderSceneTest, ABrokenMeshIsSkippedNotHandedToTheBackend) {
    auto broken = std::make_shared<Mesh>(MeshBuilders::Quad());
    broken->indices[2] = 1000;
    broken->MarkChanged();
    AddMesh({0, 10, 0}, broken, std::make_shared<Material>("Unlit"));
    AddMesh({0, 10, 0}, sphere, std::make_shared<Material>("Unlit"));
    Frame();
    EXPECT_EQ(scene.lastStats().drawCalls, 1);
    EXPECT_EQ(scene.lastFrame().opaque[0].mesh, sphere.get());
}

TEST_F(RenderSceneTest, TransparentObjectsAreDrawnBackToFrontAndNeighboursStillShareADraw) {
    auto glass = std::make_shared<Material>("Unlit", RenderQueue::Transparent);
    auto smoke = std::make_shared<Material>("Unlit", RenderQueue::Transparent);
    AddMesh({0, 10, 0}, sphere, glass);
    AddMesh({0, 30, 0}, sphere, smoke);
    AddMesh({0, 40, 0}, sphere, glass);
    AddMesh({1, 41, 0}, sphere, glass);
    Frame();
    const auto& t = scene.lastFrame().transparent;
    ASSERT_EQ(t.size(), 3u);  // far glass pair, smoke, near glass
    EXPECT_EQ(t[0].material, glass.get());
    EXPECT_EQ(t[0].instances.size(), 2u);
    EXPECT_EQ(t[1].material, smoke.get());
    EXPECT_EQ(t[2].material, glass.get());
    EXPECT_FLOAT_EQ(t[2].instances[0][3].y, 10.0f);

    // A glass nearer than the smoke but beside it on the screen is drawn with the far pair: where
    // nothing overlaps, the order of blending shows nowhere.
    AddMesh({8, 20, 0}, sphere, glass);
    Frame();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].instances.size(), 3u);
    EXPECT_FLOAT_EQ(t[0].instances[2][3].y, 20.0f) << "after the farther ones of its batch";
    EXPECT_EQ(t[2].instances.size(), 1u) << "the near glass before the smoke still waits for it";
}

TEST_F(RenderSceneTest, AnOpaqueMaterialFadedBelowFullOpacityIsBlended) {
    auto cloud = std::make_shared<Material>("Lit");
    AddMesh({0, 10, 0}, sphere, cloud);
    const char* fades[] = {"_Alpha", "_Dense", "_Color"};
    for (const char* property : fades) {
        SCOPED_TRACE(property);
        if (std::string(property) == "_Color") cloud->SetColor({1, 1, 1, 0.5f});
        else cloud->SetFloat(property, 0.5f);
        Frame();
        EXPECT_EQ(scene.lastFrame().opaque.size(), 0u);
        EXPECT_EQ(scene.lastFrame().transparent.size(), 1u);
        // Back to full: opaque again.
        if (std::string(property) == "_Color") cloud->SetColor({1, 1, 1, 1});
        else cloud->SetFloat(property, 1);
        Frame();
        EXPECT_EQ(scene.lastFrame().opaque.size(), 1u);
    }
    // An additive material stays additive whatever its alpha.
    auto glow = std::make_shared<Material>("Glow", RenderQueue::Additive);
    glow->SetFloat("_Alpha", 0.2f);
    EXPECT_EQ(glow->drawQueue(), RenderQueue::Additive);
}

TEST_F(RenderSceneTest, ComponentsEnabledBeforeTheSceneExistedAreFound) {
    Engine other;
    GameObject* cam = other.CreateObject("Camera");
    cam->AddComponent<Camera>()->transform().LookAt({0, 1, 0});
    GameObject* o = other.CreateObject("Ball");
    o->transform().SetPosition({0, 10, 0});
    o->AddComponent<MeshRenderer>(sphere, std::make_shared<Material>("Lit"));
    RenderScene& late = RenderScene::Install(other);
    EXPECT_EQ(&late, &RenderScene::Install(other));
    other.Tick(1.0 / 30.0);
    EXPECT_EQ(late.lastStats().instances, 1);
    engine.MakeCurrent();
}

TEST_F(RenderSceneTest, TrailsAndLinesShareADrawPerMaterialAndParticlesToo) {
    auto ribbon = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
    auto sparks = std::make_shared<Material>("Particle", RenderQueue::Additive);
    std::vector<GameObject*> movers;
    for (int i = 0; i < 50; ++i) {
        GameObject* o = engine.CreateObject("Mover");
        o->transform().SetPosition({float(i) - 25, 30, 0});
        o->AddComponent<TrailRenderer>()->sharedMaterial = ribbon;
        auto* p = o->AddComponent<ParticleSystem>();
        p->sharedMaterial = sparks;
        p->emissionRate = 60;
        movers.push_back(o);
    }
    auto* line = engine.CreateObject("Ring")->AddComponent<LineRenderer>();
    line->sharedMaterial = ribbon;
    line->SetPositions({{0, 20, 0}, {1, 20, 0}, {1, 20, 1}});
    line->loop = true;
    for (int f = 0; f < 10; ++f) {
        for (GameObject* o : movers) o->transform().Translate({0, 0, 0.5f});
        Frame();
    }
    const RenderFrame& frame = scene.lastFrame();
    ASSERT_EQ(frame.ribbons.size(), 1u);
    ASSERT_EQ(frame.particles.size(), 1u);
    EXPECT_EQ(scene.lastStats().drawCalls, 2);
    // Each trail: ten recorded points, the newest at the object; the line: four round its loop.
    EXPECT_EQ(frame.ribbons[0].vertices.size(), size_t(50 * 10 * 2 + 4 * 2));
    EXPECT_EQ(frame.particles[0].particles.size(), size_t(50 * 20));
}

// Each wisp's sparks and trail keep a material of their own (tinted, dimmed as it ages): those
// that differ only in colour still share one draw, with the colour carried by the particles and
// the ribbon's vertices; a different queue or glow weight keeps its own draw.
TEST_F(RenderSceneTest, ParticlesAndRibbonsWhoseMaterialsDifferInColourShareADraw) {
    const auto add = [&](float x, std::shared_ptr<Material> sparks, std::shared_ptr<Material> trail) {
        GameObject* o = engine.CreateObject("Wisp");
        o->transform().SetPosition({x, 30, 0});
        auto* p = o->AddComponent<ParticleSystem>();
        p->sharedMaterial = std::move(sparks);
        p->emissionRate = 60;
        p->startColor = glm::vec4(1);
        o->AddComponent<TrailRenderer>()->sharedMaterial = std::move(trail);
        return o;
    };
    const auto own = [](const char* shader, RenderQueue queue, glm::vec4 tint, float glow) {
        auto m = std::make_shared<Material>(shader, queue);
        m->SetColor("_TintColor", tint);
        m->SetFloat("_Glow", glow);
        return m;
    };
    std::vector<GameObject*> wisps;
    wisps.push_back(add(-2, own("Particle", RenderQueue::Additive, {1, 0, 0, 1}, 1),
                        own("Ribbon", RenderQueue::Transparent, {1, 0, 0, 1}, 1)));
    wisps.push_back(add(0, own("Particle", RenderQueue::Additive, {0, 1, 0, 0.5f}, 0.5f),
                        own("Ribbon", RenderQueue::Transparent, {0, 1, 0, 1}, 0.5f)));
    auto blended = own("Particle", RenderQueue::Transparent, {1, 1, 1, 1}, 1);
    auto faint = own("Ribbon", RenderQueue::Transparent, {1, 1, 1, 1}, 1);
    faint->SetFloat("_Bloom", 0.2f);
    wisps.push_back(add(2, blended, faint));
    for (int f = 0; f < 5; ++f) {
        for (GameObject* o : wisps) o->transform().Translate({0, 0, 0.5f});
        Frame();
    }
    const RenderFrame& frame = scene.lastFrame();
    ASSERT_EQ(frame.particles.size(), 2u) << "the additive pair, and the blended one";
    ASSERT_EQ(frame.ribbons.size(), 2u) << "the two alike, and the one of another glow weight";
    const ParticleBatch& shared = frame.particles[0].material->drawQueue() == RenderQueue::Additive ? frame.particles[0]
                                                                                                     : frame.particles[1];
    bool red = false, dimGreen = false;
    for (const ParticleInstance& q : shared.particles) {
        red |= q.color.r > 0.9f && q.color.g < 0.01f;
        dimGreen |= q.color.g > 0.4f && q.color.g < 0.6f && q.color.r < 0.01f && q.color.a < 0.6f;
    }
    EXPECT_TRUE(red && dimGreen) << "each particle keeps its own system's tint and glow";
    const RibbonBatch& trails = frame.ribbons[0].material == faint.get() ? frame.ribbons[1] : frame.ribbons[0];
    bool redTrail = false, greenTrail = false;
    for (const RibbonVertex& v : trails.vertices) {
        redTrail |= v.color.r > 0.5f && v.color.g < 0.01f;
        greenTrail |= v.color.g > 0.2f && v.color.r < 0.01f;
    }
    EXPECT_TRUE(redTrail && greenTrail);
}

// Keeps a summary of every frame it is given.
class RecordingRenderer : public NullRenderer {
public:
    struct Seen {
        CameraClearFlags clear;
        bool glow;
        size_t opaque, additive, ribbons, particles;
    };
    void Render(const RenderFrame& frame) override {
        NullRenderer::Render(frame);
        seen.push_back({frame.camera.clearFlags, frame.settings.glow.enabled, frame.opaque.size(), frame.additive.size(),
                        frame.ribbons.size(), frame.particles.size()});
    }
    std::vector<Seen> seen;
};

// The warm-up draws, once, each look the objects hold, switched off ones included (pooled
// objects wait switched off), with the glow on and under both backgrounds; later frames are
// the scene alone.
TEST_F(RenderSceneTest, AWarmUpDrawsEachLookOnceBeforeTheNextFrame) {
    auto owned = std::make_unique<RecordingRenderer>();
    RecordingRenderer& recorder = *owned;
    scene.SetRenderer(std::move(owned));
    auto lit = std::make_shared<Material>("Lit");
    auto glow = std::make_shared<Material>("Glow", RenderQueue::Additive);
    auto sparks = std::make_shared<Material>("Particle", RenderQueue::Additive);
    for (int i = 0; i < 3; ++i) {
        GameObject* o = engine.CreateObject("Stored");
        o->AddComponent<MeshRenderer>(sphere, lit)->material().SetColor({float(i), 0, 0, 1});
        o->AddComponent<ParticleSystem>()->sharedMaterial = sparks;
        GameObject* halo = engine.CreateObject("Halo", &o->transform());
        halo->AddComponent<MeshRenderer>(sphere, glow);
        halo->AddComponent<TrailRenderer>()->sharedMaterial = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
        o->SetActive(false);
    }
    scene.WarmUp();
    Frame();
    ASSERT_EQ(recorder.seen.size(), 3u) << "two warm-up frames, then the frame itself";
    for (size_t i = 0; i < 2; ++i) {
        const auto& w = recorder.seen[i];
        EXPECT_TRUE(w.glow);
        EXPECT_EQ(w.opaque, 1u) << "one lit sphere for three own materials that differ only in colour";
        EXPECT_EQ(w.additive, 1u);
        EXPECT_EQ(w.ribbons, 1u);
        EXPECT_EQ(w.particles, 1u);
    }
    EXPECT_EQ(recorder.seen[0].clear, CameraClearFlags::Skybox);
    EXPECT_EQ(recorder.seen[1].clear, CameraClearFlags::SolidColor);
    EXPECT_EQ(recorder.seen[2].opaque, 0u) << "nothing is switched on";
    Frame();
    EXPECT_EQ(recorder.seen.size(), 4u);
}

// The glow pass marks the screen from the spheres the view culling found, so they must be each
// instance's own, in the order of the instances, in every queue.
TEST_F(RenderSceneTest, EveryInstanceCarriesTheBoundingSphereItWasCulledBy) {
    auto lit = std::make_shared<Material>("Lit");
    auto glass = std::make_shared<Material>("Unlit", RenderQueue::Transparent);
    AddMesh({2, 20, 1}, sphere, lit)->transform().SetLocalScale({3, 1, 1});
    AddMesh({0, 30, 0}, sphere, lit);
    AddMesh({-1, 15, 0}, sphere, glass);
    Frame();
    const RenderFrame& frame = scene.lastFrame();
    ASSERT_EQ(frame.opaque.size(), 1u);
    const MeshBatch& opaque = frame.opaque[0];
    ASSERT_EQ(opaque.spheres.size(), opaque.instances.size());
    for (size_t i = 0; i < opaque.instances.size(); ++i) {
        const glm::vec3 centre(opaque.instances[i][3]);
        EXPECT_NEAR(glm::distance(glm::vec3(opaque.spheres[i]), centre), 0.0f, 1e-5f);
        EXPECT_NEAR(opaque.spheres[i].w, centre.y == 20 ? 1.5f : 0.5f, 1e-5f) << "the radius grows with the widest scale";
    }
    ASSERT_EQ(frame.transparent.size(), 1u);
    ASSERT_EQ(frame.transparent[0].spheres.size(), 1u);
    EXPECT_NEAR(glm::distance(glm::vec3(frame.transparent[0].spheres[0]), glm::vec3(-1, 15, 0)), 0.0f, 1e-5f);
}

// Objects of one mesh and material that carry pulse values of their own stay in one batch, in
// every queue, and each instance carries its values; the others carry the material's.
TEST_F(RenderSceneTest, OwnPulseValuesTravelWithTheInstanceInItsBatch) {
    for (const RenderQueue queue : {RenderQueue::Opaque, RenderQueue::Transparent, RenderQueue::Additive}) {
        Engine local;
        RenderScene& s = RenderScene::Install(local);
        local.CreateObject("Camera")->AddComponent<Camera>()->transform().LookAt({0, 1, 0}, {0, 0, 1});
        auto glow = std::make_shared<Material>("Glow", queue);
        glow->SetFloat("_Strength", 5);
        glow->SetFloat("_GlowRange", 0.5f);
        MeshRenderer* looks[3];
        for (int i = 0; i < 3; ++i) {
            GameObject* o = local.CreateObject("Pulse");
            o->transform().SetPosition({0, 10 + 10 * float(i), 0});  // far first: the blended order is the same
            looks[i] = o->AddComponent<MeshRenderer>(sphere, glow);
        }
        looks[0]->instanceValues.Set(InstanceFloat::GlowRange, 1.5f);
        looks[2]->instanceValues.Set(InstanceFloat::Strength, 2);
        looks[2]->instanceValues.Set(InstanceFloat::GlowRange, 1);
        const RenderFrame& frame = s.BuildFrame();
        const auto& list = queue == RenderQueue::Opaque ? frame.opaque : queue == RenderQueue::Additive ? frame.additive : frame.transparent;
        ASSERT_EQ(list.size(), 1u) << int(queue);
        const MeshBatch& b = list[0];
        ASSERT_EQ(b.values.size(), 3u);
        // Gathered in the order listed, or far to near when blended.
        const std::vector<glm::vec2> expected = queue == RenderQueue::Transparent
                                                    ? std::vector<glm::vec2>{{2, 1}, {5, 0.5f}, {5, 1.5f}}
                                                    : std::vector<glm::vec2>{{5, 1.5f}, {5, 0.5f}, {2, 1}};
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(b.values[i], expected[i]) << int(queue) << " instance " << i;
        EXPECT_EQ(b.materialValues, glm::vec2(5, 0.5f));
    }
}

// A mesh with a stand-in is drawn as the stand-in only where it is small on the screen: by its
// distance and its scale, and never when the camera is inside its bounds.
TEST_F(RenderSceneTest, AMeshSmallOnTheScreenIsDrawnAsItsStandIn) {
    auto blob = std::make_shared<Mesh>(MeshBuilders::SoftBlob(0.5f, 3));
    auto coarse = std::make_shared<Mesh>(MeshBuilders::SoftBlob(0.5f, 3, 0.25f, 1));
    blob->standIn = coarse;
    // The default 60-degree view at 720 rows: a unit at distance d is about 623 / d pixels.
    const float radius = blob->bounds().radius;
    blob->standInBelowPixels = 623 * radius / 20;  // the switch lies at 20 units away
    auto lit = std::make_shared<Material>("Lit");
    auto glass = std::make_shared<Material>("Lit", RenderQueue::Transparent);
    struct Case {
        const char* what;
        glm::vec3 at;
        float scale;
        const Material* material;
        const Mesh* drawn;
        PlayLook look = PlayLook::Plain;
    };
    const Case cases[] = {
        {"near", {0, 10, 0}, 1, lit.get(), blob.get()},
        {"between", {0, 16, 0}, 1, lit.get(), blob.get()},
        {"between, on a coarse scene", {0, 16, 0}, 1, lit.get(), coarse.get(), PlayLook::Coarse},
        {"far", {0, 40, 0}, 1, lit.get(), coarse.get()},
        {"far but large", {6, 40, 0}, 4, lit.get(), blob.get()},
        {"far, blended", {-6, 40, 0}, 1, glass.get(), coarse.get()},
        {"round the camera", {0, 0.1f, 0}, 1, lit.get(), blob.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine own;
        GameObject* cam = own.CreateObject("Camera");
        cam->AddComponent<Camera>();
        cam->transform().LookAt({0, 1, 0}, {0, 0, 1});
        RenderScene& view = RenderScene::Install(own);
        view.SetScreenSize(1280, 720);
        view.settings.playLook = c.look;
        GameObject* o = own.CreateObject("Blob");
        o->transform().SetPosition(c.at);
        o->transform().SetLocalScale(glm::vec3(c.scale));
        o->AddComponent<MeshRenderer>(blob, c.material == lit.get() ? lit : glass);
        const RenderFrame& frame = view.BuildFrame();
        const auto& batches = c.material == lit.get() ? frame.opaque : frame.transparent;
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].mesh, c.drawn);
        EXPECT_NEAR(batches[0].spheres[0].w, radius * c.scale, 1e-4f) << "culled by the full mesh's bounds";
    }
}

// A line far thinner than a pixel is still drawn at least two pixels wide, fainter as much.
TEST_F(RenderSceneTest, AFarHairlineIsDrawnAtLeastTwoPixelsWide) {
    auto* line = engine.CreateObject("Hair")->AddComponent<LineRenderer>();
    line->sharedMaterial = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
    line->SetPositions({{-5, 200, 0}, {5, 200, 0}});
    line->SetWidth(0.001f, 0.001f);
    Frame();
    const RenderFrame& frame = scene.lastFrame();
    ASSERT_EQ(frame.ribbons.size(), 1u);
    const auto& v = frame.ribbons[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    const glm::mat4 toClip = frame.camera.projection * frame.camera.view;
    const auto pixel = [&](const glm::vec3& p) {
        const glm::vec4 c = toClip * glm::vec4(p, 1);
        return glm::vec2(c.x / c.w * 640, c.y / c.w * 360);
    };
    EXPECT_NEAR(glm::distance(pixel(v[0].position), pixel(v[1].position)), 2.0f, 0.05f);
    EXPECT_LT(v[0].color.a, 0.1f);
    EXPECT_GT(v[0].color.a, 0.0f);
}

TEST_F(RenderSceneTest, LinesOutOfViewAreNotBuiltButARingRoundTheViewIs) {
    auto ribbon = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
    const auto ring = [&](const glm::vec3& centre, float radius, bool worldSpace) {
        GameObject* o = engine.CreateObject("Ring");
        auto* line = o->AddComponent<LineRenderer>();
        line->sharedMaterial = ribbon;
        line->loop = true;
        line->useWorldSpace = worldSpace;
        std::vector<glm::vec3> points;
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) * glm::two_pi<float>() / 8;
            const glm::vec3 p{radius * std::cos(a), radius * std::sin(a), 0};
            points.push_back(worldSpace ? centre + p : p);
        }
        if (!worldSpace) o->transform().SetPosition(centre);
        line->SetPositions(points);
    };
    ring({0, -50, 0}, 1, true);     // behind the camera
    ring({0, -50, 0}, 1, false);    // behind, in its own space
    ring({0, 20, 500}, 1, false);   // far above the view
    ring({0, 20, 0}, 1, false);     // in view
    ring({0, 0, 0}, 400, true);     // round the eye, its rim crossing the view
    Frame();
    const RenderFrame& frame = scene.lastFrame();
    ASSERT_EQ(frame.ribbons.size(), 1u);
    EXPECT_EQ(frame.ribbons[0].vertices.size(), size_t(2 * 9 * 2)) << "the two rings in view, nine points each";
}

TEST_F(RenderSceneTest, TheInterfaceCostsADrawPerRunOfOneTexture) {
    UiDrawList ui;
    Texture font;
    ui.quads.push_back({{0, 0}, {10, 10}});
    ui.quads.push_back({{0, 0}, {10, 10}});
    ui.quads.push_back({{0, 0}, {10, 10}, {0, 0}, {1, 1}, glm::vec4(1), &font});
    ui.quads.push_back({{0, 0}, {10, 10}});
    scene.SetUiDrawList(&ui);
    Frame();
    EXPECT_EQ(scene.lastStats().drawCalls, 3);
    EXPECT_EQ(scene.lastStats().triangles, 8);
}

TEST_F(RenderSceneTest, BillboardsTurnTheirFrontToTheCamera) {
    GameObject* o = engine.CreateObject("Sprite");
    o->transform().SetPosition({3, 20, 2});
    o->AddComponent<Billboard>();
    Frame();
    const glm::vec3 front = o->transform().forward();
    EXPECT_NEAR(glm::dot(front, -camera->transform().forward()), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(o->transform().up(), camera->transform().up()), 1.0f, 1e-5f);
}

// Headless, the frame is gathered only now and then: the figures are the gathered frame's, and
// billboards still turn in the frames between, as the game may read their pose.
TEST_F(RenderSceneTest, AFrameGatheredNowAndThenKeepsItsFiguresAndBillboardsStillTurn) {
    scene.SetGatherEvery(3);
    auto lit = std::make_shared<Material>("Lit");
    AddMesh({0, 10, 0}, sphere, lit);
    GameObject* sprite = engine.CreateObject("Sprite");
    sprite->transform().SetPosition({3, 20, 2});
    sprite->AddComponent<Billboard>();
    Frame();
    EXPECT_TRUE(scene.gatheredLastFrame());
    EXPECT_EQ(scene.lastStats().instances, 1);

    AddMesh({1, 10, 0}, sphere, lit);
    camera->transform().LookAt({1, 1, 0}, {0, 0, 1});
    for (int i = 0; i < 2; ++i) {
        Frame();
        EXPECT_FALSE(scene.gatheredLastFrame());
        EXPECT_EQ(scene.lastStats().instances, 1) << "the last gathered frame's figures";
        EXPECT_NEAR(glm::dot(sprite->transform().forward(), -camera->transform().forward()), 1.0f, 1e-5f);
    }
    Frame();
    EXPECT_TRUE(scene.gatheredLastFrame());
    EXPECT_EQ(scene.lastStats().instances, 2);
}

TEST_F(RenderSceneTest, TheMainCameraIsTheTaggedOne) {
    GameObject* other = engine.CreateObject("Other");
    other->AddComponent<Camera>()->depth = 10;
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
}

TEST_F(RenderSceneTest, ScreenPointsAndRaysAgree) {
    // The screen centre looks straight ahead.
    const Ray centre = camera->ScreenPointToRay({640, 360, 0});
    EXPECT_NEAR(centre.direction.y, 1.0f, 1e-5f);
    const glm::vec3 ahead = camera->WorldToScreenPoint({0, 10, 0});
    EXPECT_NEAR(ahead.x, 640, 1e-3f);
    EXPECT_NEAR(ahead.y, 360, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    // Up on the world (z) is up on the screen (smaller y, counted from the top); the camera's
    // right axis is right on the screen (facing north with z up, that is world -x).
    EXPECT_LT(camera->WorldToScreenPoint({0, 10, 1}).y, 360);
    EXPECT_GT(camera->WorldToScreenPoint(glm::vec3(0, 10, 0) + camera->transform().right()).x, 640);
    // Round trip through a corner.
    const glm::vec3 p(-3, 15, 2);
    const glm::vec3 s = camera->WorldToScreenPoint(p);
    const Ray r = camera->ScreenPointToRay(s);
    const glm::vec3 back = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(glm::cross(r.direction, glm::normalize(p - r.origin))), 0.0f, 1e-4f);
    EXPECT_LT(camera->WorldToScreenPoint({0, -5, 0}).z, 0);  // behind
}

}  // namespace
}  // namespace qv
