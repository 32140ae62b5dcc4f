/*
 * Builds a small sky world for the tests in memory and drives it by ticking the engine. The
 * constructor goes in a fixed order: static state, engine systems, managers with their colours and
 * sky elements, then sun, camera and bird, and last a single tick that starts them all. After that
 * a test changes the managers through the public pointers and lets time pass with Seconds or
 * OneUpdate. Because the engine, the store and the seeds are set up afresh for each world, tests
 * do not depend on one another's order.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/store/memory_store.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/store_manager.hpp"
#include "game/sky/day_manager.hpp"
#include "game/sky/fadable_particle_module4_rain_or_snow.hpp"
#include "game/sky/math_util4_day_weather.hpp"
#include "game/sky/meteor_fadable_module.hpp"
#include "game/sky/meteor_sprite_controller.hpp"
#include "game/sky/pic_fadable_module.hpp"
#include "game/sky/sky_cloud_manage.hpp"
#include "game/sky/sky_weather_manage.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv::test {

// The three sky managers on a persistent holder with plain elements (a picture each, particle
// rain and snow, a meteor shower), a sun, a camera and a bird; the random sources seeded.
struct SkyWorld {
    // Shorter than the 0.06 s between two updates of the clock, so a test can stop after a single
    // update.
    static constexpr double kFrame = 1.0 / 30;

    SkyWorld() {
        Log::SetQuiet(true);
        StoreManager::instance().UseStore(&store);
        // Static state outlives a world, so whatever was cached from an earlier engine is dropped
        // here and again in the destructor.
        GameUtil::ForgetCached();
        // Two separate sources: this one feeds the draws of the sky, the next one the rest of the
        // game. Fixed seeds make each run repeat.
        MathUtil4DayWeather::Seed(20261225);
        RndUtil(20261225);
        engine.AddSystem<PhysicsWorld>();
        RenderScene::Install(engine);
        engine.resources().Register(std::string(PrefabPath::meteor), [](Engine& e) {
            GameObject* o = e.CreateObject("meteor");
            // Without drag a meteor is not slowed down in flight.
            o->AddComponent<Rigidbody>()->drag = 0;
            o->AddComponent<MeteorSpriteController>();
            return o;
        });
        GameObject* holder = engine.CreateObject("Managers");
        engine.DontDestroyOnLoad(holder);
        holder->AddComponent<ObjectPool>();
        settings = holder->AddComponent<UserSettingManager>();
        day = holder->AddComponent<DayManager>();
        // The background colours of the four parts of the day differ, and so do the light colours,
        // so a table entry taken from the wrong part fails an equality check.
        day->DayLight = {1, 1, 0.9f, 1};
        day->DayBackgroud = {0.5f, 0.7f, 0.95f, 1};
        day->NightLight = {0.5f, 0.6f, 1, 1};
        day->NightBackgroud = {0.05f, 0.1f, 0.2f, 1};
        day->DawnLight = {1, 0.7f, 0.5f, 1};
        day->DawnBackgroud = {0.95f, 0.65f, 0.6f, 1};
        day->DuskLight = {1, 0.55f, 0.35f, 1};
        day->DuskBackgroud = {0.43f, 0.35f, 0.62f, 1};
        // Has to follow the colours above, since the hourly tables are made from them.
        day->Prepare();
        weather = holder->AddComponent<SkyWeatherManage>();
        clouds = holder->AddComponent<SkyCloudManage>();
        // Pointers to the manager's own references, so that the loop can fill them. All are set
        // before the first tick; skyElementList, which Pic reads, is not filled here.
        Ref<FadableModule>* slots[] = {&clouds->w_far_thick, &clouds->w_far_thin, &clouds->w_cloud_thin,
                                       &clouds->w_cloud_thick, &clouds->thunder_cloud, &clouds->thunder_light,
                                       &clouds->cloudy_sky, &clouds->w_fog, &clouds->star_view,
                                       &clouds->meteor_view, &clouds->less_cloud, &clouds->cloud_one,
                                       &clouds->cloud_two};
        for (Ref<FadableModule>* slot : slots) {
            // The meteor view is the one element without a picture, so Pic gives null for it and
            // AlphaOf must not be asked about it.
            if (slot == &clouds->meteor_view) {
                *slot = engine.CreateObject("Meteors", &holder->transform())->AddComponent<MeteorFadableModule>();
                continue;
            }
            // One material for each element, so fading one leaves the alpha of the others alone.
            auto material = std::make_shared<Material>("Lit");
            material->SetColor("_BackColor", glm::vec4(0, 0, 0, 1));
            material->SetFloat("_Alpha", 0);
            GameObject* o = engine.CreateObject("Element", &holder->transform());
            auto* pic = o->AddComponent<PicFadableModule>();
            pic->materials = material;
            // The alpha of a fully shown element: tests expect 0.8 after a whole fade and 0.4
            // halfway.
            pic->Ori_alpha = 0.8f;
            pic->ApplyRatio(0);
            *slot = pic;
        }
        weather->rain = Shower("Rain", *holder, true);
        weather->snow = Shower("Snow", *holder, false);
        sun = engine.CreateObject("Sun")->AddComponent<Light>();
        GameObject* eye = engine.CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        bird = engine.CreateObject("Player");
        // Sun, camera and bird come before this tick, so they are in place when the managers
        // start.
        engine.Tick(kFrame);  // the managers' starts
    }
    ~SkyWorld() {
        // The body runs before the members are destroyed, so the static manager lets go of the
        // store while it still exists.
        StoreManager::instance().UseStore(nullptr);
        GameUtil::ForgetCached();
    }

    // Builds a shower as a holder with one particle system below it. The child exists before the
    // module is added, and its rate of 200 is the full rate the tests expect back once the shower
    // is on.
    FadableParticleModule4RainOrSnow* Shower(const char* name, GameObject& holder, bool isRain) {
        GameObject* o = engine.CreateObject(name, &holder.transform());
        auto* particles = engine.CreateObject("Drops", &o->transform())->AddComponent<ParticleSystem>();
        particles->emissionRate = 200;
        auto* shower = o->AddComponent<FadableParticleModule4RainOrSnow>();
        shower->rain = isRain;
        return shower;
    }

    // Ticks whole frames until the time is reached. The margin of 1e-9 absorbs rounding: without
    // it 0.1 s could take a fourth frame when three frames add up to slightly less. Zero seconds
    // tick nothing.
    void Seconds(double seconds, double dt = kFrame) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end - 1e-9) engine.Tick(dt);
    }
    // Frames until the clock has taken one more update.
    void OneUpdate() {
        const float last = day->lastUptime;
        // An update normally comes within two or three frames; the limit of ten keeps a clock that
        // never updates from hanging the test.
        for (int i = 0; i < 10 && day->lastUptime == last; ++i) engine.Tick(kFrame);
    }
    PicFadableModule* Pic(SkyCloudManage::Element e) const {
        return dynamic_cast<PicFadableModule*>(clouds->skyElementList[size_t(e)].Get());
    }
    float AlphaOf(SkyCloudManage::Element e) const { return Pic(e)->materials->GetFloat("_Alpha"); }

    MemoryStore store;
    // Declared after the store and therefore destroyed before it, so the store outlives every
    // component.
    Engine engine;
    UserSettingManager* settings = nullptr;
    DayManager* day = nullptr;
    SkyWeatherManage* weather = nullptr;
    SkyCloudManage* clouds = nullptr;
    Light* sun = nullptr;
    Camera* camera = nullptr;
    GameObject* bird = nullptr;
};

// The test framework creates a new fixture object for every test, so each one starts with its own
// freshly built world.
class SkyTest : public ::testing::Test, public SkyWorld {};

}  // namespace qv::test
