#pragma once

namespace qv {

// The script's debug events that bring the sky's friends to the bird, for checks and screenshots
// of moments a run meets only by luck ("ahead" and "aside" are units north and east of the bird):
// "companions" frees "count" companions (1 to 11) as a cage would;
// "pylon" places a pylon "ahead"/"aside" at light "light" (0 to 4);
// "pylon_hit" hits once, as the bird's wave would, the pylon the last "pylon" event placed (or,
// when that one is gone, the one nearest the bird), first moving it "ahead"/"aside" when either is
// given; its big answering wave comes only once it has stood 3 s;
// "gem_ring" places a gem-ring composition of "rings" rings (2 to 5, so a guard spirit watches it)
// "ahead"/"aside", kept even near the start; with "guard_ahead" (0 to 500) its guard spirit, once
// released, is brought that far north of where the bird was (and "aside") to hover still at the
// gems' height, for pictures.
// A missing or wrong field is reported and the event changes nothing.
void RegisterFriendsDebugEvents();

}  // namespace qv
