#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

namespace qv {

// One mission line: the text of its mission, green once the mission is complete. When its level
// is completed the line stays on it, green, for kCompletedShowTime seconds of real time, then
// shows the next level's mission in its first colour. It refreshes when enabled, when a mission
// counts and while it holds a completed level, not every frame (the texts are the events' own
// names, in no language table).
class MissionLineShow : public Component {
public:
    static constexpr double kCompletedShowTime = 2;
    static constexpr glm::vec4 kCompleteColor{0, 1, 0, 1};

    int missionLineIndex = 0;
    bool Completed = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();

    Subscription progressed_;
    bool dirty_ = true;
    int level_ = -1;
    double leftAt_ = -1;  // the real time the shown level was completed, -1 while it is counted
    glm::vec4 firstColor_{1, 1, 1, 1};
};

}  // namespace qv
