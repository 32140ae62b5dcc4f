#include "platform/service/stand_in_game_service.hpp"

namespace qv {

void StandInGameService::ReportScore(std::string_view board, long long score) {
    reports_.push_back({std::string(board), score});
}

}  // namespace qv
