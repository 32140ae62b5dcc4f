/*
 * Hands the static Get and Install to one Installed slot, with NullGameService as its null
 * service.
 */
#include "engine/service/game_service.hpp"

#include "engine/core/installed.hpp"

namespace qv {

using InstalledGameService = Installed<GameService, NullGameService>;

GameService& GameService::Get() { return InstalledGameService::Get(); }
void GameService::Install(GameService* service) { InstalledGameService::Install(service); }

}  // namespace qv
