/*
 * Shows one mission of a level and holds a finished level on screen for a moment before moving on.
 * Progress events only set dirty_, and the next Update does the refresh.
 */
#include "game/ui/mission_line_show.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/task_manager.hpp"

namespace qv {

void MissionLineShow::Awake() {
    if (const Text* t = GetComponent<Text>()) firstColor_ = t->color;
}

void MissionLineShow::OnEnable() {
    progressed_ = TaskManager::progressed.Add([this] { dirty_ = true; });
    Refresh();
}

void MissionLineShow::OnDisable() {
    progressed_.Cancel();
}

void MissionLineShow::Update() {
    // No event marks the end of the hold, so a pending leftAt_ keeps the refresh going.
    if (dirty_ || leftAt_ >= 0) Refresh();
}

void MissionLineShow::Refresh() {
    dirty_ = false;
    Text* t = GetComponent<Text>();
    if (!t) return;
    const TaskManager& tasks = TaskManager::Instance();
    const double now = Engine::Current().time().unscaledTime;
    if (level_ < 0) level_ = tasks.currentLevelNum;
    if (level_ != tasks.currentLevelNum) {
        if (leftAt_ < 0) leftAt_ = now;
        if (now - leftAt_ >= kCompletedShowTime) {
            level_ = tasks.currentLevelNum;
            leftAt_ = -1;
            // Cleared before the check below, so a next mission that is already complete turns
            // green in the same pass.
            Completed = false;
            t->color = firstColor_;
        }
    }
    const std::string desc = tasks.GetTaskLineDesc(level_, missionLineIndex);
    if (t->text != desc) t->text = desc;
    if (!Completed && tasks.GetTaskLineComplete(level_, missionLineIndex)) {
        Completed = true;
        t->color = kCompleteColor;
    }
}

}  // namespace qv
