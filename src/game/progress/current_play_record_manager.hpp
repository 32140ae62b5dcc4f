#pragma once

namespace qv {

// The current run's record: values that live for one round only. Reset when a play scene starts.
class CurrentPlayRecordManager {
public:
    static CurrentPlayRecordManager& Instance();

    int _addLevel = 0;  // difficulty bought for this run by the level-up reward

    void Reset();
    // Ten more levels for this run, and the enemy spawner sends its next wave at once.
    void AddLevel();
};

}  // namespace qv
