/*
 * Keeps a Bullet collision object and its shape in step with a game object's transform. The
 * constructor builds both in storage inside the collider, and the enable, disable and destroy
 * calls pass the collider to the physics world. Sync then copies placement and scale across,
 * leaving the scale to each shape's FitShape. Bounds reads what Sync last stored, so it is current
 * only after a Sync.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/engine.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/bullet_memory.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace qv {

// The shape's maker comes in as an argument because a derived class's virtual methods can't be
// reached from this constructor. The user pointer leads from a Bullet object back to its collider.
Collider::Collider(ShapeMaker makeShape) {
    static_assert(sizeof(btCollisionObject) <= kObjectBytes && alignof(btCollisionObject) <= 16);
    BulletMemory::Install();
    shape_ = makeShape(shapeStorage_);
    object_ = new (objectStorage_) btCollisionObject();
    object_->setCollisionShape(shape_);
    object_->setUserPointer(this);
}

Collider::~Collider() {
    // Freed without its destroy call: the world lets go of it, telling nobody.
    if (home_) home_->Forget(*this, false);
    // Both were built by placement new, so their destructors are called by hand; the object goes
    // first, as it points to the shape.
    object_->~btCollisionObject();
    shape_->~btConvexInternalShape();
}

// The nearest active and enabled body, from this object up through its parents; a disabled one is
// passed over. Null when there is none.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(c.get());
            if (body && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = gameObject().engine().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = gameObject().engine().GetSystem<PhysicsWorld>()) world->Forget(*this);
}

bool Collider::Sync(bool force) {
    Transform& t = transform();
    const glm::mat4& m = t.localToWorldMatrix();
    const bool moved = force || m != syncedMatrix_ || center != syncedCenter_;
    // Called on its own line, not inside a condition, so that the shape is fitted even when the
    // move alone would decide the result.
    const bool reshaped = FitShape(t.lossyScale(), force);
    if (!moved && !reshaped) return false;
    if (moved) {
        syncedMatrix_ = m;
        syncedCenter_ = center;
        object_->setWorldTransform(btTransform(ToBullet(t.rotation()), ToBullet(glm::vec3(m * glm::vec4(center, 1.0f)))));
    }
    return true;
}

namespace {
float LargestAxis(const glm::vec3& v) {
    const glm::vec3 a = glm::abs(v);
    return std::max({a.x, a.y, a.z});
}

template <class Shape, size_t capacity, class... Args>
btConvexInternalShape* MakeShape(void* storage, Args... args) {
    static_assert(sizeof(Shape) <= capacity && alignof(Shape) <= 16, "the shape must fit the collider's storage");
    return new (storage) Shape(args...);
}
}  // namespace

SphereCollider::SphereCollider() : Collider([](void* at) { return MakeShape<btSphereShape, kShapeBytes>(at, btScalar(0.5)); }) {}

bool SphereCollider::FitShape(const glm::vec3& worldScale, bool force) {
    // A sphere can't stretch, so the largest axis counts: radius 0.5 at scale (1, -3, 2) gives
    // 1.5. A negative radius becomes 0.
    const float r = std::max(0.0f, radius * LargestAxis(worldScale));
    if (!force && r == fittedRadius_) return false;
    fittedRadius_ = r;
    static_cast<btSphereShape&>(shape()).setUnscaledRadius(r);
    return true;
}

void SphereCollider::Bounds(btVector3& min, btVector3& max) const {
    const btVector3& centre = object().getWorldTransform().getOrigin();
    const btVector3 extent(fittedRadius_, fittedRadius_, fittedRadius_);
    min = centre - extent;
    max = centre + extent;
}

BoxCollider::BoxCollider()
    : Collider([](void* at) { return MakeShape<btBoxShape, kShapeBytes>(at, btVector3(0.5f, 0.5f, 0.5f)); }) {
    // The box's extents are exact; a rounding margin would make small boxes larger than asked.
    shape().setMargin(0.0f);
}

bool BoxCollider::FitShape(const glm::vec3& worldScale, bool force) {
    // Never quite zero: Bullet divides by the previous scaling when it rescales a box.
    const glm::vec3 extents = glm::max(glm::abs(size * worldScale) * 0.5f, glm::vec3(1e-6f));
    if (!force && extents == fittedExtents_) return false;
    // Half extents: size 2 at scale 3 gives 3, and the scaling of 6 below brings the cube's 0.5 to
    // that same 3.
    fittedExtents_ = extents;
    // The box is a unit cube scaled to the size.
    shape().setLocalScaling(ToBullet(extents * 2.0f));
    return true;
}

void BoxCollider::Bounds(btVector3& min, btVector3& max) const {
    btTransformAabb(ToBullet(fittedExtents_), 0, object().getWorldTransform(), min, max);
}

}  // namespace qv
