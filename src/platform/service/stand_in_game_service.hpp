#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/service/game_service.hpp"

namespace qv {

// This machine has no platform game service behind it: the stand-in keeps every report so a run
// can show what the game sent.
class StandInGameService : public GameService {
public:
    struct Report {
        std::string board;
        long long score = 0;
    };

    void ReportScore(std::string_view board, long long score) override;
    const std::vector<Report>& reports() const { return reports_; }

private:
    std::vector<Report> reports_;
};

}  // namespace qv
