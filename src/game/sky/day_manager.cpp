/*
 * Runs an hour-of-day clock and colours the sun, the background and the fog from it. UpdateSky
 * moves now_hour, either freely or along a slide from start_change_hour to target_hour, and then
 * WriteSun and WriteBackground turn it into yaw, intensity and colours. The request methods leave
 * their start, target and flags for the next update: ChangeFlag selects the slide and StopFlag
 * freezes the hour. Prepare has to fill the hour tables before the first update.
 */
#include "game/sky/day_manager.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr double kSunSearchEvery = 1;  // seconds: a scene without a sun is not searched every update
constexpr float kReached = 0.001f;

float Now() { return float(Time::Get().time); }
}  // namespace

TimePair::TimePair(float hour)
    : floor(int(std::floor(hour))), ceiling(int(std::ceil(hour))), dot(hour - std::floor(hour)) {
    // Hour 13.25 gives 13, 14 and 0.25. The clamp keeps an hour outside 0 to 24 from indexing past
    // the tables.
    floor = glm::clamp(floor, 0, DayManager::size - 1);
    ceiling = glm::clamp(ceiling, 0, DayManager::size - 1);
}

void DayManager::Prepare() {
    // Hours between 23 and 24 blend toward entry 24, which is night like entry 0, so the wrap at
    // midnight shows no jump in colour.
    for (int h = 0; h < size; ++h) {
        if (h <= 4 || h >= 21) {
            colors_sun[size_t(h)] = NightLight;
            colors_bak[size_t(h)] = NightBackgroud;
            sunIntensity[size_t(h)] = 0.3f;
        } else if (h <= 7) {
            colors_sun[size_t(h)] = DawnLight;
            colors_bak[size_t(h)] = DawnBackgroud;
            sunIntensity[size_t(h)] = 0.5f;
        } else if (h <= 17) {
            colors_sun[size_t(h)] = DayLight;
            colors_bak[size_t(h)] = DayBackgroud;
            sunIntensity[size_t(h)] = 0.8f;
        } else {
            colors_sun[size_t(h)] = DuskLight;
            colors_bak[size_t(h)] = DuskBackgroud;
            sunIntensity[size_t(h)] = 0.5f;
        }
    }
}

void DayManager::GraduallyChange(int target) {
    // WriteSun blends from this colour, so a slide that interrupts another starts from the colour
    // the sun has now.
    if (Light* sun = FindSun()) start_change_Light_color = sun->color;
    if (StopFlag) {
        // Held: the target is remembered as the hour to come back to.
        start_change_hour = float(target);
        return;
    }
    target_hour = target;
    start_change_hour = now_hour;
    start_change_time = Now();
    ChangeFlag = true;
}

void DayManager::ForceChangeThenStop(int target) {
    target_hour = target;
    now_hour = float(target);
    start_change_time = Now();
    // UpdateSky no longer moves the hour, but it goes on writing the sun and the background.
    StopFlag = true;
}

void DayManager::GraduallyChangeThenStop(int target) {
    StopFlag = false;
    ChangeFlag = true;
    start_change_hour = now_hour;
    target_hour = target;
    start_change_time = Now();
    // This only notes where to hold; StopFlag is set when CheckStop is called near that hour.
    stopTarget = target;
}

void DayManager::Force2DarkIn() {
    // A second call would overwrite start_change_hour, which is the hour Force2DarkOut returns to.
    if (darking) return;
    darking = true;
    GraduallyChange(0);
}

void DayManager::Force2DarkOut() {
    if (!darking) return;
    darking = false;
    // The hold must be lifted first, or GraduallyChange would only remember the hour and start no
    // slide.
    StopFlag = false;
    // The fraction is dropped: darkness that began at 13.7 leads back to 13.
    GraduallyChange(int(start_change_hour));
}

void DayManager::RandomTime() { GraduallyChange(RndUtil::Range(0, 24)); }

void DayManager::EntryGalaxyTime() {
    // target_hour keeps its value after a slide ends, so the last target is remembered; at 0 the
    // running hour is taken, cut to a whole one.
    pre_galaxy_time = target_hour > 0 ? target_hour : int(now_hour);
    GraduallyChange(20);
}

void DayManager::EntryGuardTime() {
    pre_galaxy_time = target_hour > 0 ? target_hour : int(now_hour);
    GraduallyChange(15);
}

void DayManager::CheckStop() {
    if (std::abs(float(stopTarget) - now_hour) < kReached) StopFlag = true;
}

float DayManager::SunYaw(float hour) {
    // The yaw is 40 at 6, 0 at 12, -40 at 18 and 0 at both 0 and 24, so the wrap does not jerk the
    // sun.
    return sunSwing * std::cos(glm::two_pi<float>() * (hour - 6) / 24);
}

Light* DayManager::FindSun() {
    if (Light* sun = sunLight.Get()) return sun;
    const double now = Time::Get().unscaledTime;
    // A negative lastSunSearch_ means no search has been made, so the first one is not held back.
    if (lastSunSearch_ >= 0 && now - lastSunSearch_ < kSunSearchEvery) return nullptr;
    lastSunSearch_ = now;
    Light* sun = gameObject().engine().FindObjectOfType<Light>();
    if (sun) {
        sunLight = sun;
        // WriteSun turns this saved rotation and not the current one, so the yaw does not add up
        // from update to update.
        sunBase_ = sun->transform().localRotation();
    }
    return sun;
}

void DayManager::UpdateSky() {
    const float now = Now();
    if (now - lastUptime < float(updateEvery)) return;
    lastUptime = now;

    // The share of the slide that has passed; a duration of 0 or less counts as finished at once.
    const float change =
        change_need_sec > 0 ? glm::clamp((now - start_change_time) / float(change_need_sec), 0.0f, 1.0f) : 1.0f;
    if (!StopFlag) {
        if (ChangeFlag) {
            if (std::abs(float(target_hour) - now_hour) > kReached) {
                // The slide is linear in the number and does not cross midnight: from 22 to 2 it
                // is at 12 halfway.
                now_hour = start_change_hour + (float(target_hour) - start_change_hour) * change;
            } else {
                // Arrival is noticed on the update after the hour gets there; darkness then holds
                // it, and otherwise the clock runs on.
                if (darking) StopFlag = true;
                ChangeFlag = false;
            }
        } else {
            // Only the accepted step's time is added: with steps of 0.02 s every third one is
            // accepted, so 30 s added take 90 s.
            now_hour += float(Time::Get().deltaTime) / float(_2_innerTimeInHour);
            // The excess is dropped: the new day starts at exactly midnight.
            if (now_hour > 24.0f) now_hour = 0;
        }
    }
    if (Light* sun = FindSun()) WriteSun(*sun, change);
    WriteBackground(change);
}

void DayManager::WriteSun(Light& sun, float change) {
    const glm::quat yaw = glm::angleAxis(glm::radians(SunYaw(now_hour)), glm::vec3(0, 0, 1));
    // Multiplying from the left turns the sun about its parent's Z axis, not its own.
    sun.transform().SetLocalRotation(yaw * sunBase_);
    const TimePair at(now_hour);
    sun.intensity = at.Blend(sunIntensity);
    const glm::vec4 colour =
        ChangeFlag ? glm::mix(start_change_Light_color, colors_sun[size_t(glm::clamp(target_hour, 0, size - 1))], change)
                   : at.Blend(colors_sun);
    if (colour != sun.color) sun.color = colour;
    Debug_SunLightColor = colour;
}

void DayManager::WriteBackground(float change) {
    Camera* camera = GameUtil::GetCamera();
    if (!camera) return;
    const glm::vec4 colour =
        ChangeFlag
            ? glm::mix(camera->backgroundColor, colors_bak[size_t(glm::clamp(target_hour, 0, size - 1))], change)
            : TimePair(now_hour).Blend(colors_bak);
    Debug_BackColor = colour;
    if (colour == camera->backgroundColor) return;
    camera->backgroundColor = colour;
    // Far things fade into the colour of the empty sky, whatever the hour.
    if (RenderScene* render = RenderScene::Of(gameObject().engine())) render->settings.fogColor = colour;
}

}  // namespace qv
