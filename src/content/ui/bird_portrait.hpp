#pragma once
#include <memory>

namespace qv {

struct Texture;

// A white bird on a clear ground, for the role cards and the game-over birds to tint.
std::shared_ptr<const Texture> BirdPortrait();

}  // namespace qv
