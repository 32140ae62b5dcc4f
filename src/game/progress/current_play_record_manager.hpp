#pragma once
#include <string>

#include "game/frame/callback_list.hpp"

namespace qv {

// The current run's record: values that live for one round only. Reset when a play scene starts.
class CurrentPlayRecordManager {
public:
    static CurrentPlayRecordManager& Instance();

    int _addLevel = 0;  // difficulty bought for this run by the level-up reward
    int fly_distance = 0;
    int ghost_destroyed = 0;
    int collect = 0;
    int revive_cnt = 0;
    int straight_add_gem_ads = 0;
    bool over_already_multi = false;
    // How much of fly_distance the lifetime total already holds, so a run's distance enters the
    // total once however often the round's end reports it.
    int recorded_distance = 0;

    // Also clears the flock register and starts the round score afresh.
    void Reset();
    void UpdateFlyDistance(int dis) { fly_distance = dis; }
    void UpdateGhostDestroyed() { ++ghost_destroyed; }
    void UpdateReviveCnt() { ++revive_cnt; }
    void UpdateAdsCnt() { ++straight_add_gem_ads; }
    // One gem gathered: counted in the run and paid into the gem account, which is saved at once.
    void UpdateCollect();
    // A solved galaxy's gems, only for a galaxy not caught before.
    void AddCoinGalaxy(const std::string& galaxyName, int count);
    // Ten more levels for this run, and the enemy spawner sends its next wave at once.
    void AddLevel();
    // The part of a run distance the lifetime total does not hold yet; notes it as held.
    int TakeUnrecordedDistance(int distance);

    // The in-play gem counter listens here for the run's new gem count.
    static inline CallbackList<int> collectChanged;

private:
    CurrentPlayRecordManager() = default;
};

}  // namespace qv
