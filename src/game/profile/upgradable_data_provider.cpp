/*
 * Keeps the bought upgrades in step with the store: they are read at awake, and each grant changes
 * one field and writes all four back.
 */
#include "game/profile/upgradable_data_provider.hpp"

#include "game/frame/data_owners.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"

namespace qv {

namespace {
// Registers during static initialisation; the lambda fetches the instance when it is called.
const bool kRegistered = DataOwners::Register([]() -> IDataProvider& { return UpgradableDataProvider::Instance(); }, 1, 1);
}  // namespace

void UpgradableDataProvider::AwakeInit() { ReadAndPrepareData(); }

void UpgradableDataProvider::ReadAndPrepareData() {
    const StoreManager& s = StoreManager::instance();
    MaxHealth = s.GetInt(StoreKey::max_health);
    MaxEnegy = s.GetInt(StoreKey::max_enegy);
    dash = s.GetBool(StoreKey::dash_enable);
    shield = s.GetBool(StoreKey::shield_enable);
    // One level at 0 is enough to reset all four values, so a stored dash or shield goes with it.
    if (MaxHealth == 0 || MaxEnegy == 0) ResetData();
}

void UpgradableDataProvider::SaveData() {
    StoreManager& s = StoreManager::instance();
    s.SetInt(StoreKey::max_health, MaxHealth);
    s.SetInt(StoreKey::max_enegy, MaxEnegy);
    s.SetSetting(StoreKey::dash_enable, dash);
    s.SetSetting(StoreKey::shield_enable, shield);
    s.Save();
}

void UpgradableDataProvider::IncreaseHealth() {
    // Adds without a limit, so ask IsMaxHealth first: level 3 would become 4.
    ++MaxHealth;
    SaveData();
}

void UpgradableDataProvider::IncreaseEnegy() {
    ++MaxEnegy;
    SaveData();
}

void UpgradableDataProvider::EnabelDash() {
    dash = true;
    SaveData();
}

void UpgradableDataProvider::EnableShield() {
    shield = true;
    SaveData();
}

// Saves as well, so the starting values replace the stored ones.
void UpgradableDataProvider::ResetData() {
    MaxEnegy = 1;
    MaxHealth = 1;
    dash = false;
    shield = false;
    SaveData();
}

}  // namespace qv
