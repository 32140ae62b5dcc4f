#pragma once
#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

class btBroadphaseProxy;
class btCollisionObject;
class btConvexInternalShape;
class btVector3;

namespace qv {

class PhysicsWorld;
class Rigidbody;

// A shape on an object that takes part in contacts and ray casts while it is enabled on an active
// object. Its size and centre may change at any time and follow the object's world scale; the
// physics step picks the change up.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local space

    // The enabled body on this object or the nearest parent.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Builds the collider's Bullet shape in the storage given.
    using ShapeMaker = btConvexInternalShape* (*)(void* storage);
    explicit Collider(ShapeMaker makeShape);
    static constexpr size_t kShapeBytes = 96;
    // Brings the Bullet shape to the current size at the given world scale; true if it changed.
    virtual bool FitShape(const glm::vec3& worldScale, bool force) = 0;
    // The box round the shape where the last Sync put it, from the collider's own figures (the
    // step then reads nothing of the Bullet shape).
    virtual void Bounds(btVector3& min, btVector3& max) const = 0;
    const btCollisionObject& object() const { return *object_; }
    btConvexInternalShape& shape() const { return *shape_; }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    // Moves the Bullet object to where the transform is now; true if it moved or changed shape.
    bool Sync(bool force);

    btConvexInternalShape* shape_ = nullptr;  // in shapeStorage_
    btCollisionObject* object_ = nullptr;     // in objectStorage_
    btBroadphaseProxy* proxy_ = nullptr;      // object_'s, while a Bullet scene holds it
    PhysicsWorld* world_ = nullptr;  // while enabled
    PhysicsWorld* home_ = nullptr;   // whose Bullet scene holds object_, enabled or parked
    Rigidbody* body_ = nullptr;  // the world's cached attachedRigidbody while registered
    const Transform* bodyParent_ = nullptr;  // the parent body_ was found under
    uint32_t serial_ = 0;        // this registration's number; orders the pairs
    size_t worldIndex_ = 0;      // in the world's list of enabled or of parked colliders
    int filterLayer_ = 0;        // the layer its broadphase filter was made for
    glm::mat4 syncedMatrix_{0.0f};
    glm::vec3 syncedCenter_{0.0f};
    // Bullet's object and shape live inside the collider, not in allocations of their own: one
    // allocation per collider, and the physics step reads one stretch of memory for each (with
    // thousands of colliders the step is bound by memory, not by arithmetic).
    static constexpr size_t kObjectBytes = 384;
    alignas(16) std::byte objectStorage_[kObjectBytes];
    alignas(16) std::byte shapeStorage_[kShapeBytes];
};

class SphereCollider : public Collider {
public:
    SphereCollider();
    float radius = 0.5f;

private:
    bool FitShape(const glm::vec3& worldScale, bool force) override;
    void Bounds(btVector3& min, btVector3& max) const override;
    float fittedRadius_ = -1.0f;
};

class BoxCollider : public Collider {
public:
    BoxCollider();
    glm::vec3 size{1.0f};

private:
    bool FitShape(const glm::vec3& worldScale, bool force) override;
    void Bounds(btVector3& min, btVector3& max) const override;
    glm::vec3 fittedExtents_{-1.0f};
};

}  // namespace qv
