#pragma once
#include <span>
#include <string_view>

#include "game/frame/game_state.hpp"

namespace qv {

class GameObject;

// One row per game mode: everything that tells the modes apart. Every place that starts, names,
// lists or builds a mode reads these rows, so a mode is one row and the folder of its state
// component.
struct ModeRow {
    std::string_view name;       // on the command line ("journey")
    std::string_view sceneName;  // the scene's registered name
    int scene;                   // the scene's build index
    GameState state;             // the state its scene's component enters
    int modeType;                // the stored mode_type the menu's play button starts it by; -1: never
    int nameKey;                 // the menu's text key of its name; 0: none
    bool (*offered)();           // whether the menu's selector offers it; null: never
    void (*showTutorial)();      // its tutorial, when a round's is due; null: none
    void (*addStateComponent)(GameObject& sceneState);
};

// The rows, in the command line's order. The modes layer defines them; the core only declares
// them, so every layer can read the table without seeing the modes' code.
std::span<const ModeRow> ModeRows();

const ModeRow* ModeByName(std::string_view name);
const ModeRow* ModeByScene(int scene);
const ModeRow* ModeByState(GameState state);
const ModeRow* ModeByType(int modeType);

}  // namespace qv
