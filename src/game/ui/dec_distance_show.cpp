#include "game/ui/dec_distance_show.hpp"

#include "game/frame/game_util.hpp"

namespace qv {

std::string DecDistanceShow::GetStr() { return std::to_string(GameUtil::GetDistanceInt()) + "m"; }

}  // namespace qv
