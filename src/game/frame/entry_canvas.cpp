#include "game/frame/entry_canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr double kRingDrops[] = {0.2, 0.5, 0.7, 0.8, 1.0};
}

void EntryCanvas::Start() {
    // The logo music starts here once the music manager exists.
    if (rectMin == rectMax) {
        rectMax = glm::vec2(float(Screen::width), float(Screen::height)) * 0.5f;
        rectMin = -rectMax;
    }
    const Ref<EntryCanvas> self(this);
    for (double at : kRingDrops) {
        AsyncUtil::Delay(at, [self] {
            if (self) self->DropRing();
        });
    }
    AsyncUtil::Delay(double(darkTime + fadeTime), [self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void EntryCanvas::Update() {
    const float dt = float(Time::Get().deltaTime);
    if (darkTime > 0) {
        darkTime -= dt;
        color = {0, 0, 0, 1};
        return;
    }
    elapsed_ += dt;
    color = {0, 0, 0, 1 - std::clamp(elapsed_ / fadeTime, 0.0f, 1.0f)};
}

void EntryCanvas::DropRing() {
    const glm::vec3 at(RndUtil::RangeF(rectMin.x * 0.5f, rectMax.x * 0.5f),
                       RndUtil::RangeF(rectMin.y * 0.5f, rectMax.y * 0.5f), 0.0f);
    GameObject* ring = ObjectPool::Instance().GetObjLocal(&transform(), at, PrefabPath::imageRing);
    if (auto* show = ring ? ring->GetComponent<LoadRingShow>() : nullptr) show->Init(4, 1);
}

}  // namespace qv
