#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Image;
struct Texture;

// The game-over screen's picture of the run's bird, pooled.
class BigBirdDisplay : public Component {
public:
    Ref<Image> image;

    void OnEnable() override;
    void SetTexture(const Texture* texture);
    void SetColor(const glm::vec4& color);
};

// One companion of the run beside it, pooled.
class SmallBirdDisplay : public Component {
public:
    Ref<Image> image;

    void OnEnable() override;
    void SetColor(const glm::vec4& color);
};

// When enabled: the chosen role's bird in its dimmed colour, then one small bird for every
// companion freed in the run. What it showed before goes back to the pool first.
class OverBirdDisplayShow : public Component {
public:
    void OnEnable() override;
};

// The companions alone, one small bird each, for a screen shown while the run goes on.
class SmallBirdShow : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
