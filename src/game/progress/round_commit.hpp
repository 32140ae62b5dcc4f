#pragma once

namespace qv {

// The one place a round's results reach the lifetime records, through the records' own update
// operations: the distance, the best distance and the best score. Every way a round ends commits
// (game over, restart, the return to the menu, quitting the program), and play commits a
// checkpoint every checkpointSeconds of game time, so a killed program loses at most those
// seconds. Commits repeat harmlessly: the run's record keeps the part of the distance the total
// already holds, so each run's distance enters the total once, and the best figures only rise.
struct RoundCommit {
    static constexpr double checkpointSeconds = 5;

    // Commits the round in flight (a Journey being played or just over); false when there is none.
    static bool Commit();
    // Commits only what is new since the last commit; true when something was.
    static bool Checkpoint();
};

}  // namespace qv
