/*
 * Start-up runs in a fixed order: stored data is read first, then the frame rate, volumes, sky and
 * reward size are set.
 */
#include "game/frame/background_init.hpp"

#include "engine/core/time.hpp"
#include "game/frame/data_owners.hpp"
#include "game/frame/music.hpp"
#include "game/frame/sky.hpp"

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

bool BackGroundInit::TestSwitchOn() {
    const auto* init = Engine::Current().FindObjectOfType<BackGroundInit>(true);
    // False when no such object is found, so callers need no check of their own.
    return init && init->Test2;
}

void BackGroundInit::DataPrepare() { DataOwners::ReadAll(); }

void BackGroundInit::InitDo() {
    Time::Get().targetFrameRate = kFrameRate;
    Music().ApplyVolumes();
    InitSky();
    // This replaces whatever value the field held before Start.
    StraightReward = Test ? kTestStraightReward : kStraightReward;
}

void BackGroundInit::InitSky() { Sky().StartUpSky(); }

}  // namespace qv
