#pragma once

namespace qv {

class Engine;

// The interface of a scene after the loading scene: one canvas with every panel (main menu,
// in-play screen, pause and settings, shop, roles, game over, the four dialogs) under the UI
// manager, all hidden until the scene's state shows its own.
void BuildGameUi(Engine& engine);

}  // namespace qv
