#pragma once
#include <string>

#include "game/ui/base_txt_update_show.hpp"

namespace qv {

// This play's total score.
class ScoreShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// This play's best combo score.
class RoundHighestScoreShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// The difficulty of the distance flown, then " + " and the levels bought in this run when any
// ("3 + 10").
class HardLevelShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

}  // namespace qv
