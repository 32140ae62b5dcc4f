/*
 * Joins the day, cloud, weather and ambience managers to the game's ISky interface and gives a
 * snapshot of the sky through CurrentSky(). Every call looks its manager up by type through Find()
 * and passes over one that is absent, so the seam works with any subset of them. The seam keeps no
 * sky state of its own: the hour, flags and codes live in the managers, and only the lookups are
 * cached here. ConnectSky() has to run before the game reaches these managers through Sky().
 */
#include "game/sky/sky_seam.hpp"

#include "engine/core/engine.hpp"
#include "game/sky/amb_manager.hpp"
#include "game/sky/day_manager.hpp"
#include "game/sky/sky_cloud_manage.hpp"
#include "game/sky/sky_weather_manage.hpp"
#include "game/frame/sky.hpp"

namespace qv {

namespace {

constexpr int kStartUpHour = 8;

// Cached while it lives, looked up again otherwise: a scene or a test may run with only some of
// the managers.
template <class T>
T* Find() {
    // Each T has its own cache. A manager that is gone reads as null here and is searched for
    // again, and a failed search is repeated on the next call, so a manager created later is still
    // found.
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
    // The managers made their lists when they started: the start-up sky clears what they show, and
    // the clouds weigh their sets by the settings read since.
    With<SkyCloudManage>([](SkyCloudManage& clouds) {
        clouds.ClearFlags();
        clouds.Performance();
    });
    With<SkyWeatherManage>([](SkyWeatherManage& weather) {
        // With both flags down, SelectDefault() fades rain and snow out: start-up is dry and no
        // weather code is drawn.
        weather.ClearFlags();
        weather.SelectDefault();
    });
    With<SkyCloudManage>([](SkyCloudManage& clouds) { clouds.SelectDefault(); });
}

}  // namespace

SkyNow CurrentSky() {
    // Begins with the defaults of SkyNow, so an absent manager leaves its own fields at those
    // values while the others are still filled in.
    SkyNow now;
    if (const auto* day = Find<DayManager>()) now.hour = day->now_hour;
    if (const auto* weather = Find<SkyWeatherManage>()) now.weather = weather->CurrentCode();
    if (const auto* clouds = Find<SkyCloudManage>()) {
        now.thunder = clouds->IsOn(SkyCloudManage::ThunderCloudElement);
        now.lightning = clouds->IsOn(SkyCloudManage::ThunderLight);
    }
    return now;
}

namespace {

// The sky managers behind the game's sky seam.
class SkyManagers final : public ISky {
public:
    void WeatherRandomChange() override {
        With<SkyWeatherManage>([](SkyWeatherManage& w) { w.RandomChange(); });
    }
    void CloudRandomChange() override {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.RandomChange(); });
    }
    void GalaxyMode() override {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.GalaxyMode(); });
        With<DayManager>([](DayManager& d) { d.EntryGalaxyTime(); });
    }
    void GuardMode() override {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.GuardMode(); });
        With<DayManager>([](DayManager& d) { d.EntryGuardTime(); });
    }
    bool RainOrSnow() const override {
        const auto* weather = Find<SkyWeatherManage>();
        return weather && weather->RainOrSnow();
    }
    void StartUpSky() override { qv::StartUpSky(); }
    void ResumeClock() override {
        // Only the stop flag is cleared; the hour is left where it was held.
        With<DayManager>([](DayManager& d) { d.StopFlag = false; });
    }
    void TurnToMidnight() override {
        With<DayManager>([](DayManager& d) { d.GraduallyChange(0); });
    }
    void PerformanceChanged() override {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.Performance(); });
    }
    void DiceThrow() override {
        // The hour, the clouds and the weather change separately. The weather draw asks for a code
        // other than the last one, which can still repeat once the redraws run out.
        With<DayManager>([](DayManager& d) { d.RandomTime(); });
        CloudRandomChange();
        WeatherRandomChange();
    }
    void BackToPreGalaxyTime() override {
        With<DayManager>([](DayManager& d) { d.BackToPreGalaxyTime(); });
    }
    void ClearSky() override {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.ChangeClearSky(); });
    }
    void StoryNight() override {
        With<AmbManager>([](AmbManager& amb) { amb.Story1(); });
    }
    void ForceChangeThenStop(int hour) override {
        With<DayManager>([hour](DayManager& d) { d.ForceChangeThenStop(hour); });
    }
    void GraduallyChangeThenStop(int hour) override {
        With<DayManager>([hour](DayManager& d) { d.GraduallyChangeThenStop(hour); });
    }
    void SelectDefaultClouds() override {
        With<SkyCloudManage>([](SkyCloudManage& c) { c.SelectDefault(); });
    }
    float Hour() const override {
        const auto* day = Find<DayManager>();
        // The fallback has to agree with the default hour in SkyNow, so that both ways of asking
        // give 8 without a day manager.
        return day ? day->now_hour : float(kStartUpHour);
    }
    bool ClockHeld() const override {
        const auto* day = Find<DayManager>();
        return day && day->StopFlag;
    }
};

// The address of this one instance is how DisconnectSky() knows its own sky.
SkyManagers managers;

}  // namespace

void ConnectSky() { InstallSky(&managers); }

void DisconnectSky() {
    // The sky is withdrawn only while it is still the installed one; another sky installed since
    // then stays in place.
    if (&Sky() == &managers) InstallSky(nullptr);
}

}  // namespace qv
