#pragma once

namespace qv {

class Resources;

// The pick-ups and what they set off: the gem with its trigger, the boost that homes and bursts,
// the energy part, the cage with its three looks, the collecting rings, the burst and break
// effects, and the heat-score list's entry. Registered before the world's plain looks, which
// then stand aside for these.
void RegisterPickupTemplates(Resources& resources);

}  // namespace qv
