#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object_id.hpp"
#include "engine/physics/bullet_scene.hpp"

namespace qv {

class Collider;
class GameObject;

// The overlap set of the last step. Each step's set is compared with it: a new pair begins
// (trigger enter or collision enter), a kept trigger pair stays, a lost trigger pair exits. Every
// pair is told once per step, to the components of both colliders' objects (and of their bodies'
// objects where a body sits on a parent).
class ContactTracker {
public:
    ContactTracker();
    // Takes this step's touches (each put lower serial first, in place) and delivers the step's
    // contact calls.
    void Step(std::vector<ShapeTouch>& touches);
    // The collider leaves the world: its pairs end; their exits go out with the next step.
    void Leave(const Collider& collider);
    // The collider is about to be freed: exits still waiting on it go out now (to the other side
    // only, when deliver is set) so nothing keeps a reference to it.
    void Forget(const Collider& collider, bool deliver);

    size_t pairCount() const { return pairs_.size() - deadPairs_; }

private:
    struct Pair {
        uint64_t key = 0;  // both registration serials, lower first
        bool trigger = false;
        bool dead = false;  // a side left during this step
        uint8_t told = 0;   // bit 0: side a heard of the begin, bit 1: side b
        Collider* a = nullptr;
        Collider* b = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // from b towards a
    };
    struct End {
        Collider* collider = nullptr;
        ObjectId bodyObject;  // the body's object where it is not the collider's own
        bool told = false;
    };
    struct Exit {
        End a, b;
    };

    static bool Before(const Pair& x, const Pair& y) {
        return x.key != y.key ? x.key < y.key : x.trigger < y.trigger;
    }
    static GameObject* BodyObject(const Collider& c);
    static Exit MakeExit(const Pair& p);
    void Compare();
    void DeliverExit(const End& self, const End& other);
    void DeliverBegins();

    struct Order {
        uint64_t key;
        uint32_t touch;  // index in the step's touches
    };

    static constexpr size_t kPairsAhead = 2048;
    static constexpr size_t kExitsAhead = 1024;
    std::vector<Pair> pairs_;
    std::vector<Pair> next_;
    std::vector<Order> order_;
    size_t deadPairs_ = 0;
    std::vector<Exit> pendingExits_;  // for the next step
    std::vector<Exit> exitsNow_;      // being delivered in this step
    std::vector<Exit> forgotten_;     // spare list for Forget's exits
};

}  // namespace qv
