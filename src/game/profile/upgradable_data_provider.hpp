#pragma once

#include "game/frame/i_data_provider.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The bought upgrades: health and energy levels, dash and shield.
class UpgradableDataProvider : public MonoSingletion<UpgradableDataProvider>, public IDataProvider {
public:
    int MaxHealth = 1;
    int MaxEnegy = 1;
    bool dash = false;
    bool shield = false;

    // Health tops out at level 3, energy at level 6.
    bool IsMaxHealth() const { return MaxHealth > 2; }
    bool IsMaxEnegy() const { return MaxEnegy > 5; }
    int GetMaxHealth() const { return MaxHealth; }
    int getMaxEnegy() const { return MaxEnegy; }

    // Each grant is saved at once.
    void IncreaseHealth();
    void IncreaseEnegy();
    void EnabelDash();
    void EnableShield();

    // A level of 0 means nothing was ever stored: the starting upgrades are written then.
    void ReadAndPrepareData() override;
    void SaveData() override;
    void ResetData() override;

protected:
    void AwakeInit() override;
};

}  // namespace qv
