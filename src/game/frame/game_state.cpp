/*
 * Converts game states to names and back through one table indexed by the state's value.
 */
#include "game/frame/game_state.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace qv {

namespace {
// The order must follow the GameState values 0 to 8: Zen is 4, so its name stands at index 4.
constexpr std::array<std::string_view, 9> kNames = {"Entry", "Playing", "Revive", "GameOver", "Zen",
                                                    "Story", "Fresh",   "Galaxy", "Guard"};
}

std::string_view GameStateName(GameState state) {
    // A negative value wraps to a huge index and so reads as Unknown.
    const auto i = size_t(state);
    return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

std::optional<GameState> ParseGameState(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        const bool same = std::ranges::equal(name, kNames[i], [](char a, char b) {
            // std::tolower is undefined for negative values other than EOF, which a plain char can
            // hold, hence the casts.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) return GameState(i);
    }
    return std::nullopt;
}

}  // namespace qv
