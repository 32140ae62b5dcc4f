#pragma once

#include "game/frame/singletons.hpp"

namespace qv {

// Start-up: reads the stored data once more, sets the frame rate, the volumes and the sky.
class BackGroundInit : public MonoSingletion<BackGroundInit> {
public:
    // Only when false are the best distance and the galaxy count sent to the leaderboards.
    bool android_or_ios = true;
    bool Test = false;
    bool Test2 = false;
    // Gems given by a straight reward video.
    int StraightReward = 20;
    bool NoAds = false;

    void Start() override;

    // The start-up test switch Test2, off when no start-up object is loaded.
    static bool TestSwitchOn();

    // The sky of a fresh start: hour 8, default clouds and weather.
    void InitSky();

private:
    void DataPrepare();
    void InitDo();
};

}  // namespace qv
