#include "content/sky/sky_content.hpp"

#include <string>
#include <vector>

#include "content/sky/sky_looks.hpp"
#include "content/world/look_parts.hpp"
#include "content/world/world_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/sky/day_manager.hpp"
#include "game/sky/fadable_particle_module4_rain_or_snow.hpp"
#include "game/sky/generate_clouds.hpp"
#include "game/sky/meteor_fadable_module.hpp"
#include "game/sky/meteor_sprite_controller.hpp"
#include "game/sky/pic_fadable_module.hpp"
#include "game/sky/sky_cloud_manage.hpp"
#include "game/sky/sky_follow.hpp"
#include "game/sky/sky_weather_manage.hpp"
#include "game/sky/thunder_flash.hpp"

namespace qv {

namespace {

constexpr std::string_view kPieceFolder = "Prefabs/Gameplay/02.Ambient/Sky/Piece/";

// One generated layer of an element: where it lies below the bird (+z) and how its noise, its
// pieces and their look are chosen.
struct Layer {
    std::string piece;  // the piece template's name
    float depth;
    int totalRange;
    int density;
    float shapeScale;
    float coverage;
    float cloudScale;
    float thickness;
    float scale;  // of the whole layer: spacing and pieces grow together, the overlap stays
    glm::vec2 drift{0.0f};
};

enum class PieceShape { Blob, Glow };

struct Piece {
    std::string name;
    std::shared_ptr<Material> SkyLooks::*material;
    PieceShape shape = PieceShape::Blob;
};

const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces = {
        {"FarThick", &SkyLooks::farThick},   {"FarThin", &SkyLooks::farThin},
        {"NearThin", &SkyLooks::nearThin},   {"NearThick", &SkyLooks::nearThick},
        {"Thunder", &SkyLooks::thunder},     {"Lightning", &SkyLooks::lightning, PieceShape::Glow},
        {"Overcast", &SkyLooks::overcast},   {"Fog", &SkyLooks::fog},
        {"LessCloud", &SkyLooks::lessCloud}, {"FlyCloud", &SkyLooks::flyCloud},
        {"RoundCloud", &SkyLooks::roundCloud},
    };
    return pieces;
}

std::string PiecePath(std::string_view name) { return std::string(kPieceFolder) + std::string(name); }

// A piece: one blob, or a glow for the lightning; the generator turns and scales it.
GameObject* BuildPiece(Engine& engine, const Piece& piece) {
    GameObject* root = engine.CreateObject("SkyPiece");
    const std::shared_ptr<Material>& material = SkyLook().*piece.material;
    if (piece.shape == PieceShape::Glow) {
        root->AddComponent<MeshRenderer>(Looks().sphere, material);
        return root;
    }
    // One blob per kind: a layer's pieces then draw as one instanced run, also when the
    // transparent ones are sorted by depth.
    const size_t kind = size_t(&piece - Pieces().data());
    root->AddComponent<MeshRenderer>(SkyLook().blobs[kind % SkyLook().blobs.size()], material);
    return root;
}

GameObject* BuildMeteor(Engine& engine) {
    GameObject* meteor = engine.CreateObject("Meteor");
    auto* body = meteor->AddComponent<Rigidbody>();
    body->drag = 0;
    body->angularDrag = 0;
    meteor->AddComponent<MeteorSpriteController>();
    auto* trail = meteor->AddComponent<TrailRenderer>();
    trail->sharedMaterial = SkyLook().meteor;
    trail->time = 0.35f;
    trail->startWidth = 4;
    trail->endWidth = 0;
    trail->startColor = {1, 0.97f, 0.85f, 1};
    trail->endColor = {0.6f, 0.7f, 1, 0};
    trail->minVertexDistance = 4;
    LookPart(engine, meteor->transform(), Looks().sphere, Looks().star, glm::vec3(0.0f), glm::vec3(5.0f));
    return meteor;
}

// The element's object, off-screen until its set is drawn.
template <class Module>
Module* Element(Engine& engine, Transform& sky, std::string name) {
    GameObject* o = engine.CreateObject(std::move(name), &sky);
    return o->AddComponent<Module>();
}

PicFadableModule* Picture(Engine& engine, Transform& sky, std::string name, std::shared_ptr<Material> SkyLooks::*look,
                          float alpha, std::vector<Layer> layers) {
    auto* pic = Element<PicFadableModule>(engine, sky, std::move(name));
    pic->materials = SkyLook().*look;
    pic->Ori_alpha = alpha;
    // A layer made opaque stays opaque once shown: thinned, its pieces would be sorted and blended
    // over each other with no depth test to spare the pixels behind them.
    if (pic->materials->renderQueue == RenderQueue::Opaque && alpha >= 1) pic->fullDense = 1;
    pic->ApplyRatio(0);
    for (const Layer& layer : layers) {
        GameObject* o = engine.CreateObject("Layer", &pic->transform());
        o->transform().SetLocalPosition({0, 0, layer.depth});
        o->transform().SetLocalScale(glm::vec3(layer.scale));
        auto* follow = o->AddComponent<SkyFollow>();
        follow->span = 8.0f * float(layer.totalRange) * layer.scale;
        follow->drift = layer.drift;
        auto* clouds = o->AddComponent<GenerateClouds>();
        clouds->cloudPrefab = PiecePath(layer.piece);
        clouds->totalRange = layer.totalRange;
        clouds->density = layer.density;
        clouds->shapeScale = layer.shapeScale;
        clouds->CoverageRate = layer.coverage;
        clouds->cloudScale = layer.cloudScale;
        clouds->height = 0;
        clouds->thickness = layer.thickness;
        clouds->Build();
    }
    pic->gameObject().SetActive(false);
    return pic;
}

// A field of stars deep below the bird: one mesh and one material, so one instanced draw.
PicFadableModule* StarField(Engine& engine, Transform& sky) {
    auto* pic = Element<PicFadableModule>(engine, sky, "StarView");
    pic->materials = SkyLook().stars;
    pic->Ori_alpha = 1;
    pic->ApplyRatio(0);
    constexpr float kSpan = 1000;
    constexpr int kStars = 900;
    GameObject* field = engine.CreateObject("Stars", &pic->transform());
    field->transform().SetLocalPosition({0, 0, 320});
    field->AddComponent<SkyFollow>()->span = kSpan;
    // A stream of its own: drawing from the world's looks would change every cloud built after.
    std::minstd_rand random(uint32_t(SeedFor("star field")) | 1u);
    for (int i = 0; i < kStars; ++i) {
        // Mostly faint specks, a few bright ones.
        const float u = Uniform(random, 0, 1);
        const float size = 0.9f + 3.2f * u * u * u;
        LookPart(engine, field->transform(), Looks().sphere, SkyLook().stars,
                 {Uniform(random, -kSpan / 2, kSpan / 2), Uniform(random, -kSpan / 2, kSpan / 2),
                  Uniform(random, -60, 60)},
                 glm::vec3(size));
    }
    pic->gameObject().SetActive(false);
    return pic;
}

// Rain or snow: drops born in a wide volume round the bird, falling past it away from the camera.
// The module goes on last, so it finds its drops when it wakes.
FadableParticleModule4RainOrSnow* Shower(Engine& engine, Transform& sky, bool rain) {
    GameObject* root = engine.CreateObject(rain ? "Rain" : "Snow", &sky);
    root->AddComponent<SkyFollow>();
    GameObject* o = engine.CreateObject("Drops", &root->transform());
    o->transform().SetLocalPosition({0, 18, -8});
    auto* drops = o->AddComponent<ParticleSystem>();
    drops->sharedMaterial = rain ? SkyLook().rain : SkyLook().snow;
    drops->shapeRadius = 45;
    drops->endTint = {1, 1, 1, 0.6f};
    if (rain) {
        drops->emissionRate = 560;
        drops->startLifetime = {0.7f, 1.0f};
        drops->startSpeed = {0, 0.5f};
        drops->startSize = {3, 5};
        drops->gravityModifier = -9;
        drops->startColor = {0.62f, 0.7f, 0.88f, 0.85f};
    } else {
        drops->emissionRate = 120;
        drops->startLifetime = {3.5f, 4.5f};
        drops->startSpeed = {0.5f, 2.5f};
        drops->startSize = {0.9f, 1.7f};
        drops->gravityModifier = -0.35f;
        drops->startColor = {1, 1, 1, 0.95f};
    }
    auto* shower = root->AddComponent<FadableParticleModule4RainOrSnow>();
    shower->rain = rain;
    return shower;
}

}  // namespace

void RegisterSkyTemplates(Resources& resources) {
    for (const Piece& piece : Pieces()) {
        resources.Register(PiecePath(piece.name), [&piece](Engine& engine) { return BuildPiece(engine, piece); });
    }
    resources.Register(std::string(PrefabPath::meteor), BuildMeteor);
}

void BuildSkyManagers(Engine& engine, GameObject& holder) {
    auto* day = holder.AddComponent<DayManager>();
    PaintDayColours(*day);
    auto* weather = holder.AddComponent<SkyWeatherManage>();
    auto* clouds = holder.AddComponent<SkyCloudManage>();

    Transform& sky = engine.CreateObject("Sky", &holder.transform())->transform();
    using L = Layer;
    clouds->w_far_thick = Picture(engine, sky, "FarThick", &SkyLooks::farThick, 1,
                                  {L{"FarThick", 260, 48, 1, 5, 0.3f, 14, 4, 3}});
    clouds->w_far_thin = Picture(engine, sky, "FarThin", &SkyLooks::farThin, 0.4f,
                                 {L{"FarThin", 230, 48, 1, 4, 0.3f, 18, 3, 3}});
    clouds->w_cloud_thin = Picture(engine, sky, "CloudThin", &SkyLooks::nearThin, 0.42f,
                                   {L{"NearThin", 60, 40, 1, 8, 0.28f, 14, 4, 1.5f}});
    clouds->w_cloud_thick = Picture(engine, sky, "CloudThick", &SkyLooks::nearThick, 1,
                                    {L{"NearThick", 75, 40, 1, 7, 0.28f, 16, 5, 1.5f}});
    clouds->thunder_cloud = Picture(engine, sky, "ThunderCloud", &SkyLooks::thunder, 1,
                                    {L{"Thunder", 85, 48, 1, 5, 0.33f, 20, 6, 2}});
    PicFadableModule* lightning = Picture(engine, sky, "ThunderLight", &SkyLooks::lightning, 1,
                                          {L{"Lightning", 92, 48, 1, 5, 0.2f, 30, 2, 2}});
    lightning->gameObject().AddComponent<ThunderFlash>()->flash = SkyLook().lightning;
    clouds->thunder_light = lightning;
    // Overcast: a broken deck of cloud below the bird, and a solid one far under it.
    clouds->cloudy_sky = Picture(engine, sky, "CloudySky", &SkyLooks::overcast, 1,
                                 {L{"Overcast", 55, 48, 1, 9, 0.27f, 18, 4, 1.5f}, L{"Overcast", 170, 40, 1, 4, 0.36f, 18, 4, 3}});
    clouds->w_fog = Picture(engine, sky, "Fog", &SkyLooks::fog, 0.16f, {L{"Fog", 18, 40, 1, 4, 0.3f, 16, 1, 3}});
    clouds->star_view = StarField(engine, sky);
    clouds->meteor_view = Element<MeteorFadableModule>(engine, sky, "MeteorView");
    clouds->less_cloud = Picture(engine, sky, "LessCloud", &SkyLooks::lessCloud, 0.6f,
                                 {L{"LessCloud", 100, 64, 1, 8, 0.22f, 18, 5, 1.5f}});
    clouds->cloud_one = Picture(engine, sky, "CloudOne", &SkyLooks::flyCloud, 0.5f,
                                {L{"FlyCloud", 55, 48, 1, 7, 0.25f, 16, 3, 1.5f, {7, 3}}});
    clouds->cloud_two = Picture(engine, sky, "CloudTwo", &SkyLooks::roundCloud, 1,
                                {L{"RoundCloud", 120, 64, 1, 10, 0.24f, 18, 6, 1.5f, {-5, 4}}});
    weather->rain = Shower(engine, sky, true);
    weather->snow = Shower(engine, sky, false);
}

}  // namespace qv
