#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace qv::test {

// Writes each engine call it receives as "<object>.<call>"; a hook may be attached to any call.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& log, std::string label = {}) : log_(log), label_(std::move(label)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onFixedUpdate;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }

private:
    void Note(const char* call, const std::function<void()>& hook) {
        log_.push_back((label_.empty() ? gameObject().name() : label_) + "." + call);
        if (hook) hook();
    }
    std::vector<std::string>& log_;
    std::string label_;
};

// An engine and a log to read calls from.
struct CoreFixture {
    CoreFixture() { Log::SetQuiet(true); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = engine.CreateObject(name, parent ? &parent->transform() : nullptr);
        o->AddComponent<Probe>(log);
        return o;
    }
    std::vector<std::string> log;  // outlives the engine, whose teardown still calls components
    Engine engine;
};

}  // namespace qv::test
