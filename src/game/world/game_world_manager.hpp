#pragma once
#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// Changes the weather and the clouds at random now and then: each job looks every 100 s (the
// first look about a second after it starts) and asks for a change only once the app has run a
// while. A job stopped by Galaxy, Guard or Story mode keeps its handle, so it does not start again
// while the app runs.
class GameWorldManager : public MonoSingletion<GameWorldManager> {
public:
    static constexpr double jobPeriod = 100;       // seconds
    static constexpr double weatherAfter = 100;    // seconds since app start before the weather changes
    static constexpr double cloudAfter = 200;      // seconds since app start before the clouds change
    static constexpr float weatherChance = 20;     // percent per look
    static constexpr float cloudChance = 30;

    double weatherStartTime = 0;  // seconds since app start
    double cloudStartTime = 0;

    void OnEnable() override { StartDo(); }
    void OnDestroy() override;

    // Each run's reset: both jobs, each unless its handle is held.
    void StartDo();
    void StartRunCloud();
    void StartRunWeather();
    void StopRunCloud() { cloudJob.Stop(); }
    void StopRunWeather() { weatherJob.Stop(); }
    void RndChangeWeather();
    void RndChangeCloud();
    void GalaxyMode();
    void GuardMode();

    bool HoldsWeatherJob() const { return weatherHeld; }
    bool HoldsCloudJob() const { return cloudHeld; }

private:
    RoutineHandle weatherJob;
    RoutineHandle cloudJob;
    bool weatherHeld = false;
    bool cloudHeld = false;
};

}  // namespace qv
