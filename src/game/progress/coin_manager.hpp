#pragma once

#include "game/frame/i_data_provider.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The gem account.
class CoinManager : public MonoSingletion<CoinManager>, public IDataProvider {
public:
    int Coins = 0;

    void ReadAndPrepareData() override;
    void SaveData() override;
    void ResetData() override;

protected:
    void AwakeInit() override;
};

}  // namespace qv
