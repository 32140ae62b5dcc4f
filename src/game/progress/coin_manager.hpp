#pragma once

#include "game/frame/i_data_provider.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The gem account.
class CoinManager : public MonoSingletion<CoinManager>, public IDataProvider {
public:
    int Coins = 0;

    // Each change is saved at once.
    void AddCoins(int amount);
    int GetCoin() const { return Coins; }
    // False, and nothing spent, when the account holds less than amount.
    bool RemoveCoins(int amount);
    bool HasEnough(int amount) const { return Coins >= amount; }

    void ReadAndPrepareData() override;
    void SaveData() override;
    void ResetData() override;

protected:
    void AwakeInit() override;
};

}  // namespace qv
