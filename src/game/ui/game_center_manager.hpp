#pragma once
#include <string>

#include "game/frame/singletons.hpp"

namespace qv {

// The platform's game service: signs the player in a second after it is created, then reports
// scores and opens the leaderboards. Nothing at all happens on a platform without one.
class GameCenterManager : public MonoSingletion<GameCenterManager> {
public:
    static constexpr double kLogInDelay = 1;
    // Whether this platform has a game service (the program says so).
    static inline bool platformHasService = false;

    void Start() override;
    void LogIn();
    void ReportScore(int score, const std::string& leaderboardID);
    void ShowLeaderboard();
};

}  // namespace qv
