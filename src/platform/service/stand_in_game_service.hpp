#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/service/game_service.hpp"

namespace qv {

// This machine has no platform game service behind it: the stand-in keeps every report so a run
// can show what the game sent, and its leaderboards are the signed-in player's own best scores.
// Reports before the player signs in are refused, as the platform's are.
class StandInGameService : public GameService {
public:
    static constexpr size_t kBoardLength = 10;

    struct Report {
        std::string board;
        long long score = 0;
    };

    void Authenticate() override;
    bool IsAuthenticated() const override { return signedIn_; }
    void ReportScore(std::string_view board, long long score) override;
    // Logs every board, best first.
    void ShowLeaderboard() override;

    const std::vector<Report>& reports() const { return reports_; }
    // A board's best scores, best first, at most kBoardLength.
    std::vector<long long> Board(std::string_view board) const;

private:
    bool signedIn_ = false;
    std::vector<Report> reports_;
};

}  // namespace qv
