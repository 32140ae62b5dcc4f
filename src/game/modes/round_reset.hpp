#pragma once

namespace qv {

// Every mode scene's round starts from here: the cached objects, the world, the camera, the run's
// records and the pause are put back as a new round expects them.
void ResetRound();

// Every mode scene opens the same way: the bird where it left the last scene, then the round reset,
// which measures the distance from there and fades the scene in.
void EnterRound();

}  // namespace qv
