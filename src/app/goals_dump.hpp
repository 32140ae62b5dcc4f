#pragma once

namespace qv {

// What the player works towards, in the state dump: "shop" (the prices now offered and what is
// bought), "missions" (the level, its lines, counts and whether it is complete) and "role" (the
// selected role, the unlocked role numbers and the skills in the bird's two slots).
void AddGoalsDumpSections();

}  // namespace qv
