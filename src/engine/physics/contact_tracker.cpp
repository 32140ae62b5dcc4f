#include "engine/physics/contact_tracker.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"

namespace qv {

namespace {

bool Reachable(const GameObject& o) { return o.activeInHierarchy() && !o.destroying(); }

// Calls every enabled component of the object that takes the hook; stops if a call switches the
// object off. Components known to keep the empty hook are passed over before anything else is
// asked: most of those on a touching object have no use for the call.
template <class F>
void Tell(GameObject& object, Component::Hook bit, const char* hook, F&& call) {
    const auto& components = object.components();
    const size_t count = components.size();  // components added by a call wait for the next step
    bool reachable = false;
    for (size_t i = 0; i < count; ++i) {
        Component& c = *components[i];
        if (c.HookIsEmpty(bit)) continue;
        if (!reachable && !Reachable(object)) return;
        reachable = true;
        if (!c.isActiveAndEnabled()) continue;
        object.engine().CallComponent(c, hook, [&] { call(c); });
    }
}

// The collider's own object, then its body's object if that is another (a parent).
template <class F>
void TellSide(Collider& self, GameObject* bodyObject, Component::Hook bit, const char* hook, F&& call) {
    Tell(self.gameObject(), bit, hook, call);
    if (bodyObject && bodyObject != &self.gameObject()) Tell(*bodyObject, bit, hook, call);
}

}  // namespace

GameObject* ContactTracker::BodyObject(const Collider& c) { return c.body_ ? &c.body_->gameObject() : nullptr; }

ContactTracker::Exit ContactTracker::MakeExit(const Pair& p) {
    auto end = [](Collider* c, bool told) {
        GameObject* bodyObject = BodyObject(*c);
        return End{c, bodyObject ? bodyObject->id() : ObjectId{}, told};
    };
    return Exit{end(p.a, (p.told & 1) != 0), end(p.b, (p.told & 2) != 0)};
}

ContactTracker::ContactTracker() {
    // Room for a busy sky's pairs and exits (a crowd round the bird), so that a step with more
    // touching than any before does not grow the lists in play.
    for (auto* pairs : {&pairs_, &next_}) pairs->reserve(kPairsAhead);
    order_.reserve(kPairsAhead);
    for (auto* exits : {&pendingExits_, &exitsNow_, &forgotten_}) exits->reserve(kExitsAhead);
}

void ContactTracker::Step(std::vector<ShapeTouch>& touches) {
    exitsNow_.swap(pendingExits_);
    pendingExits_.clear();

    // The touches are put in key order through small records, so that the sort moves 16 bytes
    // where a pair is 64. Within one step each pair of colliders touches once: the keys differ.
    order_.clear();
    for (uint32_t i = 0; i < touches.size(); ++i) {
        ShapeTouch& t = touches[i];
        if (t.a->serial_ > t.b->serial_) {
            std::swap(t.a, t.b);
            t.normal = -t.normal;
        }
        order_.push_back({uint64_t(t.a->serial_) << 32 | t.b->serial_, i});
    }
    std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) { return x.key < y.key; });
    next_.clear();
    for (const Order& o : order_) {
        const ShapeTouch& t = touches[o.touch];
        Pair p;
        p.key = o.key;
        p.a = t.a;
        p.b = t.b;
        p.point = t.point;
        p.normal = t.normal;
        p.trigger = p.a->isTrigger || p.b->isTrigger;
        next_.push_back(p);
    }
    Compare();
    pairs_.swap(next_);
    deadPairs_ = 0;

    for (size_t i = 0; i < exitsNow_.size(); ++i) {
        const Exit e = exitsNow_[i];
        DeliverExit(e.a, e.b);
        DeliverExit(e.b, e.a);
    }
    exitsNow_.clear();
    DeliverBegins();
}

void ContactTracker::Compare() {
    size_t i = 0;
    size_t j = 0;
    while (i < pairs_.size() || j < next_.size()) {
        if (i < pairs_.size() && pairs_[i].dead) {
            ++i;
        } else if (j == next_.size() || (i < pairs_.size() && Before(pairs_[i], next_[j]))) {
            if (pairs_[i].trigger && pairs_[i].told) exitsNow_.push_back(MakeExit(pairs_[i]));
            ++i;
        } else if (i == pairs_.size() || Before(next_[j], pairs_[i])) {
            ++j;  // begins in this step
        } else {
            next_[j].told = pairs_[i].told;
            ++i;
            ++j;
        }
    }
}

void ContactTracker::DeliverExit(const End& self, const End& other) {
    if (!self.told || !self.collider || !other.collider) return;
    Collider& peer = *other.collider;
    Engine& engine = self.collider->gameObject().engine();
    TellSide(*self.collider, engine.Resolve(self.bodyObject), Component::kTriggerExit, "OnTriggerExit",
             [&](Component& c) { c.OnTriggerExit(peer); });
}

void ContactTracker::DeliverBegins() {
    // Index loops over a list that calls may mark but never resize: a collider that leaves
    // during delivery only marks its pairs dead.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].dead) continue;
        Collider& a = *pairs_[i].a;
        Collider& b = *pairs_[i].b;
        if (pairs_[i].trigger) {
            for (int side = 0; side < 2; ++side) {
                if (pairs_[i].dead) break;
                Collider& self = side == 0 ? a : b;
                Collider& other = side == 0 ? b : a;
                const uint8_t bit = uint8_t(1u << side);
                if (pairs_[i].told & bit) {
                    TellSide(self, BodyObject(self), Component::kTriggerStay, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(other); });
                } else {
                    pairs_[i].told |= bit;
                    TellSide(self, BodyObject(self), Component::kTriggerEnter, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); });
                }
            }
        } else if (!pairs_[i].told) {
            pairs_[i].told = 3;
            const glm::vec3 point = pairs_[i].point;
            const glm::vec3 normal = pairs_[i].normal;
            for (int side = 0; side < 2; ++side) {
                if (pairs_[i].dead) break;
                Collider& self = side == 0 ? a : b;
                Collider& other = side == 0 ? b : a;
                Rigidbody* selfBody = self.body_;
                Collision collision;
                collision.collider = &other;
                collision.gameObject = &other.gameObject();
                collision.rigidbody = other.body_;
                collision.point = point;
                collision.normal = side == 0 ? normal : -normal;
                collision.relativeVelocity = (collision.rigidbody ? collision.rigidbody->velocity : glm::vec3(0.0f)) -
                                             (selfBody ? selfBody->velocity : glm::vec3(0.0f));
                TellSide(self, selfBody ? &selfBody->gameObject() : nullptr, Component::kCollisionEnter, "OnCollisionEnter",
                         [&](Component& c) { c.OnCollisionEnter(collision); });
            }
        }
    }
}

void ContactTracker::Leave(const Collider& collider) {
    for (Pair& p : pairs_) {
        if (p.dead || (p.a != &collider && p.b != &collider)) continue;
        p.dead = true;
        ++deadPairs_;
        if (p.trigger && p.told) pendingExits_.push_back(MakeExit(p));
    }
}

void ContactTracker::Forget(const Collider& collider, bool deliver) {
    auto involves = [&](const Exit& e) { return e.a.collider == &collider || e.b.collider == &collider; };
    for (Exit& e : exitsNow_) {
        if (e.a.collider == &collider) e.a.collider = nullptr;
        if (e.b.collider == &collider) e.b.collider = nullptr;
    }
    if (std::none_of(pendingExits_.begin(), pendingExits_.end(), involves)) return;
    // Kept in a member so that a steady stream of destroyed colliders makes no lists; swapped out
    // while delivering, since a call may destroy another collider.
    std::vector<Exit> now;
    now.swap(forgotten_);
    now.clear();
    for (const Exit& e : pendingExits_) {
        if (involves(e)) now.push_back(e);
    }
    std::erase_if(pendingExits_, involves);
    if (deliver) {
        // The departing side's own object hears it too if only the collider goes.
        for (const Exit& e : now) {
            DeliverExit(e.a, e.b);
            DeliverExit(e.b, e.a);
        }
    }
    if (now.capacity() > forgotten_.capacity()) now.swap(forgotten_);
}

}  // namespace qv
