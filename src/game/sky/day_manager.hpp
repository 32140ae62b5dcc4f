#pragma once
#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.hpp"
#include "engine/render/light.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// An hour split for the per-hour tables: the whole hours on either side and how far between.
struct TimePair {
    int floor = 0;
    int ceiling = 0;
    float dot = 0;

    explicit TimePair(float hour);
    // The table's value at the hour, blended linearly between its two whole hours.
    template <class T, size_t N>
    T Blend(const std::array<T, N>& table) const {
        const float t = glm::clamp(dot, 0.0f, 1.0f);
        return table[size_t(floor)] + (table[size_t(ceiling)] - table[size_t(floor)]) * t;
    }
};

// The sky clock: an hour from 0 to 24 that runs by itself (one hour per 30 accepted seconds of
// step time, 90 s of game time) and drives the sun's colour, strength and yaw and the colour of the
// empty sky. Other parts slide it to an hour over 10 s, jump it and hold it, or darken it to
// midnight while thunder clouds are out.
class DayManager : public MonoSingletion<DayManager> {
public:
    static constexpr int size = 25;
    static constexpr double updateEvery = 0.05;  // seconds of game time: at most 20 updates a second
    static constexpr float sunSwing = 40;        // degrees of yaw at 6 and 18 o'clock

    // The scene's sun; looked up again when it is gone (each scene has its own).
    Ref<Light> sunLight;
    glm::vec4 DawnLight{1}, DuskLight{1}, DayLight{1}, NightLight{1};
    glm::vec4 DawnBackgroud{1}, DuskBackgroud{1}, DayBackgroud{1}, NightBackgroud{1};

    int target_hour = 0;
    float now_hour = 0;
    int _2_innerTimeInHour = 30;
    bool StopFlag = false;
    bool ChangeFlag = false;
    int change_need_sec = 10;
    float start_change_hour = 0;
    float start_change_time = 0;
    std::array<glm::vec4, size> colors_sun{};
    std::array<glm::vec4, size> colors_bak{};
    std::array<float, size> sunIntensity{};
    int stopTarget = 0;
    float lastUptime = 0;
    bool darking = false;
    glm::vec4 start_change_Light_color{1};
    int pre_galaxy_time = 0;

    glm::vec4 Debug_SunLightColor{0};
    glm::vec4 Debug_BackColor{0};

    // Fills the three tables from the eight colours.
    void Prepare();

    void GraduallyChange(int target);
    void ForceChangeThenStop(int target);
    void GraduallyChangeThenStop(int target);
    void Force2DarkIn();
    void Force2DarkOut();
    void RandomTime();
    void EntryGalaxyTime();
    void EntryGuardTime();
    void BackToPreGalaxyTime() { GraduallyChange(pre_galaxy_time); }
    // Holds the clock once it has reached the stop hour; nothing calls it on its own.
    void CheckStop();

    // One update of the clock, the sun and the background; the physics step runs it, gated.
    void UpdateSky();
    void FixedUpdate() override { UpdateSky(); }

    // The sun's yaw at an hour, in degrees about the vertical.
    static float SunYaw(float hour);

private:
    Light* FindSun();
    void WriteSun(Light& sun, float change);
    void WriteBackground(float change);

    double lastSunSearch_ = -1;
    // The scene sun's own rotation, which the yaw turns about the vertical.
    glm::quat sunBase_{1, 0, 0, 0};
};

}  // namespace qv
