// Mode rows for the command-line fuzzer: two modes with no scene behind them, enough for the reader's
// paths of a known and an unknown mode.
#include "game/frame/mode_table.hpp"

namespace qv {

namespace {
constexpr ModeRow kRows[] = {
    {"alpha", "Alpha", 2, GameState::Playing, 0, 0, nullptr, nullptr, nullptr},
    {"beta", "Beta", 3, GameState::Zen, 1, 0, nullptr, nullptr, nullptr},
};
}  // namespace

std::span<const ModeRow> ModeRows() { return kRows; }

}  // namespace qv
