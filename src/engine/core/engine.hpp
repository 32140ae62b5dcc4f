#pragma once
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_loading.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"

namespace qv {

// The scene host: owns every object, runs the frame in a fixed order and loads scenes.
//   input (gathered by the platform before Tick, routed by the systems first) -> fixed steps [physics-step calls, systems' step]
//   -> frame calls -> routines -> systems' frame -> late frame calls -> systems' late frame
//   -> render -> deferred destruction -> scene load.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine the handles and static accessors read; the newest one created.
    static Engine& Current();
    static Engine* CurrentOrNull();
    void MakeCurrent();

    // One frame of realDelta seconds of real time.
    void Tick(double realDelta);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Resources& resources() { return resources_; }

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Tears the object down now, inside the current call (a singleton's duplicate at its awake).
    void DestroyImmediate(GameObject* object);
    void DestroyAfter(GameObject* object, double seconds);
    GameObject* Resolve(ObjectId id) const;
    // Gives the object a new id so that every old handle to it reads as null (used when a pooled
    // object is handed back).
    void Reissue(GameObject& object);
    void DontDestroyOnLoad(GameObject* object);

    // While a build scope is open, new objects get their Awake and OnEnable only when the
    // outermost scope closes, so a builder can set fields first (as a template would).
    void BeginBuild();
    void EndBuild();
    // Runs make inside one build scope, which is closed whether make returns or throws.
    template <class F>
    auto InBuildScope(F&& make) {
        BeginBuild();
        auto made = [&] {
            try {
                return make();
            } catch (...) {
                EndBuild();
                throw;
            }
        }();
        EndBuild();
        return made;
    }

    // Lookup across the loaded scene and the surviving objects.
    GameObject* Find(std::string_view name) const;  // active objects only
    GameObject* FindIncludingInactive(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& slot : objects_) {
            GameObject* o = slot.object.get();
            if (!o || o->destroying() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& slot : objects_) {
            GameObject* o = slot.object.get();
            if (!o || o->destroying() || (!includeInactive && !o->activeInHierarchy())) continue;
            o->GetComponents(out);
        }
        return out;
    }
    template <class F>
    void ForEachObject(F&& f) const {
        for (const auto& slot : objects_) {
            if (slot.object && !slot.object->destroying()) f(*slot.object);
        }
    }
    size_t ObjectCount() const { return objectCount_; }
    // Grows whenever an object is made or freed: what a walk over the objects found holds (its
    // pointers with it) until it changes.
    uint64_t ObjectsMadeOrFreed() const { return objectsMadeOrFreed_; }
    // Grows by one whenever any engine attaches a component: a search that found nothing holds
    // until it changes.
    static uint64_t ComponentsAttached() { return nextSerial_; }

    // Scenes by build index.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
    // Replaces the current scene at the end of this frame.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }
    const std::string& activeSceneName() const;
    // Builds a scene at once, outside a frame (start-up, tests).
    void LoadSceneNow(int buildIndex);

    // Systems.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // Wall-clock seconds the last frame spent on simulation (everything but drawing) and on drawing.
    double lastSimulationSeconds() const { return lastSimulationSeconds_; }
    double lastRenderSeconds() const { return lastRenderSeconds_; }
    // The part of the simulation spent in the systems' physics steps.
    double lastPhysicsSeconds() const { return lastPhysicsSeconds_; }

    // Errors thrown by component calls are logged and counted; the frame goes on.
    int errorCount() const { return errorCount_; }
    // Runs a call into a component the way the engine's own calls run (systems deliver contacts
    // through this): what it throws is logged and counted, and the caller goes on.
    template <class F>
    void CallComponent(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportError(c, hook, e);
        }
    }
    const std::string& lastError() const { return lastError_; }

private:
    friend class GameObject;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    // Life cycle plumbing used by GameObject and Component.
    void OnComponentAttached(Component& c);
    void OnActivityChanged(GameObject& root, bool nowActive);
    void OnComponentEnabledChanged(Component& c);
    void ActivateTree(GameObject& o);
    void DeactivateTree(GameObject& o);
    void EnableCallbacks(Component& c);
    void DisableCallbacks(Component& c);
    void AwakeComponent(Component& c);
    void RunStarts();
    template <class F>
    void Call(Component& c, const char* hook, F&& f) {
        CallComponent(c, hook, std::forward<F>(f));
    }
    void ReportError(Component& c, const char* hook, const std::exception& e);
    // The calls of one phase, to the enabled components that take them.
    struct Phase {
        void (Component::*hook)();
        Component::Hook bit;
        const char* name;
    };
    static constexpr Phase kPhases[3] = {{&Component::FixedUpdate, Component::kFixedUpdate, "FixedUpdate"},
                                         {&Component::Update, Component::kUpdate, "Update"},
                                         {&Component::LateUpdate, Component::kLateUpdate, "LateUpdate"}};
    void RunPhase(size_t phase);
    void LeavePhase(Component& c, size_t phase);
    void CompactLive();

    void FinishDestroys();
    void DestroyNow(GameObject& o);
    void FreeSlot(GameObject& o);
    void ProcessSceneLoads();
    void UnloadActiveScene();
    void BuildScene(int buildIndex);

    static Engine* current_;
    static std::vector<Engine*> alive_;

    Time time_;
    Scheduler scheduler_;
    Resources resources_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;

    std::vector<Slot> objects_;
    std::vector<uint32_t> freeSlots_;
    size_t objectCount_ = 0;
    uint64_t objectsMadeOrFreed_ = 0;
    // Process-wide, so a component handle kept across engines (a static cache, a test after
    // another) never matches a newer engine's component.
    static inline uint64_t nextSerial_ = 1;

    // Per phase, in the order they were enabled; holes (nulls) are closed at the end of the frame.
    std::vector<Component*> live_[3];
    std::vector<Component*> startQueue_;
    bool liveHasHoles_ = false;

    // The children met by the activity walks, kept so that a walk allocates nothing once warm.
    std::vector<ObjectRef> treeWalk_;

    std::vector<ObjectRef> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;

    int buildDepth_ = 0;
    std::vector<ObjectRef> built_;
    size_t buildFirst_ = 0;  // where the open outermost scope's objects start in built_

    std::map<int, SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    double fixedAccumulator_ = 0;

    double lastSimulationSeconds_ = 0;
    double lastRenderSeconds_ = 0;
    double lastPhysicsSeconds_ = 0;
    int errorCount_ = 0;
    std::string lastError_;
};

// Destroys an object at the end of the frame (the game's Destroy(gameObject)).
inline void Destroy(GameObject* object) { object->engine().Destroy(object); }

}  // namespace qv
