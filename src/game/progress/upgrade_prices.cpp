/*
 * Prices the next upgrade from the current level: a short table for health, a straight line for
 * energy, and kOutsidePrice for other levels. The overloads without an argument pass in the stored
 * limit.
 */
#include "game/progress/upgrade_prices.hpp"

#include "game/profile/upgradable_data_provider.hpp"

namespace qv {

namespace {
// A level the tables do not know costs the least.
constexpr int kOutsidePrice = 100;
}  // namespace

int HealthUpgradeManager::GetNeedCoin(int currentLevel) {
    switch (currentLevel) {
        case 1: return 500;
        case 2: return 1000;
        case 3: return 2000;
        default: return kOutsidePrice;
    }
}

int HealthUpgradeManager::GetNeedCoin() { return GetNeedCoin(UpgradableDataProvider::Instance().MaxHealth); }

int EnegyUpgradeManager::GetNeedCoin(int currentLevel) {
    // Level 2 costs 2 * 200 - 200 = 200 and level 6 costs 1000.
    if (currentLevel >= 2 && currentLevel <= 6) return currentLevel * 200 - 200;
    return kOutsidePrice;
}

int EnegyUpgradeManager::GetNeedCoin() { return GetNeedCoin(UpgradableDataProvider::Instance().MaxEnegy); }

}  // namespace qv
