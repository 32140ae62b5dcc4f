#include "game/frame/load_ring_show.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/object_pool.hpp"

namespace qv {

namespace {
constexpr float kInitAlpha = 0.5f;
constexpr double kReturnDelay = 1.0;
}  // namespace

Image* LoadRingShow::image() const { return GetComponent<Image>(); }

void LoadRingShow::Start() {
    rateTime = 0;
    transform().SetLocalScale(glm::vec3(0.0f));
}

void LoadRingShow::Init(int, float) {
    ringMax = 5;
    totalTime = 1;
    loop = false;
    rateTime = 0;
    if (Image* i = image()) i->SetAlpha(kInitAlpha);  // the colour is the look's
}

void LoadRingShow::Update() {
    // A looping ring restarts a frame after passing its end, so that however long the frames its
    // completed cycle is seen by whoever waits for it.
    if (loop && rateTime > totalTime) {
        rateTime = 0;
        transform().SetLocalScale(glm::vec3(0.0f));
        if (Image* i = image()) i->SetAlpha(1);
    }
    rateTime += float(Time::Get().deltaTime);
    const float fraction = std::clamp(rateTime / totalTime, 0.0f, 1.0f);
    transform().SetLocalScale(glm::vec3(fraction * float(ringMax)));
    if (Image* i = image()) i->SetAlpha(1 - fraction);
    if (rateTime <= totalTime || loop) return;
    gameObject().SetActive(false);
    AsyncUtil::Delay(kReturnDelay, [ring = gameObject().ref()] {
        if (GameObject* o = ring.Get()) ObjectPool::Instance().RecycleObj(o);
    });
}

}  // namespace qv
