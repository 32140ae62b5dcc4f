/*
 * Runs two independent periodic jobs that now and then ask the sky for random weather or clouds.
 * Enabling starts both, and the held flags keep a repeated enable from scheduling a second copy.
 */
#include "game/world/game_world_manager.hpp"

#include "engine/core/time.hpp"
#include "game/frame/sky.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
double SinceAppStart() { return Time::Get().unscaledTime; }
}  // namespace

void GameWorldManager::OnDestroy() {
    weatherJob.Stop();
    cloudJob.Stop();
}

void GameWorldManager::StartDo() {
    StartRunWeather();
    StartRunCloud();
}

void GameWorldManager::StartRunWeather() {
    // The flag stays set after the job is stopped, so a later StartDo leaves a stopped job
    // stopped.
    if (weatherHeld) return;
    weatherHeld = true;
    weatherJob = AsyncUtil::ScheduleDo(RndUtil::Raw(1), jobPeriod, [self = Ref<GameWorldManager>(this)] {
        if (GameWorldManager* world = self.Get()) world->RndChangeWeather();
    });
}

void GameWorldManager::StartRunCloud() {
    if (cloudHeld) return;
    cloudHeld = true;
    cloudJob = AsyncUtil::ScheduleDo(RndUtil::Raw(1), jobPeriod, [self = Ref<GameWorldManager>(this)] {
        if (GameWorldManager* world = self.Get()) world->RndChangeCloud();
    });
}

void GameWorldManager::RndChangeWeather() {
    // The chance is drawn only once the time has passed. With a start time of 0, the look at about
    // 1 s does nothing and the one at about 101 s is the first that can change the weather.
    if (SinceAppStart() - weatherStartTime > weatherAfter && RndUtil::Rate100(weatherChance)) {
        Sky().WeatherRandomChange();
    }
}

void GameWorldManager::RndChangeCloud() {
    if (SinceAppStart() - cloudStartTime > cloudAfter && RndUtil::Rate100(cloudChance)) {
        Sky().CloudRandomChange();
    }
}

void GameWorldManager::GalaxyMode() {
    // Stopped first, so no later look replaces the mode's sky with random clouds; the weather job
    // runs on.
    StopRunCloud();
    Sky().GalaxyMode();
}

void GameWorldManager::GuardMode() {
    StopRunCloud();
    Sky().GuardMode();
}

}  // namespace qv
