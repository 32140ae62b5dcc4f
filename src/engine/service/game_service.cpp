#include "engine/service/game_service.hpp"

namespace qv {

GameService& GameService::Get() {
    static GameService service;
    return service;
}

void GameService::ReportScore(std::string_view board, long long score) {
    reports_.push_back({std::string(board), score});
}

}  // namespace qv
