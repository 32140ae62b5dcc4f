#pragma once

namespace qv {

// Every mode scene's round starts from here: the cached objects, the world, the camera, the run's
// records and the pause are put back as a new round expects them.
void ResetRound();

}  // namespace qv
