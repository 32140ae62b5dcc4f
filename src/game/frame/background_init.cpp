#include "game/frame/background_init.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/upgradable_data_provider.hpp"
#include "game/ui/user_setting_manager.hpp"
#include "game/world/sky_hooks.hpp"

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

void BackGroundInit::DataPrepare() {
    Log::Info("====1");
    UserSettingManager::Instance().ReadAndPrepareData();
    Log::Info("====2");
    UpgradableDataProvider::Instance().ReadAndPrepareData();
    Log::Info("====3");
    CoinManager::Instance().ReadAndPrepareData();
    Log::Info("====4");
    RecordManager::Instance().ReadAndPrepareData();
    Log::Info("====5");
}

void BackGroundInit::InitDo() {
    Time::Get().targetFrameRate = kFrameRate;
    // The stored music and sound volumes go to the mixer here once the audio mixer manager exists.
    InitSky();
    StraightReward = Test ? kTestStraightReward : kStraightReward;
}

void BackGroundInit::InitSky() {
    // Hour 8 on the sky clock, then the cloud and weather managers' defaults (weather first).
    SkyHooks::Call(SkyHooks::startUpSky);
}

}  // namespace qv
