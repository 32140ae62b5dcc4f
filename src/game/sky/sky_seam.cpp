#include "game/sky/sky_seam.hpp"

#include "engine/core/engine.hpp"
#include "game/sky/day_manager.hpp"
#include "game/sky/sky_cloud_manage.hpp"
#include "game/sky/sky_weather_manage.hpp"
#include "game/world/sky_hooks.hpp"

namespace qv {

namespace {

constexpr int kStartUpHour = 8;

// Cached while it lives, looked up again otherwise: a scene or a test may run with only some of
// the managers.
template <class T>
T* Find() {
    static Ref<T> cached;
    if (T* t = cached.Get()) return t;
    Engine* engine = Engine::CurrentOrNull();
    T* found = engine ? engine->FindObjectOfType<T>(true) : nullptr;
    cached = found;
    return found;
}

template <class T, class F>
void With(F&& f) {
    if (T* t = Find<T>()) f(*t);
}

void StartUpSky() {
    With<DayManager>([](DayManager& day) { day.now_hour = float(kStartUpHour); });
    With<SkyCloudManage>([](SkyCloudManage& clouds) { clouds.Init(); });
    With<SkyWeatherManage>([](SkyWeatherManage& weather) {
        weather.Init();
        weather.SelectDefault();
    });
    With<SkyCloudManage>([](SkyCloudManage& clouds) { clouds.SelectDefault(); });
}

}  // namespace

SkyNow CurrentSky() {
    SkyNow now;
    if (const auto* day = Find<DayManager>()) now.hour = day->now_hour;
    if (const auto* weather = Find<SkyWeatherManage>()) now.weather = weather->CurrentCode();
    if (const auto* clouds = Find<SkyCloudManage>()) {
        now.thunder = clouds->IsOn(SkyCloudManage::ThunderCloudElement);
        now.lightning = clouds->IsOn(SkyCloudManage::ThunderLight);
    }
    return now;
}

void ConnectSky() {
    SkyHooks::weatherRandomChange = [] { With<SkyWeatherManage>([](SkyWeatherManage& w) { w.RandomChange(); }); };
    SkyHooks::cloudRandomChange = [] { With<SkyCloudManage>([](SkyCloudManage& c) { c.RandomChange(); }); };
    SkyHooks::galaxyMode = [] {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.GalaxyMode(); });
        With<DayManager>([](DayManager& d) { d.EntryGalaxyTime(); });
    };
    SkyHooks::guardMode = [] {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.GuardMode(); });
        With<DayManager>([](DayManager& d) { d.EntryGuardTime(); });
    };
    SkyHooks::rainOrSnow = [] {
        const auto* weather = Find<SkyWeatherManage>();
        return weather && weather->RainOrSnow();
    };
    SkyHooks::startUpSky = StartUpSky;
    SkyHooks::diceThrow = [] {
        With<DayManager>([](DayManager& d) { d.RandomTime(); });
        SkyHooks::Call(SkyHooks::cloudRandomChange);
        SkyHooks::Call(SkyHooks::weatherRandomChange);
    };
    SkyHooks::performanceChanged = [] { With<SkyCloudManage>([](SkyCloudManage& c) { c.Performance(); }); };
    SkyHooks::releaseClock = [] { With<DayManager>([](DayManager& d) { d.StopFlag = false; }); };
    SkyHooks::backToPreGalaxyTime = [] { With<DayManager>([](DayManager& d) { d.BackToPreGalaxyTime(); }); };
    SkyHooks::tutorialNight = [] { With<DayManager>([](DayManager& d) { d.GraduallyChange(0); }); };
    SkyHooks::clearSky = [] { With<SkyCloudManage>([](SkyCloudManage& c) { c.ChangeClearSky(); }); };
}

void DisconnectSky() {
    SkyHooks::weatherRandomChange = SkyHooks::cloudRandomChange = SkyHooks::galaxyMode = SkyHooks::guardMode = {};
    SkyHooks::rainOrSnow = {};
    SkyHooks::startUpSky = SkyHooks::diceThrow = SkyHooks::performanceChanged = SkyHooks::releaseClock = {};
    SkyHooks::backToPreGalaxyTime = SkyHooks::tutorialNight = SkyHooks::clearSky = {};
}

}  // namespace qv
