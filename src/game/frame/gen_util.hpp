#pragma once
#include <string_view>

#include <glm/vec3.hpp>

namespace qv {

class GameObject;
class Transform;

// Creation helpers: each takes an instance from the object pool by its resource path. "The
// holder" is the scene's ObjectHolder (attached to nothing when the scene has none); positions
// are world positions unless the name says Local.
struct GenUtil {
    // An instance of path from the pool at pos under the holder.
    static GameObject* UnderHolder(std::string_view path, const glm::vec3& pos);
    static GameObject* CollectWave(const glm::vec3& pos);
    static GameObject* HurtWave(const glm::vec3& pos);
    static GameObject* CollectWave4Bird5(const glm::vec3& pos);
    static GameObject* CollectWave4Gem(const glm::vec3& pos);
    static GameObject* HurtCloud(const glm::vec3& pos);
    // One of the four first wisp kinds, drawn uniformly, at local pos under parent.
    static GameObject* GenOneGhostRnd0(Transform* parent, const glm::vec3& pos);
    // A gem where t is, announced by its drop sound.
    static GameObject* GenCoin(const Transform& t);
    static GameObject* DropSound(const glm::vec3& pos);
    // A pylon's wave owned by owner, with the wave's sound at pos.
    static GameObject* GenPylonWave(const glm::vec3& pos, GameObject* owner);
    static GameObject* GenPylonSmallWave(const glm::vec3& pos, GameObject* owner);
    static GameObject* GenBroken(const Transform& t);
    static GameObject* GenShine(const GameObject& obj);
    static GameObject* GenShineAuro(Transform* parent, const GameObject& obj);
    // A guard spirit at t, attached under t.
    static GameObject* GenYellowElf(Transform& t);
    static GameObject* GenRiddleCube(Transform* parent, const glm::vec3& localPos);
    static GameObject* GenSparkLine(const glm::vec3& pos);
    static GameObject* GenRelationLine(const glm::vec3& pos);
    static GameObject* GenGalaxyRelationLine(const glm::vec3& pos);
    static GameObject* GenRiddle(Transform* parent, const glm::vec3& pos);
    static GameObject* GenPylonCompHolder(Transform* parent, const glm::vec3& pos);
    static GameObject* GenGalaxyPylon(Transform* parent, const glm::vec3& pos);
    static GameObject* GenHightWay(Transform* parent, const glm::vec3& pos);
    static GameObject* GenGhostAlertEffect(const glm::vec3& pos);
    static GameObject* GenSwamp(const glm::vec3& pos);
};

}  // namespace qv
