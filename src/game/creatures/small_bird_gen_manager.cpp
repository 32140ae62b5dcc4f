#include "game/creatures/small_bird_gen_manager.hpp"

namespace qv {

void SmallBirdGenManager::SmallBird() {
    if (companions_ >= maxCompanions) return;
    ++companions_;
}

void SmallBirdGenManager::GenerateOne() {
    if (companions_ <= 2) {
        SmallBird();
    } else {
        GenWhiteWisp();
    }
}

void SmallBirdGenManager::Clear() {
    companions_ = 0;
    whiteWispGroups_ = 0;
}

}  // namespace qv
