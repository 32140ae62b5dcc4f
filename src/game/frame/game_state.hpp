#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// The state of the whole game; it persists across scene loads with the game manager.
enum class GameState : int32_t {
    Entry = 0,     // main menu and the loading scene
    Playing = 1,   // Journey running
    Revive = 2,    // declared; a revive returns straight to Playing
    GameOver = 3,
    Zen = 4,       // Flow mode
    Story = 5,
    Fresh = 6,     // the first-flight tutorial
    Galaxy = 7,
    Guard = 8,
};

// "Entry", "Playing", ... as the states are named.
std::string_view GameStateName(GameState state);
// The state of that name (case-insensitive), or nothing for an unknown name.
std::optional<GameState> ParseGameState(std::string_view name);

}  // namespace qv
