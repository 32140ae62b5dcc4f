#pragma once

namespace qv {

// Build indices of the seven scenes.
struct SceneConst {
    static constexpr int load = 0;
    static constexpr int main = 1;
    static constexpr int voyage = 2;  // Journey
    static constexpr int flow = 3;
    static constexpr int Galaxy = 4;
    static constexpr int guard = 5;
    static constexpr int Story1 = 6;
};

}  // namespace qv
