#pragma once
#include <string>
#include <vector>

#include "game/frame/callback_list.hpp"
#include "game/frame/singletons.hpp"
#include "game/progress/missions.hpp"

namespace qv {

// Counts every statistics event, in every state and at any distance, for the missions of the
// current level. A completed level raises currentLevelNum and loads the next level's list; after
// the table's last level that list stays, complete.
class TaskManager : public MonoSingletion<TaskManager> {
public:
    int currentLevelNum = 1;
    std::vector<Mission>* cur_missions = nullptr;
    MissionConfig config;
    // A mission of the current level counted an event (and the level may have moved on).
    static inline CallbackList<> progressed;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ImportLevel(int level);
    void ReceiveEvent(const MissonEvent& e);
    bool completeCurrentMissions() const;
    void tryMoveNextLevel();
    // The mission of that index in the current level's list: its text (empty past the list's end)
    // and whether it is complete.
    std::string GetCurrentTaskLineDesc(int index) const;
    bool GetCurrentTaskLineComplete(int index) const;
    // The same for the list of any level.
    std::string GetTaskLineDesc(int level, int index) const;
    bool GetTaskLineComplete(int level, int index) const;

private:
    const Mission* At(int level, int index) const;
    void Prepare();
    Subscription events_;
};

}  // namespace qv
