/*
 * Sets up a small showcase: a foggy sky with clouds, a glowing orb surrounded by moving things,
 * and a panel that controls two of them. The render and UI systems are put in place first, then
 * the scenery, then the centre piece, and the panel last because it needs the comet and the sparks
 * that the centre piece returns. From then on the components run by themselves each frame, and the
 * panel's listeners reach them through plain pointers. Meshes and materials are shared among
 * objects wherever the look is the same.
 */
#include "content/demo_scene.hpp"

#include <cmath>
#include <memory>
#include <random>

#include <glm/gtc/constants.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/synth/clip_builder.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv {
namespace {

constexpr glm::vec4 kSky{0.36f, 0.55f, 0.84f, 1};
constexpr glm::vec4 kHaze{0.66f, 0.76f, 0.92f, 1};

// Circles a centre, bobbing, at an angular speed the panel's slider sets.
class DemoOrbit : public Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 3;
    float speed = 1.2f;  // radians a second
    float phase = 0;

    void Update() override {
        // The angle is accumulated frame by frame rather than computed as speed times total time,
        // so moving the slider changes the pace without making the comet jump. A speed of 0 holds
        // it where it is.
        phase += speed * float(Time::Get().deltaTime);
        // The path is an ellipse, 0.6 as deep as it is wide, with two bobs a lap. For the comet's
        // radius of 4.6 that is 4.6 either way in x, 2.76 in y and 0.6 in z.
        transform().SetPosition(centre + glm::vec3(std::cos(phase) * radius, std::sin(phase) * radius * 0.6f,
                                                   std::sin(phase * 2) * 0.6f));
    }
};

// Turns about the world's up axis.
class DemoSpin : public Component {
public:
    float degreesPerSecond = 45;
    void Update() override { transform().Rotate({0, 0, degreesPerSecond * float(Time::Get().deltaTime)}); }
};

// Makes a new material on each call, so objects share a look only if they are given the same
// pointer. The rim is dimmed to 0.6 in all four channels: the default becomes {0.54, 0.57, 0.6,
// 0.6}.
std::shared_ptr<Material> LitColour(glm::vec4 colour, glm::vec4 rim = {0.9f, 0.95f, 1, 1}) {
    auto m = std::make_shared<Material>("Lit");
    m->SetColor(colour);
    m->SetColor("_RimColor", rim * 0.6f);
    m->SetFloat("_RimRange", 3);
    return m;
}

// Mesh and material are shared pointers, so many objects can use one of each. The scale is
// uniform; a caller wanting another shape sets it again on the returned object, as the clouds do.
GameObject* MeshObject(Engine& engine, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       glm::vec3 at, float scale = 1) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(glm::vec3(scale));
    o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

void BuildSky(Engine& engine, RenderScene& render) {
    render.settings.fog = true;
    render.settings.fogMode = FogMode::Linear;
    render.settings.fogColor = kHaze;
    // Linear fog leaves anything nearer than 14 clear and hides everything past 75. Halfway, at
    // 44.5, a surface is half haze.
    render.settings.fogStartDistance = 14;
    render.settings.fogEndDistance = 75;
    render.settings.ambientLight = {0.42f, 0.45f, 0.55f, 1};

    GameObject* cam = engine.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = kSky;
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->fieldOfView = 55;
    camera->farClipPlane = 200;
    // Z is up here: the camera stands 14 back along -y and 6 above the origin, looking slightly
    // down toward the orb.
    cam->transform().SetPosition({0, -14, 6});
    cam->transform().LookAt({0, 1.5f, 0.8f});

    GameObject* sun = engine.CreateObject("Sun");
    auto* light = sun->AddComponent<Light>();
    light->color = {1, 0.93f, 0.8f, 1};
    light->intensity = 1.05f;
    // The sun itself is never moved, so the point it looks at serves as a direction, mostly
    // downward and away from the camera.
    sun->transform().LookAt({-0.5f, 0.6f, -0.7f});

    // A sea of clouds below, shaded toward the sky colour underneath.
    auto cloud = std::make_shared<Material>("Lit");
    cloud->SetColor({0.93f, 0.94f, 0.97f, 1});
    cloud->SetColor("_BackColor", {0.55f, 0.63f, 0.84f, 0.6f});
    cloud->SetColor("_RimColor", {0.5f, 0.5f, 0.55f, 1});
    cloud->SetFloat("_RimRange", 3);
    // The fixed seed keeps the clouds in the same places on every run of the same build.
    std::minstd_rand random(7);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<std::shared_ptr<Mesh>> blobs;
    // Three blob shapes serve all 90 clouds, 30 each, and the random scale and turn below hide the
    // repeats.
    for (uint32_t seed = 1; seed <= 3; ++seed) blobs.push_back(std::make_shared<Mesh>(MeshBuilders::SoftBlob(1, seed)));
    for (int i = 0; i < 90; ++i) {
        // Spreads them over x -45 to 45 and y -4 to 76, at heights from -9 to -6, well under the
        // centre piece.
        const glm::vec3 at(u(random) * 90 - 45, u(random) * 80 - 4, -6 - u(random) * 3);
        GameObject* o = MeshObject(engine, "Cloud", blobs[size_t(i) % blobs.size()], cloud, at);
        // Replaces the uniform scale of 1: 3 to 7 wide, 2.5 to 5.5 deep and only 1.3 to 2.3 high,
        // so the blobs lie flat.
        o->transform().SetLocalScale(glm::vec3(3 + u(random) * 4, 2.5f + u(random) * 3, 1.3f + u(random)));
        o->transform().SetLocalEulerAngles({0, 0, u(random) * 360});
    }
}

// What the panel drives.
struct Moving {
    // Both pointers are borrowed from components that belong to scene objects. The panel's
    // listeners keep copies, so the comet and the sparks must live as long as the panel can be
    // used.
    DemoOrbit* comet;
    ParticleSystem* sparks;
};

Moving BuildCentrePiece(Engine& engine) {
    // With a radius of 0.5, an object's scale is its diameter: the orb is 1.4 across and its halo
    // 3.2.
    auto sphere = std::make_shared<Mesh>(MeshBuilders::Sphere(0.5f, 32, 20));
    // The orb: emissive core and an additive halo.
    auto core = LitColour({1, 0.85f, 0.55f, 1}, {1, 0.8f, 0.4f, 1});
    core->SetColor("_EmissionColor", {0.55f, 0.35f, 0.12f, 1});
    MeshObject(engine, "Orb", sphere, core, {0, 0, 1.5f}, 1.4f);
    auto halo = std::make_shared<Material>("Glow", RenderQueue::Additive);
    halo->SetColor("_TintColor", {1, 0.6f, 0.2f, 0.9f});
    halo->SetFloat("_GlowRange", 2.5f);
    halo->SetFloat("_Strength", 1);
    MeshObject(engine, "Halo", sphere, halo, {0, 0, 1.5f}, 3.2f);

    const glm::vec4 colours[] = {{0.92f, 0.3f, 0.32f, 1}, {0.98f, 0.62f, 0.25f, 1}, {0.98f, 0.88f, 0.35f, 1},
                                 {0.35f, 0.8f, 0.45f, 1},  {0.3f, 0.65f, 0.95f, 1},  {0.55f, 0.42f, 0.92f, 1},
                                 {0.92f, 0.45f, 0.78f, 1}};
    // Lit spheres in an arc in front of it.
    for (int i = 0; i < 7; ++i) {
        // The angle runs from 1.1 pi to 1.9 pi, where the sine is negative, so the arc bends
        // toward the camera. The first sphere stands near x -7.1, y -0.1 and the middle one at x
        // 0, y -2.5. The loop count must match the seven colours.
        const float a = glm::pi<float>() * (1.1f + 0.8f * float(i) / 6.0f);
        MeshObject(engine, "Sphere", sphere, LitColour(colours[i]),
                   {std::cos(a) * 7.5f, 1 + std::sin(a) * 3.5f, -1.6f + 0.5f * float(i % 2)}, 1.5f);
    }

    // A ring line round the orb.
    auto gold = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
    auto* ring = engine.CreateObject("Ring")->AddComponent<LineRenderer>();
    ring->sharedMaterial = gold;
    ring->loop = true;
    // The points are given in the ring's own space, so the position and the 68 degree tilt set
    // after the loop move the whole ring.
    ring->useWorldSpace = false;
    ring->SetWidth(0.1f, 0.1f);
    ring->SetColors({1, 0.78f, 0.3f, 0.95f}, {1, 0.78f, 0.3f, 0.95f});
    for (int i = 0; i < 96; ++i) {
        // The last point, i = 95, stops one step of 3.75 degrees short of the first, and the loop
        // flag closes that gap. Going on to 96 would double the starting point.
        const float a = glm::two_pi<float>() * float(i) / 96.0f;
        ring->positions.push_back({std::cos(a) * 3.4f, std::sin(a) * 3.4f, 0});
    }
    ring->transform().SetPosition({0, 0, 1.5f});
    ring->transform().SetLocalEulerAngles({68, 0, 0});

    // A comet on an orbit, with a glowing trail.
    auto comet = std::make_shared<Material>("Glow", RenderQueue::Additive);
    comet->SetColor("_TintColor", {1, 0.45f, 0.8f, 1});
    comet->SetFloat("_Strength", 2.5f);
    comet->SetFloat("_GlowRange", 1.2f);
    GameObject* head = MeshObject(engine, "Comet", sphere, comet, {3, 0, 1.5f}, 0.45f);
    // The orbit takes over from the position given above: its first update moves the comet from x
    // 3 out to about x 4.6.
    auto* orbit = head->AddComponent<DemoOrbit>();
    orbit->centre = {0, 0, 1.5f};
    orbit->radius = 4.6f;
    // Alpha-blended rather than added: added light barely shows against a day sky.
    auto trailMaterial = std::make_shared<Material>("Ribbon", RenderQueue::Transparent);
    auto* trail = head->AddComponent<TrailRenderer>();
    trail->sharedMaterial = trailMaterial;
    // At the starting speed of 1.2 radians a second, 1.6 seconds of trail cover 1.92 radians, a
    // little under a third of a lap. A faster orbit draws a longer tail.
    trail->time = 1.6f;
    trail->startWidth = 0.5f;
    trail->endWidth = 0.02f;
    trail->startColor = {1, 0.5f, 0.82f, 1};
    trail->endColor = {0.55f, 0.35f, 1, 0};
    trail->minVertexDistance = 0.06f;

    // Sparks rising from the orb.
    auto spark = std::make_shared<Material>("Particle", RenderQueue::Additive);
    spark->SetColor("_TintColor", {1, 0.8f, 0.45f, 1});
    GameObject* fountain = engine.CreateObject("Sparks");
    fountain->transform().SetPosition({0, 0, 1.5f});
    auto* particles = fountain->AddComponent<ParticleSystem>();
    particles->sharedMaterial = spark;
    particles->emissionRate = 90;
    // Leaves ample headroom: 90 a second living at most 2.4 seconds makes about 216 sparks at
    // once. A much higher rate or longer life would need a larger cap.
    particles->maxParticles = 600;
    particles->startLifetime = {1.2f, 2.4f};
    particles->startSpeed = {0.8f, 2.2f};
    particles->startSize = {0.18f, 0.4f};
    particles->startColor = {1, 0.85f, 0.5f, 1};
    particles->endTint = {1, 0.4f, 0.2f, 0};
    particles->endSizeFactor = 0.3f;
    particles->shapeRadius = 0.8f;
    particles->gravityModifier = -0.05f;  // they drift up, as embers do

    // A field of spinning gems: one mesh, one material, one instanced draw however many.
    auto gemMesh = std::make_shared<Mesh>(MeshBuilders::Octahedron(0.22f));
    auto gem = LitColour({0.55f, 0.95f, 0.85f, 1}, {0.6f, 1, 0.9f, 1});
    gem->SetColor("_EmissionColor", {0.08f, 0.25f, 0.22f, 1});
    std::minstd_rand random(3);
    std::uniform_real_distribution<float> u(0, 1);
    for (int i = 0; i < 400; ++i) {
        // The field starts behind the orb and runs from y 6 to 46. With the camera at y -14 the
        // gems are roughly 20 to 60 away, so the farther ones sink into the haze.
        const glm::vec3 at(u(random) * 40 - 20, 6 + u(random) * 40, -1.5f + u(random) * 6);
        GameObject* o = MeshObject(engine, "Gem", gemMesh, gem, at);
        // Each gem turns at its own rate, 40 to 120 degrees a second, so the field never moves in
        // step.
        o->AddComponent<DemoSpin>()->degreesPerSecond = 40 + u(random) * 80;
        // An octahedron looks the same after a quarter turn, so 0 to 90 degrees covers every
        // distinct starting angle.
        o->transform().SetLocalEulerAngles({0, 0, u(random) * 90});
    }
    return {orbit, particles};
}

// Uses one point as both anchors and pivot, which makes sizeDelta the full size and measures the
// position between matching corners. With {0, 1} those are the top left corners and y runs
// negative downward: the panel at {24, -24} sits 24 in from the left and 24 below the top. The
// object must already have a RectTransform, as those from CreateUiObject do.
RectTransform* Place(GameObject* o, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* rt = o->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

// Places text from the parent's top left corner and returns it, so that the caller can set the
// colour.
Text* Label(Engine& engine, Transform* parent, const std::string& text, int size, glm::vec2 at, glm::vec2 box,
            TextAnchor align = TextAnchor::MiddleLeft) {
    GameObject* o = CreateUiObject(engine, "Label", parent);
    Place(o, {0, 1}, at, box);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    // Text takes no clicks, so a press on the button's caption reaches the button's image behind
    // it.
    t->raycastTarget = false;
    return t;
}

// Builds the panel from the top down, each control wired to its target by a listener. The row
// offsets are set by hand, so moving one control means moving its label too.
void BuildPanel(Engine& engine, DemoOrbit* orbit, ParticleSystem* sparks) {
    GameObject* canvasObject = engine.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    // Weighs width and height equally when the window's shape differs from 1280 by 720.
    scaler->matchWidthOrHeight = 0.5f;
    Transform* canvas = &canvasObject->transform();

    GameObject* panel = CreateUiObject(engine, "Panel", canvas);
    Place(panel, {0, 1}, {24, -24}, {400, 236});
    auto* back = panel->AddComponent<Image>();
    back->color = {0.08f, 0.1f, 0.2f, 0.62f};
    back->cornerRadius = 16;
    Transform* p = &panel->transform();

    Label(engine, p, "Quelvar 远行 遠行 journey", 26, {20, -14}, {370, 40})->color = {1, 0.95f, 0.85f, 1};

    // The button plays a bell tone.
    auto tone = std::make_shared<AudioClip>();
    {
        // The clip is 0.1 longer than the 1.5 bell, leaving a short silence after the tone.
        ClipBuilder builder(1.6);
        const std::vector<float> bell = Instrument::Bell(660, 1.5);
        builder.Add(0, bell);
        *tone = std::move(builder).Build("demo tone");
    }
    auto* speaker = panel->AddComponent<AudioSource>();
    speaker->playOnAwake = false;
    GameObject* buttonObject = CreateUiObject(engine, "Button", p);
    Place(buttonObject, {0, 1}, {20, -66}, {160, 44});
    auto* buttonImage = buttonObject->AddComponent<Image>();
    buttonImage->color = {0.98f, 0.7f, 0.3f, 1};
    buttonImage->cornerRadius = 12;
    auto* button = buttonObject->AddComponent<Button>();
    button->targetGraphic = buttonImage;
    // The listener holds its own share of the clip, which keeps the tone alive after this function
    // returns. The speaker is a plain pointer to a component on the panel, the button's parent.
    button->onClick.AddListener([speaker, tone] { speaker->PlayOneShot(tone); });
    Label(engine, &buttonObject->transform(), "Play tone", 20, {0, 0}, {160, 44}, TextAnchor::MiddleCenter)->color = {0.15f, 0.1f, 0.05f, 1};

    // The slider sets the comet's speed.
    Label(engine, p, "Orbit speed", 18, {20, -124}, {140, 30})->color = {0.85f, 0.9f, 1, 1};
    GameObject* track = CreateUiObject(engine, "Slider", p);
    // Centred on its label: the label's middle is at -124 - 15 = -139 and the track's at -130 - 9
    // = -139. The toggle row lines up the same way, at -195.
    Place(track, {0, 1}, {170, -130}, {200, 18});
    auto* trackImage = track->AddComponent<Image>();
    trackImage->color = {1, 1, 1, 0.22f};
    trackImage->cornerRadius = 9;
    GameObject* fill = CreateUiObject(engine, "Fill", &track->transform());
    auto* fillRt = fill->GetComponent<RectTransform>();
    fillRt->anchorMin = {0, 0};
    fillRt->anchorMax = {0.5f, 1};
    // With no extra size, the fill stretches exactly between its anchors: the full height of the
    // track and, until the slider moves them, its left half.
    fillRt->sizeDelta = {0, 0};
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = {0.55f, 0.9f, 1, 0.9f};
    fillImage->cornerRadius = 9;
    // Lets a press on the filled part through to the track beneath.
    fillImage->raycastTarget = false;
    GameObject* handle = CreateUiObject(engine, "Handle", &track->transform());
    auto* handleRt = handle->GetComponent<RectTransform>();
    // A 26 square with a corner radius of 13 is drawn as a circle, standing 4 beyond the 18 high
    // track above and below.
    handleRt->sizeDelta = {26, 26};
    auto* handleImage = handle->AddComponent<Image>();
    handleImage->cornerRadius = 13;
    auto* slider = track->AddComponent<Slider>();
    slider->fillRect = fillRt;
    slider->handleRect = handleRt;
    slider->targetGraphic = handleImage;
    slider->minValue = 0;
    slider->maxValue = 3;
    // Set after the range, so that 1.2 is placed within 0 to 3, at 40 percent of the track. The
    // panel takes its value from the orbit here, so nothing needs to be notified.
    slider->SetValueWithoutNotify(orbit->speed);
    // From here on the slider writes straight to the orbit: 0 stops the comet, and 3 takes it
    // round in about 2.1 seconds.
    slider->onValueChanged.AddListener([orbit](float v) { orbit->speed = v; });

    // The toggle switches the sparks on and off.
    GameObject* toggleObject = CreateUiObject(engine, "Toggle", p);
    Place(toggleObject, {0, 1}, {20, -178}, {34, 34});
    auto* box = toggleObject->AddComponent<Image>();
    box->color = {1, 1, 1, 0.25f};
    box->cornerRadius = 8;
    GameObject* check = CreateUiObject(engine, "Checkmark", &toggleObject->transform());
    auto* checkRt = check->GetComponent<RectTransform>();
    checkRt->sizeDelta = {20, 20};
    auto* checkImage = check->AddComponent<Image>();
    checkImage->color = {1, 0.8f, 0.45f, 1};
    checkImage->cornerRadius = 5;
    checkImage->raycastTarget = false;
    auto* toggle = toggleObject->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = checkImage;
    // Only makes the tick show. It notifies nobody, so this line doesn't itself call Play on the
    // sparks.
    toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged.AddListener([sparks](bool on) {
        if (on) sparks->Play();
        else sparks->Stop();
    });
    Label(engine, p, "Sparks", 18, {66, -180}, {200, 30})->color = {0.85f, 0.9f, 1, 1};
}

}  // namespace

// The order matters: BuildSky writes into the render settings, so the render scene has to exist
// first, and the panel needs the pointers BuildCentrePiece returns.
void BuildDemoScene(Engine& engine, Input& input) {
    RenderScene& render = RenderScene::Install(engine);
    // Adds the UI system only if the engine has none yet, so one installed earlier is kept and not
    // doubled.
    if (!engine.GetSystem<UiSystem>()) engine.AddSystem<UiSystem>(engine, input);
    AudioSystem::Of(engine);
    BuildSky(engine, render);
    const Moving moving = BuildCentrePiece(engine);
    BuildPanel(engine, moving.comet, moving.sparks);
}

}  // namespace qv
