#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

class btBroadphaseProxy;
class btCollisionObject;
class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btVector3;

namespace qv {

class Collider;
class LayeredBroadphase;

// Two colliders whose shapes overlap in this step.
struct ShapeTouch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    glm::vec3 point{0.0f};   // on b's surface
    glm::vec3 normal{0.0f};  // from b towards a
};

// Bullet's collision world with the DBVT broadphase. It only finds overlaps and answers rays;
// nothing is simulated or resolved here.
class BulletScene {
public:
    // Whether a broadphase pair is tested at all; asked anew in every step.
    class PairFilter {
    public:
        virtual bool ShouldTest(const Collider& a, const Collider& b) const = 0;

    protected:
        ~PairFilter() = default;
    };

    explicit BulletScene(const PairFilter& filter);
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;
    ~BulletScene();

    // What a proxy meets: the layer bit it carries and the layers it touches. The broadphase
    // never pairs two proxies whose layers do not touch, so no step walks such pairs.
    struct Filter {
        uint32_t layerBit = 0;
        uint32_t touches = 0;
    };

    void Add(btCollisionObject& object, Filter filter);
    void Remove(btCollisionObject& object);
    // A parked object keeps its broadphase proxy, so switching it off and on again makes and
    // frees nothing, but it meets nothing and costs nothing per step: its pairs are dropped in the
    // next step's walk over the pairs, and then it leaves the broadphase's trees until unparked.
    void Park(btCollisionObject& object);
    // Back from the parking: at its current place, with every pair it overlaps there found now
    // (the broadphase itself only looks for pairs when a proxy leaves its stretched bounds).
    void Unpark(btCollisionObject& object, Filter filter);
    // A new filter for an object in play; the pairs it now allows are found at once. On another
    // layer the object gets a new proxy.
    void Refilter(btCollisionObject& object, Filter filter);
    // Parked, or on no layer at all: either way it meets nothing.
    static bool Parked(const btBroadphaseProxy& proxy);
    // A proxy's new box, as Bullet's own update would set it (widened by the contact threshold).
    void SetBounds(btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max);

    // Runs the broadphase and the narrow phase and appends every overlapping pair.
    void FindTouches(std::vector<ShapeTouch>& out);

    // The box round everything in the scene; false when the scene is empty.
    bool Bounds(glm::vec3& min, glm::vec3& max) const;
    btCollisionWorld& world() { return *world_; }

private:
    class Dispatcher;

    // Where a proxy is: in a tree and in play, in a tree but parked, or out of the trees.
    enum Place : int { kInPlay = 0, kParking = 1, kStored = 2 };
    void TakeOutOfTree(btCollisionObject& object);
    void PutBackInTree(btCollisionObject& object);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<LayeredBroadphase> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<btCollisionObject*> parking_;  // parked since the last step, still in a tree
};

}  // namespace qv
