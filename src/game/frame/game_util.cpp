#include "game/frame/game_util.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/frame/vector_util.hpp"

namespace qv {

namespace {

// An object found by name and kept while it lives (and, where asked, while it is active). The name
// is checked again on every use, so a handle left from an earlier engine never passes for a
// different object.
struct NamedCache {
    std::string_view name;
    bool whileActive = false;
    ObjectRef ref;

    // The object last found, active or not, while it lives.
    GameObject* Last() const {
        GameObject* o = ref.Get();
        return o && !o->destroying() && o->name() == name ? o : nullptr;
    }
    GameObject* Peek() const {
        GameObject* o = Last();
        return o && (!whileActive || o->activeInHierarchy()) ? o : nullptr;
    }
    GameObject* Get() {
        if (GameObject* o = Peek()) return o;
        GameObject* found = Engine::Current().Find(name);
        if (found) ref = found;
        return found;
    }
};

// The bird is asked for by many components every frame: a search of the whole scene each time
// would cost more than everything else they do, so the last one found is kept while it is active.
NamedCache s_player{"Player", true, {}};
NamedCache s_holder{"ObjectHolder", false, {}};
NamedCache s_cameraHolder{"CameraHolder", false, {}};
NamedCache s_zenTarget{"ZenTargetObj", false, {}};
NamedCache s_zenWorldGen{"ZenWorldGenerator", false, {}};
NamedCache s_farAway{"FarAway", false, {}};
Ref<Camera> s_camera;

}  // namespace

GameObject* GameUtil::GetPlayer() { return s_player.Get(); }

GameObject* GameUtil::GetGuardTarget() { return Engine::Current().Find("GuardTarget"); }
GameObject* GameUtil::GetHolder() { return s_holder.Get(); }
GameObject* GameUtil::GetCameraHolder() { return s_cameraHolder.Get(); }
GameObject* GameUtil::GetZenTargetObj() { return s_zenTarget.Get(); }
GameObject* GameUtil::GetZenWorldGen() { return s_zenWorldGen.Get(); }

Camera* GameUtil::GetCamera() {
    if (Camera* cached = s_camera.Get()) return cached;
    Camera* found = Camera::main();
    s_camera = found;
    return found;
}

void GameUtil::ForgetCached() {
    for (NamedCache* cache : {&s_player, &s_holder, &s_cameraHolder, &s_zenTarget, &s_zenWorldGen}) cache->ref.Reset();
    s_camera.Reset();
}

glm::vec3 GameUtil::GetPlayerPos() {
    GameObject* bird = GetPlayer();
    return bird ? bird->transform().position() : glm::vec3(0.0f);
}

glm::vec3 GameUtil::GetPlayerDirect() {
    GameObject* bird = GetPlayer();
    return bird ? bird->transform().up() : glm::vec3(0, 1, 0);
}

float GameUtil::GetDistance() {
    // A bird switched off (as at the end of a run) still tells how far it came.
    GameObject* bird = s_player.Last();
    if (!bird || !bird->activeInHierarchy()) {
        if (GameObject* active = GetPlayer()) bird = active;
    }
    return bird ? bird->transform().position().y - startPos.y : 0.0f;
}

int GameUtil::GetDistanceInt() { return int(GetDistance()); }
int GameUtil::GetDistanceLevel() { return GetDistanceInt() / 200; }

int GameUtil::GetDisFromOri() {
    GameObject* bird = GetPlayer();
    return bird ? int(bird->transform().position().y) : 0;
}

void GameUtil::ActiveOnce(GameObject* obj) {
    if (obj && !obj->activeInHierarchy()) obj->SetActive(true);
}

float GameUtil::GetFeedAngle() {
    GameObject* holder = GetCameraHolder();
    if (!holder) return 0.0f;
    const glm::vec3 up = holder->transform().up();
    return VectorUtil::GetZRotateAngle(_UP, glm::vec2(up.x, up.y));
}

glm::vec3 GameUtil::CameraAngleFeed(const glm::vec2& dir) {
    const float radians = glm::radians(GetFeedAngle());
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {dir.x * c - dir.y * s, dir.x * s + dir.y * c, 0.0f};
}

GameObject* GameUtil::GetFarAway() {
    if (GameObject* o = s_farAway.Peek()) return o;
    GameObject* far = Engine::Current().CreateObject(std::string(s_farAway.name));
    far->transform().SetPosition({0.0f, std::numeric_limits<float>::max(), 0.0f});
    s_farAway.ref = far;
    return far;
}

void GameUtil::TagStart() {
    if (GameObject* bird = GetPlayer()) absStart = bird->transform().position();
}

void GameUtil::ToStartPot() {
    if (GameObject* bird = GetPlayer()) bird->transform().SetPosition(absStart);
}

}  // namespace qv
