#pragma once
#include <memory>

namespace qv {

class Resources;
struct Texture;

// A white bird on a clear ground, for the role cards and the game-over birds to tint.
std::shared_ptr<const Texture> BirdPortrait();

// The game-over screen's pooled bird pictures.
void RegisterBirdDisplays(Resources& resources);

}  // namespace qv
