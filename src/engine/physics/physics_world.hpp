#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine_system.hpp"
#include "engine/physics/bullet_scene.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/ray.hpp"

namespace qv {

class Collider;
class Rigidbody;
class Transform;

// The physics server: bodies are moved by our own integrator, Bullet finds which colliders overlap,
// and contact calls come from comparing each step's overlaps with the last step's. Add it to the
// engine before any collider is enabled: colliders and bodies join it when they are enabled.
//
// As in Unity: a pair where neither side has a body is never reported, two colliders of one body
// never touch each other, and a solid (non-trigger) pair needs a non-kinematic body on one side.
class PhysicsWorld : public EngineSystem, private BulletScene::PairFilter {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // One step: integrate the bodies, move the colliders that moved, find overlaps, deliver contacts.
    void OnFixedStep(double dt) override;
    void OnFrame() override;
    void OnSceneUnloading(int buildIndex) override;

    // Layers 0-31; throws std::out_of_range for any other.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return matrix_.Collides(a, b); }

    // The nearest collider the ray meets within maxDistance on a layer of layerMask. A ray that
    // starts inside a collider does not meet that one.
    bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit, bool hitTriggers = true);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit, bool hitTriggers = true) {
        return Raycast(Ray{origin, direction}, maxDistance, layerMask, hit, hitTriggers);
    }
    // Every collider the ray meets, nearest first, into hits (cleared first); returns the count.
    size_t RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits,
                      bool hitTriggers = true);

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    size_t contactPairCount() const { return contacts_.pairCount(); }

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // The collider is about to be freed; tell: its waiting exits still go out.
    void Forget(Collider& collider, bool tell = true);
    // Takes the collider's Bullet object out of the scene and cuts every tie to this world.
    void CutLoose(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    template <class T>
    static void SwapRemove(std::vector<T*>& list, size_t index);
    bool ShouldTest(const Collider& a, const Collider& b) const override;
    // The collider's broadphase filter from its object's layer now (remembered on the collider).
    BulletScene::Filter FilterFor(Collider& collider) const;
    Rigidbody* FindBody(const Collider& collider) const;
    void AttachBody(Collider& collider) const;
    void RefreshBodies(Transform& subtree);
    void SyncColliders();
    // The part of the ray inside the scene's bounds, as distances along the unit direction.
    bool ClipRay(const Ray& ray, float maxDistance, glm::vec3& direction, float& from, float& to) const;

    LayerCollisionMatrix matrix_;
    BulletScene scene_;
    ContactTracker contacts_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> parked_;  // switched off, kept in the Bullet scene for when they return
    std::vector<Rigidbody*> bodies_;
    std::vector<ShapeTouch> touches_;
    uint32_t nextSerial_ = 1;
    bool unloading_ = false;
    bool filtersChanged_ = false;  // the layer matrix changed since the last step
};

}  // namespace qv
