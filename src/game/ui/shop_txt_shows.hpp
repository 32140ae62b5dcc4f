#pragma once
#include <string>

#include "game/ui/base_txt_update_show.hpp"

namespace qv {

// The labels of the gem altar and of the video offers.

// A price or rule with "{0}" filled in: the weather dice's description by default.
class DiceDescLang : public BaseTxtUpdateShow {
public:
    static constexpr int diceCost = 10;
    int descInx = 300030;

protected:
    std::string GetStr() override;
};

// What one complete video pays (the straight reward).
class AdsDescShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// The crystal ball button's label; the ball's button sets activeBall as the ball turns on and off.
class CrystalBallBtnUI : public BaseTxtUpdateShow {
public:
    bool activeBall = false;

protected:
    std::string GetStr() override;
};

// "Got" once bought, else the price in gems ("200 gem").
class DashButtonUI : public BaseTxtUpdateShow {
public:
    static constexpr const char* price = "200";

protected:
    std::string GetStr() override;
};

class ShieldButtonUI : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// "Got" once unlocked, else nothing (the button shows its price itself).
class DiceButtonUI : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

class ZenButtonUI : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

class GalaxyButtonUI : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// "Max Level" once the limit is reached, else nothing.
class UpgradeEnegyNeedCntShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

class UpgradeHealthNeedCntShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// The gem price of the gem-or-video offer; the offer dialog sets _gemCnt when it is filled.
class GemNeed : public BaseTxtUpdateShow {
public:
    int _gemCnt = 0;

protected:
    std::string GetStr() override;
};

// The game-over gem multiplier; the multiplier's owner sets multi when it draws it.
class ShowRewardMulti : public BaseTxtUpdateShow {
public:
    int multi = 1;

protected:
    std::string GetStr() override;
};

}  // namespace qv
