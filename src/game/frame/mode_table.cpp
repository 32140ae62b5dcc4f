/*
 * The lookups share one scan of the rows in table order, which returns the first match, or null
 * when no row matches.
 */
#include "game/frame/mode_table.hpp"

namespace qv {

namespace {

template <class Match>
const ModeRow* Find(Match match) {
    for (const ModeRow& row : ModeRows()) {
        if (match(row)) return &row;
    }
    return nullptr;
}

}  // namespace

const ModeRow* ModeByName(std::string_view name) {
    return Find([&](const ModeRow& r) { return r.name == name; });
}
const ModeRow* ModeByScene(int scene) {
    return Find([&](const ModeRow& r) { return r.scene == scene; });
}
const ModeRow* ModeByState(GameState state) {
    return Find([&](const ModeRow& r) { return r.state == state; });
}
const ModeRow* ModeByType(int modeType) {
    // Rows the menu never starts hold -1, so without the sign check a lookup of -1 would return
    // one of them.
    return Find([&](const ModeRow& r) { return modeType >= 0 && r.modeType == modeType; });
}

}  // namespace qv
