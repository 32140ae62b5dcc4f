/*
 * Puts the sky into its story state by passing the order to whichever of the weather, cloud, world
 * and day objects are found; a missing one is skipped and the others still get theirs.
 */
#include "game/sky/amb_manager.hpp"

#include "game/sky/day_manager.hpp"
#include "game/sky/sky_cloud_manage.hpp"
#include "game/sky/sky_weather_manage.hpp"
#include "game/world/game_world_manager.hpp"

namespace qv {

void AmbManager::Story1() {
    Engine& engine = gameObject().engine();
    if (auto* weather = engine.FindObjectOfType<SkyWeatherManage>(true)) weather->Story1();
    if (auto* clouds = engine.FindObjectOfType<SkyCloudManage>(true)) clouds->Story1();
    if (auto* world = engine.FindObjectOfType<GameWorldManager>(true)) {
        world->StopRunCloud();
        world->StopRunWeather();
    }
    if (auto* day = engine.FindObjectOfType<DayManager>(true)) day->ForceChangeThenStop(0);
}

}  // namespace qv
