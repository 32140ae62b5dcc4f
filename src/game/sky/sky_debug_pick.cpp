/*
 * Applies a picked hour, weather and cloud set, then disables itself. A pick counts only when it
 * is set and its manager is found. Weather goes before clouds, because Adjust reads the weather to
 * decide which clouds may stay.
 */
#include "game/sky/sky_debug_pick.hpp"

#include "engine/core/engine.hpp"
#include "game/sky/day_manager.hpp"
#include "game/sky/sky_cloud_manage.hpp"
#include "game/sky/sky_weather_manage.hpp"

namespace qv {

void SkyDebugPick::Update() {
    Engine& engine = gameObject().engine();
    if (auto* day = engine.FindObjectOfType<DayManager>(true); day && hour) {
        day->now_hour = *hour;
        // The fraction is dropped: 17.5 gives a target of 17.
        day->target_hour = int(*hour);
        day->ChangeFlag = false;
        day->lastUptime = -1;  // the sun and the sky take the hour at the next step
    }
    if (auto* sky = engine.FindObjectOfType<SkyWeatherManage>(true); sky && weather) {
        sky->ClearFlags();
        sky->ApplySet(*weather);
        sky->DoActive(false);
    }
    if (auto* sky = engine.FindObjectOfType<SkyCloudManage>(true); sky && clouds) {
        sky->ClearFlags();
        sky->ApplySet(*clouds);
        sky->Adjust();
        sky->DoActive(true);
    }
    SetEnabled(false);
}

}  // namespace qv
