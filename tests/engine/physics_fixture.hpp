/*
 * Runs contact tests against a real engine and turns the calls that components receive into lines
 * of text. Sphere builds an object whose recorder writes to the shared log, Step advances the
 * engine, and Take hands over the lines written so far and leaves the log empty. Tests can
 * therefore compare exact call order, one step at a time.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace qv::test {

// Writes every contact call its object receives as "<object> <call> <other object>".
class ContactRecorder : public Component {
public:
    explicit ContactRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // Overwritten by each solid contact, so it describes the latest one; trigger calls leave
        // it alone.
        last = c;
        Write("collide", *c.collider);
    }
    Collision last;

private:
    void Write(const char* what, Collider& other) {
        log_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>& log_;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : world(engine.AddSystem<PhysicsWorld>()) { Log::SetQuiet(true); }

    // One frame of exactly one physics step.
    void Step(int steps = 1) {
        // A separate frame per step, so work left to a frame's end happens between steps; one Tick
        // of three steps would differ.
        for (int i = 0; i < steps; ++i) engine.Tick(Time::kBaseFixedStep);
    }
    GameObject* Sphere(const std::string& name, glm::vec3 position, float radius, bool trigger, bool body) {
        GameObject* o = engine.CreateObject(name);
        o->transform().SetPosition(position);
        o->AddComponent<ContactRecorder>(log);
        if (body) o->AddComponent<Rigidbody>();
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = radius;
        s->isTrigger = trigger;
        return o;
    }
    // The log since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;  // outlives the engine, whose teardown still calls components
    Engine engine;
    // Must stay declared after engine, because its initializer calls AddSystem on it.
    PhysicsWorld& world;
};

using Lines = std::vector<std::string>;

}  // namespace qv::test
