#pragma once
#include <functional>

#include "game/frame/singletons.hpp"

namespace qv {

// The gem altar's prices and purchases. Every purchase asks first (the not-enough message, or the
// confirmation with the price), and its confirmed step checks the price again before it pays and
// grants, both saved at once.
class ConsumeCoinController : public MonoSingletion<ConsumeCoinController> {
public:
    static constexpr int diceNeed = 100;
    static constexpr int zenNeed = 50;
    static constexpr int galaxyNeed = 50;
    static constexpr int everyDice = 10;
    static constexpr int dash_enable_need = 200;
    static constexpr int shield_enable_need = 200;
    static constexpr int bless = 1000;
    static constexpr int findSpecial = 20;
    static constexpr int revive = 200;
    static constexpr int hardUp = 10;
    static constexpr int to_riddle_need = 10;
    static constexpr int new_galaxy_need = 100;

    static int GetThisLevelHealthCost();
    static int GetThisLevelEnegyCost();

    void UpgradeHealth();
    void UpgradeEnegy();
    void GetDice();
    void GetZen();
    void GetGalaxy();
    void GetDash();
    void GetShield();
    void UpgradeBless();

    static void ProceedConsume_UpgradeHealth();
    static void ProceedConsume_UpgradeEnegy();
    static void ProceedConsume_GetDice();
    static void ProceedConsume_GetZen();
    static void ProceedConsume_GetGalaxy();
    static void ProceedConsume_GetDash();
    static void ProceedConsume_GetShield();
    // Pays for a blessing on the next frame.
    void Bless();
    static void CostBless();

    // One throw of the weather dice, paid after the throw; nothing with fewer gems than that.
    static void DoDice();
    // A test control: 100 gems more.
    static void MoreCoin();

private:
    void Ask(int titleKey, int price, std::function<void()> proceed);
};

}  // namespace qv
