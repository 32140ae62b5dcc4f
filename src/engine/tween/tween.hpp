#pragma once
#include <glm/glm.hpp>

#include "engine/core/inline_function.hpp"
#include "engine/tween/tween_handle.hpp"

namespace qv {

class GameObject;
class Transform;

// Tweens of the running engine. Each starts from the value found when it first plays (after its
// delay) and eases out (OutQuad) unless told otherwise. Transform tweens die with their object;
// the getter/setter kinds die with `owner` when one is given, which every setter that touches an
// object should have.
namespace Tween {

TweenHandle Move(Transform& transform, const glm::vec3& to, double duration);
TweenHandle LocalMove(Transform& transform, const glm::vec3& to, double duration);
TweenHandle Scale(Transform& transform, const glm::vec3& to, double duration);
// Shakes the local position about where it was and comes back to it. strength is per axis,
// vibrato the jolts per second, randomness the spread of their directions in degrees.
TweenHandle ShakePosition(Transform& transform, double duration, const glm::vec3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

TweenHandle Float(const GameObject* owner, InlineFunction<float()> get, InlineFunction<void(float)> set, float to,
                  double duration);
TweenHandle Color(const GameObject* owner, InlineFunction<glm::vec4()> get,
                  InlineFunction<void(const glm::vec4&)> set, const glm::vec4& to, double duration);
// Alpha only: the colour channels are read afresh every frame, so another tween may change them.
TweenHandle Fade(const GameObject* owner, InlineFunction<glm::vec4()> get, InlineFunction<void(const glm::vec4&)> set,
                 float alpha, double duration);

TweenSequence Sequence();

// Kills every tween linked to the object; returns how many.
int Kill(const GameObject* object, bool complete = false);

}  // namespace Tween
}  // namespace qv
