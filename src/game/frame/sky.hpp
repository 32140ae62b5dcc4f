#pragma once

namespace qv {

// The sky as the rest of the game sees it: the day clock, the clouds and the weather. The sky
// subsystem installs its own; until then the null sky stands still and stays dry.
class ISky {
public:
    virtual ~ISky() = default;
    virtual void WeatherRandomChange() = 0;
    virtual void CloudRandomChange() = 0;
    // The clouds and the day switch to the look of Galaxy or Guard mode.
    virtual void GalaxyMode() = 0;
    virtual void GuardMode() = 0;
    // Whether it rains or snows now.
    virtual bool RainOrSnow() const = 0;
    // A fresh start's sky: hour 8, then the default weather and clouds.
    virtual void StartUpSky() = 0;
    // The day clock runs again after a round that stopped it.
    virtual void ResumeClock() = 0;
    // The first-flight tutorial turns the clock gradually to hour 0.
    virtual void TurnToMidnight() = 0;
    // The low-performance setting changed.
    virtual void PerformanceChanged() = 0;
    // The weather dice: a random hour, then other clouds and other weather.
    virtual void DiceThrow() = 0;
    // Back from Galaxy mode: the clock slides back to the hour before it.
    virtual void BackToPreGalaxyTime() = 0;
    // Far from where its scenery was placed, the sky clears.
    virtual void ClearSky() = 0;
    // The story's night: the weather cleared, the clouds down to the star field at once, the clock
    // set to hour 0 and held.
    virtual void StoryNight() = 0;
    // The clock jumps to hour and is held there.
    virtual void ForceChangeThenStop(int hour) = 0;
    // The hold is released and the clock slides to hour.
    virtual void GraduallyChangeThenStop(int hour) = 0;
    // The default clouds (the overcast sky), shown at once.
    virtual void SelectDefaultClouds() = 0;
    // The sky hour, 0 to 24, and whether the clock is held.
    virtual float Hour() const = 0;
    virtual bool ClockHeld() const = 0;
};

class NullSky : public ISky {
public:
    void WeatherRandomChange() override {}
    void CloudRandomChange() override {}
    void GalaxyMode() override {}
    void GuardMode() override {}
    bool RainOrSnow() const override { return false; }
    void StartUpSky() override {}
    void ResumeClock() override {}
    void TurnToMidnight() override {}
    void PerformanceChanged() override {}
    void DiceThrow() override {}
    void BackToPreGalaxyTime() override {}
    void ClearSky() override {}
    void StoryNight() override {}
    void ForceChangeThenStop(int) override {}
    void GraduallyChangeThenStop(int) override {}
    void SelectDefaultClouds() override {}
    float Hour() const override { return 8; }
    bool ClockHeld() const override { return false; }
};

// The installed sky, the null one when none is.
ISky& Sky();
// Installs sky (null puts the null sky back); the caller keeps it alive while installed.
void InstallSky(ISky* sky);

}  // namespace qv
