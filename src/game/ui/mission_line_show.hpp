#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.hpp"

namespace qv {

// One mission line: the text of its mission, green once the mission is complete. When its level
// is completed the line stays on it, green, for kCompletedShowTime seconds of real time, then
// shows the next level's mission in its first colour.
class MissionLineShow : public Component {
public:
    static constexpr double kCompletedShowTime = 2;
    static constexpr glm::vec4 kCompleteColor{0, 1, 0, 1};

    int missionLineIndex = 0;
    bool Completed = false;

    void Awake() override;
    void Update() override;

private:
    int level_ = -1;
    double leftAt_ = -1;  // the real time the shown level was completed, -1 while it is counted
    glm::vec4 firstColor_{1, 1, 1, 1};
};

}  // namespace qv
