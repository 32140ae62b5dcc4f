#pragma once

namespace qv {

class Engine;

// Registers the seven scenes by build index: 0 loading, 1 main menu, 2 Journey, 3 Flow,
// 4 Galaxy, 5 Guard, 6 Story.
void RegisterScenes(Engine& engine);

}  // namespace qv
