/*
 * Lays a square grid of cloud pieces under this object, keeping the cells where the noise is below
 * the coverage and varying each piece's height, size and turn. A flag makes Build work once per
 * layer; Clear resets it, which lets Update rebuild the layer while editing is on.
 */
#include "game/sky/generate_clouds.hpp"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/math/perlin.hpp"
#include "game/frame/pcg32.hpp"

namespace qv {

namespace {
constexpr float kStep = 0.001953125f;  // 1/512

// Both ends are included: -255 to 255 asks for one of 511 values.
int Between(Pcg32& random, int low, int high) { return low + int(random.Below(uint32_t(high - low + 1))); }
}  // namespace

void GenerateClouds::Build() {
    // The defaults give 32 * 6 = 192 cells a side, spread over 256 units and centred on the
    // parent.
    oneSideAmount = totalRange * density;
    if (built_ || cloudPrefab.empty() || oneSideAmount <= 0) return;
    built_ = true;
    Pcg32 random(seed);
    const auto n = float(oneSideAmount);
    const float span = 8.0f * float(totalRange);
    const float half = 4.0f * float(totalRange);
    Engine& engine = gameObject().engine();
    for (int i = 0; i < oneSideAmount; ++i) {
        for (int j = 0; j < oneSideAmount; ++j) {
            const float noise = PerlinNoise(float(i) / n * shapeScale, float(j) / n * shapeScale);
            // Skipped cells draw no random numbers, so a change of coverage or shape also changes
            // the look of the pieces that come later in the loop.
            if (!(CoverageRate > noise)) continue;
            // At most 255/512, just under a half: with a thickness of 4 a piece sits less than 2
            // units above or below the layer's height.
            const float a = float(Between(random, -255, 255)) * kStep;
            const float b = float(Between(random, -127, 127)) * kStep;
            const float c = float(Between(random, -127, 127)) * kStep;
            const float d = float(Between(random, -127, 127)) * kStep;
            GameObject* piece = engine.Instantiate(cloudPrefab, &transform());
            if (!piece) return;
            Transform& t = piece->transform();
            t.SetLocalPosition({float(i) / n * span - half, float(j) / n * span - half, height + thickness * a});
            const float s = cloudScale * (1 + d);
            t.SetLocalScale({s * (1 + b), s * (1 + std::min(b, c)) * 0.8f, s * (1 + c)});
            t.SetLocalRotation(glm::angleAxis(glm::radians(float(Between(random, 0, 179))), glm::vec3(0, 0, 1)));
        }
    }
}

int GenerateClouds::pieceCount() const { return int(transform().children().size()); }

void GenerateClouds::Clear() {
    // A copy, so that the loop does not walk the child list while pieces are being destroyed.
    std::vector<Transform*> pieces = transform().children();
    for (Transform* piece : pieces) gameObject().engine().DestroyImmediate(&piece->gameObject());
    built_ = false;
}

void GenerateClouds::Update() {
    if (!isEditting) return;
    Clear();
    Build();
}

}  // namespace qv
