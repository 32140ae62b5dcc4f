#include "game/frame/background_init.hpp"

#include "engine/core/time.hpp"
#include "game/frame/data_owners.hpp"

namespace qv {

namespace {
constexpr int kFrameRate = 30;
constexpr int kTestStraightReward = 10000;
constexpr int kStraightReward = 20;
}  // namespace

void BackGroundInit::Start() {
    DataPrepare();
    InitDo();
}

void BackGroundInit::DataPrepare() { DataOwners::ReadAll(); }

void BackGroundInit::InitDo() {
    Time::Get().targetFrameRate = kFrameRate;
    // The stored music and sound volumes go to the mixer here once the audio mixer manager exists.
    InitSky();
    StraightReward = Test ? kTestStraightReward : kStraightReward;
}

void BackGroundInit::InitSky() {
    // Hour 8 on the sky clock, then the cloud and weather managers' defaults (weather first), once
    // the sky managers exist.
}

}  // namespace qv
