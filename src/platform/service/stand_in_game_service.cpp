/*
 * Keeps the scores the game reports in memory and builds leaderboards from them when asked.
 * Authenticate has to come first, as reports made before it are dropped without a message.
 */
#include "platform/service/stand_in_game_service.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/log.hpp"

namespace qv {

void StandInGameService::Authenticate() {
    signedIn_ = true;
    Log::Info("game service: the local player is signed in");
}

void StandInGameService::ReportScore(std::string_view board, long long score) {
    if (!signedIn_) return;
    reports_.push_back({std::string(board), score});
}

std::vector<long long> StandInGameService::Board(std::string_view board) const {
    std::vector<long long> scores;
    for (const Report& r : reports_) {
        if (r.board == board) scores.push_back(r.score);
    }
    // unique removes only neighbouring equals, so the sort has to come first: 30, 50, 30 becomes
    // 50, 30. Repeats go before the cut to length, so they use up no places.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    if (scores.size() > kBoardLength) scores.resize(kBoardLength);
    return scores;
}

void StandInGameService::ShowLeaderboard() {
    // The set gives each board once, in name order.
    std::set<std::string> boards;
    for (const Report& r : reports_) boards.insert(r.board);
    if (boards.empty()) Log::Info("leaderboards: no scores yet");
    for (const std::string& board : boards) {
        std::string line = "leaderboard " + board + ":";
        int place = 1;
        for (long long score : Board(board)) line += " " + std::to_string(place++) + ". " + std::to_string(score);
        Log::Info(line);
    }
}

}  // namespace qv
