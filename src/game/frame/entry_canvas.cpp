/*
 * Runs the logo screen on two clocks: delayed callbacks scheduled in Start drop the rings and
 * switch the object off, while Update counts the dark time down and then fades the image.
 */
#include "game/frame/entry_canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/music.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr double kRingDrops[] = {0.2, 0.5, 0.7, 0.8, 1.0};
}  // namespace

Image* EntryCanvas::image() const { return GetComponent<Image>(); }

void EntryCanvas::Start() {
    Music().PlayLogo();
    // The callbacks can fire after the canvas is gone, so each one checks this handle first.
    const Ref<EntryCanvas> self(this);
    for (double at : kRingDrops) {
        AsyncUtil::Delay(at, [self] {
            if (self) self->DropRing();
        });
    }
    // The sum has to be taken while darkTime is still whole, since Update counts it down; the
    // defaults give 1 + 2 = 3 s.
    AsyncUtil::Delay(double(darkTime + fadeTime), [self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void EntryCanvas::Update() {
    const float dt = float(Time::Get().deltaTime);
    Image* i = image();
    if (darkTime > 0) {
        darkTime -= dt;
        if (i) i->SetAlpha(1);  // the screen's colour is the look's
        return;
    }
    elapsed_ += dt;
    // Half a second into a 2 s fade, alpha is 0.75.
    if (i) i->SetAlpha(1 - std::clamp(elapsed_ / fadeTime, 0.0f, 1.0f));
}

void EntryCanvas::DropRing() {
    // Within the middle half of the canvas, both ways.
    Rect area;
    if (const auto* rt = GetComponent<RectTransform>()) area = rt->rect();
    // Named draws: their order is fixed, where a constructor's arguments leave it to the compiler.
    const float y = RndUtil::RangeF(area.min.y * 0.5f, area.max.y * 0.5f);
    // A rect from -400 to 400 gives draws from -200 to 200; the halving finds the middle only when
    // the rect is centred on its origin.
    const float x = RndUtil::RangeF(area.min.x * 0.5f, area.max.x * 0.5f);
    const glm::vec3 at(x, y, 0.0f);
    GameObject* ring = ObjectPool::Instance().GetObjLocal(&transform(), at, PrefabPath::imageRing);
    if (auto* show = ring ? ring->GetComponent<LoadRingShow>() : nullptr) show->Init(4, 1);
}

}  // namespace qv
