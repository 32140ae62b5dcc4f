#pragma once
#include <glm/glm.hpp>

namespace qv {

class Collider;
class GameObject;
class Rigidbody;

// What a solid contact's begin tells each side about the other.
struct Collision {
    Collider* collider = nullptr;    // the other side
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other side's body, if it has one
    glm::vec3 point{0.0f};           // a contact point in world space
    glm::vec3 normal{0.0f};          // from the other side towards this one
    glm::vec3 relativeVelocity{0.0f};  // the other side's velocity minus this side's
};

// The answer of a ray cast.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace qv
