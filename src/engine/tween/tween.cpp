#include "engine/tween/tween.hpp"

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/tween/shake_path.hpp"
#include "engine/tween/tween_system.hpp"

namespace qv::Tween {

namespace {

template <class T>
TweenHandle ValueTween(const GameObject* owner, std::function<T()> get, std::function<void(const T&)> set,
                       const T& to, double duration) {
    auto s = TweenSystem::Current().Create(TweenState::Kind::Tweener, duration);
    auto from = std::make_shared<T>();
    s->startup = [from, get] { *from = get(); };
    s->apply = [from, set, to](float e) { set(glm::mix(*from, to, e)); };
    TweenHandle h(s);
    h.SetLink(owner);
    return h;
}

}  // namespace

TweenHandle Move(Transform& transform, const glm::vec3& to, double duration) {
    Transform* t = &transform;
    return ValueTween<glm::vec3>(&transform.gameObject(), [t] { return t->position(); },
                                 [t](const glm::vec3& p) { t->SetPosition(p); }, to, duration);
}

TweenHandle LocalMove(Transform& transform, const glm::vec3& to, double duration) {
    Transform* t = &transform;
    return ValueTween<glm::vec3>(&transform.gameObject(), [t] { return t->localPosition(); },
                                 [t](const glm::vec3& p) { t->SetLocalPosition(p); }, to, duration);
}

TweenHandle Scale(Transform& transform, const glm::vec3& to, double duration) {
    Transform* t = &transform;
    return ValueTween<glm::vec3>(&transform.gameObject(), [t] { return t->localScale(); },
                                 [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle ShakePosition(Transform& transform, double duration, const glm::vec3& strength, int vibrato,
                          float randomness, bool fadeOut) {
    TweenSystem& system = TweenSystem::Current();
    auto s = system.Create(TweenState::Kind::Tweener, duration);
    auto path = std::make_shared<ShakePath>(duration, strength, vibrato, randomness, fadeOut, system.random());
    auto rest = std::make_shared<glm::vec3>();
    Transform* t = &transform;
    s->startup = [rest, t] { *rest = t->localPosition(); };
    s->apply = [rest, t, path](float u) { t->SetLocalPosition(*rest + path->OffsetAt(u)); };
    s->ease = Ease::Linear;
    TweenHandle h(s);
    h.SetLink(&transform.gameObject());
    return h;
}

TweenHandle Float(const GameObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
                  double duration) {
    return ValueTween<float>(owner, std::move(get), [set = std::move(set)](const float& v) { set(v); }, to,
                             duration);
}

TweenHandle Color(const GameObject* owner, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                  const glm::vec4& to, double duration) {
    return ValueTween<glm::vec4>(owner, std::move(get), std::move(set), to, duration);
}

TweenHandle Fade(const GameObject* owner, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                 float alpha, double duration) {
    auto s = TweenSystem::Current().Create(TweenState::Kind::Tweener, duration);
    auto from = std::make_shared<float>();
    s->startup = [from, get] { *from = get().a; };
    s->apply = [from, get, set, alpha](float e) {
        glm::vec4 c = get();
        c.a = glm::mix(*from, alpha, e);
        set(c);
    };
    TweenHandle h(s);
    h.SetLink(owner);
    return h;
}

TweenSequence Sequence() { return TweenSequence(TweenSystem::Current().Create(TweenState::Kind::Sequence, 0)); }

int Kill(const GameObject* object, bool complete) {
    return TweenSystem::Current().KillLinkedTo(object, complete);
}

}  // namespace qv::Tween
