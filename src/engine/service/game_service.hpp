#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The platform's game service (leaderboards). This machine has no platform service behind it:
// the stand-in keeps every report so tests and the state dump can see what the game sent.
class GameService {
public:
    struct Report {
        std::string board;
        long long score = 0;
    };

    static GameService& Get();

    void ReportScore(std::string_view board, long long score);
    const std::vector<Report>& reports() const { return reports_; }
    void Clear() { reports_.clear(); }

private:
    std::vector<Report> reports_;
};

}  // namespace qv
