#pragma once

namespace qv {

// What each reward grants; every Async… operation grants on the next frame, as a video's
// callback may arrive in the middle of a frame.
struct RewardDoManager {
    static void AsyncDoMulti();
    static void AsyncDoRewardStraight();
    static void AsyncDoRewardStraightGameOver();
    static void AsyncDoFindSpecial();
    static void AsyncDoRevive();
    static void AsyncDoDistanceLevelUp();
    static void AsyncDoRiddle();
    static void AsyncDoNewGalaxy();
    static void AsyncHighGemRate();

    // The run's gems times the multiplier: the account gets the difference.
    static void DoRewardMulti();
    // The bird back in the air: the wisps round it cleared, its health given back, flying north.
    static void DoRevive();
};

}  // namespace qv
