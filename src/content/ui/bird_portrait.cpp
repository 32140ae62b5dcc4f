#include "content/ui/bird_portrait.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/ui/over_bird_display.hpp"

namespace qv {

namespace {

constexpr int kSize = 128;

// Whether (x, y), in a unit square with y up, lies inside the ellipse at c with radii r turned by
// angle (radians).
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry, float angle) {
    const float dx = x - cx, dy = y - cy;
    const float c = std::cos(angle), s = std::sin(angle);
    const float u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
    return u * u + v * v <= 1;
}

// The bird from above, wings spread: a body, two raised wings, a head and a forked tail.
float Coverage(float x, float y) {
    if (InEllipse(x, y, 0.5f, 0.5f, 0.07f, 0.24f, 0)) return 1;
    if (InEllipse(x, y, 0.5f, 0.78f, 0.06f, 0.06f, 0)) return 1;
    if (InEllipse(x, y, 0.29f, 0.6f, 0.25f, 0.07f, 0.35f)) return 1;
    if (InEllipse(x, y, 0.71f, 0.6f, 0.25f, 0.07f, -0.35f)) return 1;
    if (InEllipse(x, y, 0.45f, 0.22f, 0.04f, 0.12f, -0.3f)) return 1;
    if (InEllipse(x, y, 0.55f, 0.22f, 0.04f, 0.12f, 0.3f)) return 1;
    return 0;
}

}  // namespace

std::shared_ptr<const Texture> BirdPortrait() {
    static const std::shared_ptr<const Texture> portrait = [] {
        auto t = std::make_shared<Texture>();
        t->width = t->height = kSize;
        t->pixels.resize(std::size_t(kSize * kSize * 4));
        for (int py = 0; py < kSize; ++py) {
            for (int px = 0; px < kSize; ++px) {
                // Four samples a pixel smooth the edges; rows run from the top.
                float cover = 0;
                for (float sy : {0.25f, 0.75f}) {
                    for (float sx : {0.25f, 0.75f}) cover += Coverage((px + sx) / kSize, 1 - (py + sy) / kSize);
                }
                uint8_t* p = &t->pixels[std::size_t((py * kSize + px) * 4)];
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(cover / 4 * 255);
            }
        }
        return t;
    }();
    return portrait;
}

namespace {

// A pooled picture of the portrait, size units square, with its display T.
template <class T>
GameObject* BirdPicture(Engine& engine, const char* name, float size) {
    GameObject* o = CreateUiObject(engine, name, nullptr);
    o->GetComponent<RectTransform>()->sizeDelta = {size, size};
    auto* image = o->AddComponent<Image>();
    image->sprite = Sprite{BirdPortrait().get(), {0, 0}, {1, 1}};
    image->raycastTarget = false;
    o->AddComponent<T>();
    return o;
}

}  // namespace

void RegisterBirdDisplays(Resources& resources) {
    resources.Register(std::string(PrefabPath::bigBirdDisplay),
                       [](Engine& engine) { return BirdPicture<BigBirdDisplay>(engine, "BigBirdDisplay", 100); });
    resources.Register(std::string(PrefabPath::smallBirdDisplay),
                       [](Engine& engine) { return BirdPicture<SmallBirdDisplay>(engine, "SmallBirdDisplay", 60); });
}

}  // namespace qv
