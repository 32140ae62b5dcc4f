/*
 * Keeps the gem balance in memory and mirrors it to the store under one key. It is loaded when the
 * manager awakes, and adding, spending or resetting writes it back before returning.
 */
#include "game/progress/coin_manager.hpp"

#include "engine/math/saturating.hpp"
#include "game/frame/data_owners.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"

namespace qv {

namespace {
const bool kRegistered = DataOwners::Register([]() -> IDataProvider& { return CoinManager::Instance(); }, 2, 3);
}  // namespace

void CoinManager::AwakeInit() { ReadAndPrepareData(); }

void CoinManager::ReadAndPrepareData() { Coins = StoreManager::instance().GetInt(StoreKey::crystal_cnt); }

void CoinManager::SaveData() {
    StoreManager& s = StoreManager::instance();
    s.SetInt(StoreKey::crystal_cnt, Coins);
    s.Save();
}

void CoinManager::AddCoins(int amount) {
    Coins = SaturatingAdd(Coins, amount);
    SaveData();
}

bool CoinManager::RemoveCoins(int amount) {
    // Testing first keeps a refusal free of effects: with 5 gems, a request for 8 returns false
    // before the balance or the store is touched.
    if (!HasEnough(amount)) return false;
    Coins -= amount;
    SaveData();
    return true;
}

void CoinManager::ResetData() {
    Coins = 0;
    SaveData();
}

}  // namespace qv
