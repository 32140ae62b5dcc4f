#include "engine/service/game_service.hpp"

namespace qv {

namespace {
NullGameService nullService;
GameService* installed = nullptr;
}  // namespace

GameService& GameService::Get() { return installed ? *installed : nullService; }

void GameService::Install(GameService* service) { installed = service; }

}  // namespace qv
