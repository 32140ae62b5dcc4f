/*
 * Builds tweens as a pair of closures on a state made by the current TweenSystem: startup reads
 * the start value at first play, and apply writes a blend of start and target for each eased
 * progress. Both closures share one pooled block, which is how the start value gets from one to
 * the other. The returned handle only refers to the state weakly, so dropping it does not stop the
 * tween.
 */
#include "engine/tween/tween.hpp"

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/small_object_pool.hpp"
#include "engine/tween/shake_path.hpp"
#include "engine/tween/tween_system.hpp"

namespace qv::Tween {

namespace {

// What a value tween's steps share, in one block of the engine's pool: the start value and the
// accessors.
template <class T, class Get, class Set>
struct Accessed {
    Accessed(Get g, Set s) : get(std::move(g)), set(std::move(s)) {}
    T from{};
    Get get;
    Set set;
};

// T is the type that is blended, and get must return something assignable to it. A null owner
// leaves the tween without a link, so nothing but its own end or a kill stops it.
template <class T, class Get, class Set>
TweenHandle ValueTween(const GameObject* owner, Get get, Set set, const T& to, double duration) {
    auto s = TweenSystem::Current().Create(TweenState::Kind::Tweener, duration);
    auto v = MakePooled<Accessed<T, Get, Set>>(std::move(get), std::move(set));
    // Read at first play rather than at creation, so a tween that waits in a sequence starts from
    // wherever the earlier ones left the value.
    s->startup = [v] { v->from = v->get(); };
    // The Back curves take e outside [0, 1] and mix then extrapolates: from 0 to 10, an e of -0.09
    // sets -0.9.
    s->apply = [v, to](float e) { v->set(glm::mix(v->from, to, e)); };
    TweenHandle h(s);
    h.SetLink(owner);
    return h;
}

}  // namespace

TweenHandle Move(Transform& transform, const glm::vec3& to, double duration) {
    // The closures keep this bare pointer, so the link to the game object must stay in place: Goto
    // checks it before it runs startup.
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
    struct Shake {
        glm::vec3 rest{0};
        ShakePath path;
    };
    // The whole path is drawn now, from the system's generator, so every loop repeats the same
    // jolts. The rest position stays zero until startup fills it.
    auto shake = MakePooled<Shake>(glm::vec3(0), ShakePath(duration, strength, vibrato, randomness, fadeOut, system.random()));
    Transform* t = &transform;
    s->startup = [shake, t] { shake->rest = t->localPosition(); };
    s->apply = [shake, t](float u) { t->SetLocalPosition(shake->rest + shake->path.OffsetAt(u)); };
    // Progress here is a place along the path, so the default OutQuad would crowd the jolts
    // towards the start, with three quarters of them passed at half time.
    s->ease = Ease::Linear;
    TweenHandle h(s);
    h.SetLink(&transform.gameObject());
    return h;
}

TweenHandle Float(const GameObject* owner, InlineFunction<float()> get, InlineFunction<void(float)> set, float to,
                  double duration) {
    return ValueTween<float>(owner, std::move(get), std::move(set), to, duration);
}

TweenHandle Color(const GameObject* owner, InlineFunction<glm::vec4()> get,
                  InlineFunction<void(const glm::vec4&)> set, const glm::vec4& to, double duration) {
    return ValueTween<glm::vec4>(owner, std::move(get), std::move(set), to, duration);
}

// Built by hand instead of through ValueTween because the blended value is a float while the
// accessors carry a whole colour.
TweenHandle Fade(const GameObject* owner, InlineFunction<glm::vec4()> get, InlineFunction<void(const glm::vec4&)> set,
                 float alpha, double duration) {
    auto s = TweenSystem::Current().Create(TweenState::Kind::Tweener, duration);
    using Colour = Accessed<float, InlineFunction<glm::vec4()>, InlineFunction<void(const glm::vec4&)>>;
    auto v = MakePooled<Colour>(std::move(get), std::move(set));
    s->startup = [v] { v->from = v->get().a; };
    s->apply = [v, alpha](float e) {
        // Writing back a colour stored at startup would undo changes made to the other channels
        // since then.
        glm::vec4 c = v->get();
        c.a = glm::mix(v->from, alpha, e);
        v->set(c);
    };
    TweenHandle h(s);
    h.SetLink(owner);
    return h;
}

// Starts at zero length and grows as tweens and intervals are added. It gets no link here; SetLink
// can add one.
TweenSequence Sequence() { return TweenSequence(TweenSystem::Current().Create(TweenState::Kind::Sequence, 0)); }

// Finds tweens by their link, so one made with a null owner is not matched unless SetLink was
// called on it later.
int Kill(const GameObject* object, bool complete) {
    return TweenSystem::Current().KillLinkedTo(object, complete);
}

}  // namespace qv::Tween
