#pragma once

namespace qv {

// The script's debug event "gem_ring": a gem ring placed "ahead" units (default 60) north of the
// bird at its height, with "rings" concentric rings (1 to 5, default 1), for a look at one
// without waiting for the world to place it.
void RegisterGemRingDebugEvent();

}  // namespace qv
