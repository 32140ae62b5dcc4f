#pragma once
#include "game/frame/singletons.hpp"

namespace qv {

// Passes the best distance and the constellation count to the platform's leaderboards. The
// default build (android_or_ios) reports nothing.
class GameScoreManager : public MonoSingletion<GameScoreManager> {
public:
    static constexpr const char* best_distance = "best_distance";
    static constexpr const char* most_galaxies = "most_galaxies";

    void ReportDistance(int dis);
    void ReportGalaxy(int num);

private:
    static bool Reports();
};

}  // namespace qv
