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

    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static bool RainOrSnow() { return rainOrSnow && rainOrSnow(); }
};

}  // namespace qv
