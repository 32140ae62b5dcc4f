#pragma once
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"

namespace qv {

class Engine;
class Resources;

// The looks the pick-ups add to the world's: the two rarer cages and the collecting rings.
struct PickupLooks {
    std::shared_ptr<Material> adventureBars;
    std::shared_ptr<Material> flock;
    std::shared_ptr<Material> dayBars;
    std::shared_ptr<Material> dusk;
    std::shared_ptr<Material> gemRing;
    std::shared_ptr<Material> bigBirdRing;
};

const PickupLooks& PickupLooksShared();

// The rush of a collecting wave, for the wave's sound player.
AudioClipPtr CollectWaveClip(Engine& engine);

// The collecting rings a taken gem and an opened cage set off.
void RegisterPickupEffects(Resources& resources);

}  // namespace qv
