#pragma once
#include <functional>

namespace qv {

// What the world and the skills ask of the weather, cloud and day managers. The sky managers
// fill these in when they start; until then a change asked for does nothing and the sky is dry.
struct SkyHooks {
    static inline std::function<void()> weatherRandomChange;
    static inline std::function<void()> cloudRandomChange;
    // The cloud manager and the day manager switch to the look of Galaxy or Guard mode.
    static inline std::function<void()> galaxyMode;
    static inline std::function<void()> guardMode;
    // Whether it rains or snows now.
    static inline std::function<bool()> rainOrSnow;
    // Start-up's sky: hour 8, the default weather and clouds.
    static inline std::function<void()> startUpSky;
    // The weather dice: a random hour, then other clouds and other weather.
    static inline std::function<void()> diceThrow;
    // The performance-saving setting was switched.
    static inline std::function<void()> performanceChanged;
    // The game reset lets a held clock run again.
    static inline std::function<void()> releaseClock;
    // Back from Galaxy mode: the clock slides back to the hour before it.
    static inline std::function<void()> backToPreGalaxyTime;
    // The tutorial flies at night: the clock slides to midnight.
    static inline std::function<void()> tutorialNight;
    // Far from where its scenery was placed, the sky clears.
    static inline std::function<void()> clearSky;

    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static bool RainOrSnow() { return rainOrSnow && rainOrSnow(); }
};

}  // namespace qv
