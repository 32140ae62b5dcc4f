/*
 * Reports the sky to the state dump and lets a script change it through a debug event. SkyDump
 * only reads the managers it finds, while PickSky writes its choice into a SkyDebugPick component,
 * creating one if needed. The event works only after RegisterSkyDebugEvents has been called.
 */
#include "app/sky_dump.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/debug_event_fields.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_script.hpp"
#include "game/sky/day_manager.hpp"
#include "game/sky/sky_debug_pick.hpp"
#include "game/sky/sky_cloud_manage.hpp"
#include "game/sky/sky_weather_manage.hpp"

namespace qv {

namespace {

// Entry i names element i of the cloud manager's boolList, so the order must follow that list. Too
// many names fail to compile, but too few leave empty ones at the end.
constexpr std::array<std::string_view, SkyCloudManage::elementCount> kElementNames = {
    "w_far_thick", "w_far_thin", "w_cloud_thin", "w_cloud_thick", "thunder_cloud", "thunder_light", "cloudy_sky",
    "w_fog",       "star_view",  "meteor_view",  "less_cloud",    "cloud_one",     "cloud_two"};

std::string_view ClockState(const DayManager& day) {
    // A stopped clock is reported as held even when ChangeFlag is set as well.
    if (day.StopFlag) return "held";
    if (day.ChangeFlag) return "changing";
    return "running";
}

// The script's way to change the weather or the clouds mid-run, as --weather and --clouds do at
// the start.
void PickSky(const std::string& eventJson) {
    DebugEventFields f("sky_pick", eventJson);
    const std::optional<int> weather = f.WholeIfGiven("weather", 0, 2);
    const std::optional<int> clouds = f.WholeIfGiven("clouds", 0, 12);
    // Leaves before anything is created or changed, so a bad event keeps the earlier pick.
    if (f.bad()) return;
    Engine& engine = Engine::Current();
    auto* pick = engine.FindObjectOfType<SkyDebugPick>(true);
    if (!pick) {
        GameObject* o = engine.CreateObject("SkyDebugPick");
        engine.DontDestroyOnLoad(o);
        pick = o->AddComponent<SkyDebugPick>();
    }
    // All three choices are overwritten, given or not: an event with only clouds 4 clears a
    // weather picked before. Enabling comes last, when the new values are in place.
    pick->hour.reset();
    pick->weather = weather;
    pick->clouds = clouds;
    pick->SetEnabled(true);
}

}  // namespace

nlohmann::json SkyDump() {
    Engine* engine = Engine::CurrentOrNull();
    const auto* day = engine ? engine->FindObjectOfType<DayManager>(true) : nullptr;
    if (!day) return nullptr;
    nlohmann::json sky = {
        {"hour", day->now_hour},
        {"clock", ClockState(*day)},
        {"targetHour", day->target_hour},
        {"dark", day->darking},
    };
    // Without a cloud manager the cloud keys are left out, not set to null; the same goes for the
    // weather below.
    if (const auto* clouds = engine->FindObjectOfType<SkyCloudManage>(true)) {
        nlohmann::json shown = nlohmann::json::array();
        // Both bounds are checked because the list's size is its own and may differ from the name
        // table's.
        for (size_t i = 0; i < clouds->boolList.size() && i < kElementNames.size(); ++i) {
            if (clouds->boolList[i]) shown.push_back(kElementNames[i]);
        }
        sky["clouds"] = std::move(shown);
        sky["cloudCode"] = clouds->prop.lastProp;
    }
    if (const auto* weather = engine->FindObjectOfType<SkyWeatherManage>(true)) {
        sky["weather"] = weather->CurrentCode();
        sky["weatherCode"] = weather->prop.lastProp;
    }
    return sky;
}

void RegisterSkyDebugEvents() { InputScript::AddDebugHandler("sky_pick", PickSky); }

}  // namespace qv
