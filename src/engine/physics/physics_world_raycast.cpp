// The physics world's ray casts.
#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace qv {

namespace {

// Picks out the colliders a ray may meet: by layer mask and, if asked, not triggers.
struct RayFilter : btCollisionWorld::RayResultCallback {
    RayFilter(uint32_t mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}
    // Stands in for Bullet's own group and mask test, so the layer mask given to the cast alone
    // decides which layers count. Parked colliders still have a proxy in the scene and are turned
    // away first.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (BulletScene::Parked(*proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto& c = *static_cast<const Collider*>(object->getUserPointer());
        return (LayerCollisionMatrix::Bit(c.gameObject().layer()) & layerMask) != 0 && (hitTriggers || !c.isTrigger);
    }
    // Bullet may report a normal in the object's own space. Only the rotation part of its
    // transform is applied, since a direction must not be shifted by the object's position.
    static glm::vec3 Normal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return ToGlm(n);
    }
    uint32_t layerMask;
    bool hitTriggers;
};

struct NearestHit : RayFilter {
    using RayFilter::RayFilter;
    // Returning the hit's fraction shortens the rest of the cast: Bullet then reports only hits
    // nearer than this one, so the last one stored is the nearest. The result r lives only for
    // this call, hence the copies.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = Normal(r, normalInWorldSpace);
        return r.m_hitFraction;
    }
    glm::vec3 normal{0.0f};
};

struct EveryHit : RayFilter {
    EveryHit(uint32_t mask, bool triggers, std::vector<RaycastHit>& out) : RayFilter(mask, triggers), hits(out) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        RaycastHit h;
        h.collider = static_cast<Collider*>(r.m_collisionObject->getUserPointer());
        h.normal = Normal(r, normalInWorldSpace);
        h.distance = r.m_hitFraction;  // a fraction until the caller turns it into a distance
        hits.push_back(h);
        m_collisionObject = r.m_collisionObject;
        // The fraction stays at its starting 1, so a near hit never hides a farther one.
        return m_closestHitFraction;  // keep looking along the whole ray
    }
    std::vector<RaycastHit>& hits;
};

}  // namespace

// Cuts the ray against one pair of planes per axis, keeping the overlap of the three spans. With x
// bounds 0 to 5, widened to -1 to 6, a ray from x = -10 along +x gets from = 9 and to = 16.
bool PhysicsWorld::ClipRay(const Ray& ray, float maxDistance, glm::vec3& direction, float& from, float& to) const {
    const float length = glm::length(ray.direction);
    glm::vec3 lo, hi;
    // The negated comparisons also turn away NaN, and a zero direction never reaches the division
    // below.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !scene_.Bounds(lo, hi)) return false;
    direction = ray.direction / length;
    // Bullet measures hits as a fraction of the segment, so a segment of the game's "endless"
    // length would lose all precision: cut it to where it crosses the scene's bounds.
    from = 0.0f;
    to = maxDistance;
    // The margin gives a perfectly flat scene some thickness and keeps the cut ends off colliders
    // that lie right on the bounds.
    lo -= glm::vec3(1.0f);
    hi += glm::vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = direction[axis];
        // A ray parallel to these planes is between them for its whole length or not at all;
        // dividing by zero here could give NaN.
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        // Going down an axis, the ray meets the high plane first.
        if (t0 > t1) std::swap(t0, t1);
        from = std::max(from, t0);
        to = std::min(to, t1);
    }
    // A box behind the origin leaves to below zero, and one past maxDistance leaves from above to;
    // both fail here.
    return from <= to;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit, bool hitTriggers) {
    // Comes before ClipRay, which reads the scene's bounds, so the clip and the cast both see the
    // synced colliders.
    SyncColliders();
    glm::vec3 direction;
    float from = 0, to = 0;
    if (!ClipRay(ray, maxDistance, direction, from, to)) return false;
    NearestHit result(layerMask, hitTriggers);
    scene_.world().rayTest(ToBullet(ray.origin + direction * from), ToBullet(ray.origin + direction * to), result);
    if (!result.hasHit()) return false;
    hit.collider = static_cast<Collider*>(result.m_collisionObject->getUserPointer());
    // Turns the fraction of the cut segment back into a distance from the ray's origin: from 9, to
    // 16 and fraction 0.5 give 12.5. On a miss hit is left as it was.
    hit.distance = from + result.m_closestHitFraction * (to - from);
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = result.normal;
    return true;
}

size_t PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits,
                                bool hitTriggers) {
    hits.clear();
    SyncColliders();
    glm::vec3 direction;
    float from = 0, to = 0;
    if (!ClipRay(ray, maxDistance, direction, from, to)) return 0;
    EveryHit result(layerMask, hitTriggers, hits);
    scene_.world().rayTest(ToBullet(ray.origin + direction * from), ToBullet(ray.origin + direction * to), result);
    for (RaycastHit& h : hits) {
        h.distance = from + h.distance * (to - from);
        h.point = ray.origin + direction * h.distance;
    }
    // Bullet reports hits in the order it visits objects, not by distance. Hits at equal distances
    // come out in no fixed order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits.size();
}

}  // namespace qv
