#pragma once
#include <glm/vec3.hpp>

namespace qv {

class CollectWave;
class GameObject;

// What the skills release, each taken from the object pool and placed under the scene's holder.
struct SkillEffectUtil {
    static constexpr int playerPopSize = 12;
    static constexpr float instantPopLife = 0.1f;  // seconds

    // A plain wave at pos, counted as a used pop.
    static CollectWave* NormalWave(const glm::vec3& pos);
    // A pop one unit ahead of the bird.
    static void InstantPopOnPlayer();
    // The burst of a hurting cloud of the given size.
    static void InstantPopWithPos4HurtCloud(const glm::vec3& pos, int size);
    // The bird untouchable for a while.
    static void Hide();
    static GameObject* Stiff(const glm::vec3& pos);
    static GameObject* HurtCloud(const glm::vec3& pos);
    // A white spirit at pos owned by owner, homing on the bird when it is near and away north
    // otherwise. The spirit's own controller sets its away time; here it gets its look and mover.
    static GameObject* GenWhiteElf(float awayTime, const glm::vec3& pos, GameObject* owner);
};

}  // namespace qv
