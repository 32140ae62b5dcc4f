#pragma once

namespace qv {

class Resources;

// The effects of hits and bursts ("GhostExplosion", "GhostAlertEffect", "DamageFog",
// "ExplosionBoost", "Broken"), the drop sound of a gem a burst leaves, the swamp a strong wisp
// leaves and the fog circle of a pop.
void RegisterEffectTemplates(Resources& resources);

}  // namespace qv
