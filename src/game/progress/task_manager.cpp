/*
 * Turns statistics events into mission progress. The listener wraps each event as a MissonEvent,
 * ReceiveEvent advances the matching missions of the current list, and a finished list moves the
 * level on before progressed is raised. The description and completion getters go through At,
 * which asks config by level and does not use cur_missions.
 */
#include "game/progress/task_manager.hpp"

#include "game/frame/event_manager.hpp"

namespace qv {

void TaskManager::Prepare() {
    // A list already loaded ends the setup here, so an event that comes before Start loads the
    // table itself and Start then leaves it alone.
    if (cur_missions) return;
    config.init();
    ImportLevel(currentLevelNum);
}

void TaskManager::Start() { Prepare(); }

void TaskManager::OnEnable() {
    events_ = EventManager::AddMissionListener([this](RecordEventType type, int) { ReceiveEvent(MissonEvent(type)); });
}

void TaskManager::OnDisable() { events_.Cancel(); }

void TaskManager::ImportLevel(int level) { cur_missions = config.getMissions(level); }

void TaskManager::ReceiveEvent(const MissonEvent& e) {
    Prepare();
    if (!cur_missions) return;
    bool counted = false;
    // The loop has no early exit, since one event may count for several missions.
    for (Mission& m : *cur_missions) {
        if (!(m.missonEvent == e)) continue;
        m.UpdateDataByOne();
        counted = true;
    }
    if (!counted) return;
    // Moving on before the callback lets listeners that read the current level find the next list
    // already in place.
    tryMoveNextLevel();
    progressed.Invoke();
}

bool TaskManager::completeCurrentMissions() const {
    // A missing list counts as complete, and so does an empty one.
    if (!cur_missions) return true;
    for (const Mission& m : *cur_missions) {
        if (!m.complete()) return false;
    }
    return true;
}

void TaskManager::tryMoveNextLevel() {
    if (!completeCurrentMissions() || !config.HasLevel(currentLevelNum + 1)) return;
    ++currentLevelNum;
    ImportLevel(currentLevelNum);
}

const Mission* TaskManager::At(int level, int index) const {
    const std::vector<Mission>* list = config.getMissions(level);
    if (!list || index < 0 || index >= int(list->size())) return nullptr;
    return &(*list)[std::size_t(index)];
}

std::string TaskManager::GetTaskLineDesc(int level, int index) const {
    const Mission* m = At(level, index);
    return m ? m->GetDesc() : std::string();
}

bool TaskManager::GetTaskLineComplete(int level, int index) const {
    const Mission* m = At(level, index);
    return m && m->complete();
}

std::string TaskManager::GetCurrentTaskLineDesc(int index) const { return GetTaskLineDesc(currentLevelNum, index); }

bool TaskManager::GetCurrentTaskLineComplete(int index) const { return GetTaskLineComplete(currentLevelNum, index); }

}  // namespace qv
