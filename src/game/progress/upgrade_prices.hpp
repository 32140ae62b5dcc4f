#pragma once

namespace qv {

// The gem price of the next health limit level.
class HealthUpgradeManager {
public:
    static int GetNeedCoin(int currentLevel);
    // The price at the stored level.
    static int GetNeedCoin();
};

// The gem price of the next energy limit level.
class EnegyUpgradeManager {
public:
    static int GetNeedCoin(int currentLevel);
    static int GetNeedCoin();
};

}  // namespace qv
