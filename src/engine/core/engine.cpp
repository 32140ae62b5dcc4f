/*
 * Runs the game loop and owns the object table, the component call lists and the scene switches.
 * Tick drives a frame: input, the fixed steps that are due, Update, scheduled work, LateUpdate,
 * rendering, then queued destroys and scene loads. Objects sit in slots with a generation, so an
 * id kept after its object is gone resolves to null. Objects made in a build scope wake together
 * when the outermost scope closes, while Destroy marks at once and frees at the end of the frame.
 * Hooks may create, disable or destroy things during a walk, so many walks go by index and check
 * again after each call.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/log.hpp"

namespace qv {

Engine* Engine::current_ = nullptr;
std::vector<Engine*> Engine::alive_;

Engine::Engine() : scheduler_(time_) {
    alive_.push_back(this);
    current_ = this;
    // Exceptions from scheduled work end up in the same error count and last message as those from
    // component hooks.
    scheduler_.SetErrorHandler([this](const std::exception& e) {
        ++errorCount_;
        lastError_ = e.what();
        Log::Error(std::string("scheduled work: ") + e.what());
    });
}

Engine::~Engine() {
    // Tear down as a scene unload would, so components see OnDisable and OnDestroy.
    scheduler_.StopAll();
    // Starting from the roots is enough, since DestroyNow takes the children with it.
    for (auto& slot : objects_) {
        if (slot.object && !slot.object->transform().parent()) DestroyNow(*slot.object);
    }
    // The systems go after the objects, whose OnDisable and OnDestroy hooks have run by now and
    // could still use them.
    systems_.clear();
    // Engines need not end in the reverse order of their making (a restart builds the new one
    // first): fall back to the newest one still alive, never to one already gone.
    std::erase(alive_, this);
    if (current_ == this) current_ = alive_.empty() ? nullptr : alive_.back();
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}
Engine* Engine::CurrentOrNull() { return current_; }
void Engine::MakeCurrent() { current_ = this; }

// ---------------------------------------------------------------- component calls

void Engine::ReportError(Component& c, const char* hook, const std::exception& e) {
    ++errorCount_;
    lastError_ = e.what();
    Log::Error(std::string(hook) + " of " + typeid(c).name() + " on \"" + c.gameObject().name() + "\": " + e.what());
}

void Engine::AwakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before the call, so an Awake that activates its own object again does not run twice.
    c.awoken_ = true;
    Call(c, "Awake", [&] { c.Awake(); });
}

void Engine::EnableCallbacks(Component& c) {
    if (c.callbacksEnabled_ || c.destroyed_ || !c.enabled_) return;
    // Set before OnEnable runs, so a component that switches itself off inside that hook is seen
    // as on and gets its OnDisable.
    c.callbacksEnabled_ = true;
    for (size_t phase = 0; phase < 3; ++phase) {
        // A hook already found empty stays out of the list when the component is enabled again.
        if (c.HookIsEmpty(kPhases[phase].bit)) continue;
        c.phaseIndex_[phase] = int(live_[phase].size());
        live_[phase].push_back(&c);
    }
    // A component switched off and on before its first Start is queued twice; RunStarts skips the
    // second entry because started_ is set by then.
    if (!c.started_) startQueue_.push_back(&c);
    Call(c, "OnEnable", [&] { c.OnEnable(); });
}

void Engine::DisableCallbacks(Component& c) {
    if (!c.callbacksEnabled_) return;
    c.callbacksEnabled_ = false;
    for (size_t phase = 0; phase < 3; ++phase) LeavePhase(c, phase);
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::OnComponentAttached(Component& c) {
    GameObject& o = c.gameObject();
    // Inside a build scope nothing wakes yet: EndBuild does it once the whole object stands. On an
    // inactive object, activation does it later.
    if (buildDepth_ > 0 || !o.activeInHierarchy()) return;
    AwakeComponent(c);
    // Awake may have switched the object off, so its activity is read again.
    if (o.activeInHierarchy()) EnableCallbacks(c);
}

void Engine::OnComponentEnabledChanged(Component& c) {
    // A component that has not awoken, or whose object is inactive, only keeps the new flag;
    // ActivateTree reads it when the object becomes active.
    if (!c.awoken_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_) EnableCallbacks(c);
    else DisableCallbacks(c);
}

void Engine::ActivateTree(GameObject& o) {
    if (!o.activeSelf_ || o.destroying_) return;
    const ObjectRef self(&o);
    // Index loops: a call may add components or children, or destroy the object outright.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        AwakeComponent(c);
        // The handle is tested first because o may no longer exist after the call, and reading its
        // fields would then be invalid.
        if (!self.Get() || o.destroying_ || !o.activeInHierarchy()) return;
        EnableCallbacks(c);
        if (!self.Get() || o.destroying_ || !o.activeInHierarchy()) return;
    }
    // The children as they are now, on the shared walk stack (indices: deeper calls push too).
    const size_t first = treeWalk_.size();
    for (Transform* child : o.transform_.children()) treeWalk_.push_back(ObjectRef(&child->gameObject()));
    const size_t end = treeWalk_.size();
    for (size_t i = first; i < end; ++i) {
        // Copied out of the stack, since a push from a deeper call may move its storage.
        const ObjectRef child = treeWalk_[i];
        if (GameObject* c = child.Get(); c && self.Get() && &c->transform().parent()->gameObject() == &o) ActivateTree(*c);
    }
    // Cuts the stack back to where this call found it, so the caller's own range stays in place.
    treeWalk_.resize(first);
}

void Engine::DeactivateTree(GameObject& o) {
    if (!o.activeSelf_) return;  // its components are off already
    for (size_t i = 0; i < o.components_.size(); ++i) DisableCallbacks(*o.components_[i]);
    // Routines started through a component end here, after the object's own OnDisable calls and
    // before its children are switched off.
    scheduler_.StopOwnedBy(o.id(), true);
    const size_t first = treeWalk_.size();
    for (Transform* child : o.transform_.children()) treeWalk_.push_back(ObjectRef(&child->gameObject()));
    const size_t end = treeWalk_.size();
    for (size_t i = first; i < end; ++i) {
        if (GameObject* c = treeWalk_[i].Get()) DeactivateTree(*c);
    }
    treeWalk_.resize(first);
}

void Engine::OnActivityChanged(GameObject& root, bool nowActive) {
    if (nowActive) {
        // Inside a build scope an object switched on (a pooled one handed out) wakes with the
        // built ones when the scope closes.
        if (buildDepth_ > 0) built_.push_back(ObjectRef(&root));
        else ActivateTree(root);
    } else {
        // The root's own flag may already be off; deactivate as if it were still on.
        const bool self = root.activeSelf_;
        root.activeSelf_ = true;
        DeactivateTree(root);
        root.activeSelf_ = self;
    }
}

void Engine::RunStarts() {
    // The size is read again on each pass, so a component enabled by another's Start is started in
    // this same run.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        // Skips components switched off since they were queued; enabling them again queues them
        // anew.
        if (!c->callbacksEnabled_ || c->started_) continue;
        c->started_ = true;
        Call(*c, "Start", [&] { c->Start(); });
    }
    startQueue_.clear();
}

void Engine::LeavePhase(Component& c, size_t phase) {
    int& index = c.phaseIndex_[phase];
    if (index < 0) return;
    // Leaves a hole instead of erasing: the other components' stored indices stay right, and a
    // RunPhase loop under way neither skips nor repeats one. CompactLive closes the holes later.
    live_[phase][size_t(index)] = nullptr;
    liveHasHoles_ = true;
    index = -1;
}

void Engine::RunPhase(size_t phase) {
    // Starts run ahead of every phase, so a component enabled during Update has its Start before
    // the LateUpdate of the same frame.
    RunStarts();
    const Phase& p = kPhases[phase];
    std::vector<Component*>& list = live_[phase];
    const size_t n = list.size();  // components enabled during the phase wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started_) continue;
        Call(*c, p.name, [&] { (c->*p.hook)(); });
        // Still in its place (not switched off or destroyed by the call), and the call was the
        // empty one: it is left out from now on.
        if (list[i] == c && c->HookIsEmpty(p.bit)) LeavePhase(*c, phase);
    }
}

void Engine::CompactLive() {
    if (!liveHasHoles_) return;
    for (size_t phase = 0; phase < 3; ++phase) {
        std::vector<Component*>& list = live_[phase];
        size_t w = 0;
        for (Component* c : list) {
            if (!c) continue;
            // Components move down in order and learn their new places: from [A, null, B], B goes
            // from index 2 to 1 and the list shrinks to two. The order of calls is unchanged.
            c->phaseIndex_[phase] = int(w);
            list[w++] = c;
        }
        list.resize(w);
    }
    liveHasHoles_ = false;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first. Its generation was raised when it was freed, so ids
        // of the former object do not match the new one.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(objects_.size());
        objects_.emplace_back();
    }
    Slot& slot = objects_[index];
    slot.object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = slot.object.get();
    o->id_ = ObjectId{index, slot.generation};
    o->sceneIndex_ = activeScene_;
    ++objectCount_;
    ++objectsMadeOrFreed_;
    if (parent) {
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
    }
    if (buildDepth_ > 0) built_.push_back(ObjectRef(o));
    return o;
}

GameObject* Engine::Instantiate(std::string_view path, Transform* parent) {
    // The scope holds back Awake until the parent is set, so the hooks see the object where it
    // belongs.
    return InBuildScope([&] {
        GameObject* o = resources_.Build(*this, path);
        if (parent) o->transform().SetParent(parent, false);
        return o;
    });
}

GameObject* Engine::Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    return InBuildScope([&] {
        GameObject* o = resources_.Build(*this, path);
        if (parent) o->transform().SetParent(parent, false);
        // Also inside the scope, so Awake already finds the requested position and rotation.
        o->transform().SetPositionAndRotation(position, rotation);
        return o;
    });
}

void Engine::BeginBuild() {
    // Only the outermost scope marks where its objects begin. The depth is back at zero while
    // EndBuild wakes them, so a scope opened by a hook sets its own mark; EndBuild therefore works
    // from a local copy.
    if (buildDepth_++ == 0) buildFirst_ = built_.size();
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // This scope's objects are walked in place, by index: waking them may build more, and such a
    // nested scope appends behind them, wakes its own and leaves the list as it found it. So the
    // list keeps its storage from build to build.
    const size_t first = buildFirst_;
    const size_t end = built_.size();
    for (size_t i = first; i < end; ++i) {
        GameObject* o = built_[i].Get();
        // Objects that are gone, marked for destruction or inactive are passed over; an inactive
        // one wakes when it is switched on.
        if (!o || o->destroying_ || !o->activeInHierarchy()) continue;
        // Only subtree roots: an object below another built object is reached from it.
        Transform* p = o->transform().parent();
        bool parentBuilt = false;
        for (size_t k = first; p && k < end; ++k) {
            if (built_[k].Get() == &p->gameObject()) {
                parentBuilt = true;
                break;
            }
        }
        // An object may be listed twice, once when made and once when switched on. The second walk
        // repeats no hook, since awoken_ and callbacksEnabled_ are already set.
        if (!parentBuilt) ActivateTree(*o);
    }
    built_.resize(first);
}

GameObject* Engine::Resolve(ObjectId id) const {
    if (id.index >= objects_.size()) return nullptr;
    const Slot& s = objects_[id.index];
    // Once the object with id {5, 2} is freed, slot 5 has generation 3, so the old id gives null
    // even if a new object lives there.
    return s.generation == id.generation ? s.object.get() : nullptr;
}

void Engine::Reissue(GameObject& o) {
    Slot& s = objects_[o.id_.index];
    // Makes ids handed out so far stale while the object lives on in its slot. At the largest
    // value the generation goes on from 1, skipping 0.
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    o.id_.generation = s.generation;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    // Scene index -1 makes UnloadActiveScene pass over the root, and with it the whole tree, so
    // the mark goes on the root even when a child is given.
    if (object) object->transform().root()->gameObject().sceneIndex_ = -1;
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    std::vector<Transform*> stack{&object->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // The whole subtree is marked at once, so Find stops returning any of it, although the
        // objects exist until FinishDestroys.
        t->gameObject().destroying_ = true;
        for (Transform* c : t->children()) stack.push_back(c);
    }
    // Only the top object is queued, because DestroyNow reaches its descendants.
    pendingDestroy_.push_back(ObjectRef(object));
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    pendingComponentDestroy_.push_back(component);
    component->destroyed_ = true;
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || !Resolve(object->id_)) return;
    DestroyNow(*object);
}

void Engine::DestroyAfter(GameObject* object, double seconds) {
    if (!object) return;
    // Holds a reference, not the pointer, as the object may be destroyed before the time is up.
    scheduler_.After(seconds, [this, r = ObjectRef(object)] {
        if (GameObject* o = r.Get()) Destroy(o);
    }, TimeKind::Scaled);
}

void Engine::FreeSlot(GameObject& o) {
    Slot& s = objects_[o.id_.index];
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    freeSlots_.push_back(o.id_.index);
    --objectCount_;
    // Counts both makings and freeings, so one of each moves it by two although objectCount_ ends
    // up the same.
    ++objectsMadeOrFreed_;
    s.object.reset();
}

void Engine::DestroyNow(GameObject& o) {
    // Children first, so a parent's OnDestroy still finds nothing half gone above it.
    while (!o.transform_.children_.empty()) DestroyNow(o.transform_.children_.back()->gameObject());
    o.destroying_ = true;
    // Every component gets its OnDisable before the first OnDestroy of the object runs.
    for (auto& c : o.components_) DisableCallbacks(*c);
    for (auto& c : o.components_) {
        // A component that never awoke, such as one on an object that was never active, gets no
        // OnDestroy.
        if (c->awoken_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
        c->destroyed_ = true;
    }
    scheduler_.StopOwnedBy(o.id_);
    // The loop over children in the parent's call ends only because each child leaves the parent's
    // list here.
    o.transform_.DetachFromParent();
    // Components may have queued themselves for a later start: forget them.
    for (auto& c : o.components_) {
        std::erase(startQueue_, c.get());
        std::erase(pendingComponentDestroy_, c.get());
    }
    FreeSlot(o);
}

void Engine::FinishDestroys() {
    // A destroyed component goes before destroyed objects: it may sit on one of them.
    while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
        std::vector<Component*> comps;
        // The queue is swapped out because hooks may queue more while this batch runs; the outer
        // loop repeats until both queues stay empty.
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) {
            GameObject& o = c->gameObject();
            DisableCallbacks(*c);
            if (c->awoken_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
            std::erase(startQueue_, c);
            auto it = std::find_if(o.components_.begin(), o.components_.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it != o.components_.end()) o.components_.erase(it);
        }
        std::vector<ObjectRef> objs;
        objs.swap(pendingDestroy_);
        for (const ObjectRef& r : objs) {
            // Null when an object earlier in the batch was an ancestor and took this one with it.
            if (GameObject* o = r.Get()) DestroyNow(*o);
        }
    }
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& slot : objects_) {
        GameObject* o = slot.object.get();
        // Slots are searched in index order and the first match wins, which need not be the oldest
        // object, as slots are reused.
        if (o && !o->destroying_ && o->name_ == name && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
    for (const auto& slot : objects_) {
        GameObject* o = slot.object.get();
        if (o && !o->destroying_ && o->name_ == name) return o;
    }
    return nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

const std::string& Engine::activeSceneName() const {
    // Gives the returned reference something lasting to point at when no registered scene is
    // active.
    static const std::string none;
    auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? none : it->second.name;
}

void Engine::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    // Only noted here; the switch happens in ProcessSceneLoads at the end of a tick. A second call
    // before then replaces the first.
    pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    auto op = std::make_shared<AsyncLoad>();
    op->buildIndex = buildIndex;
    asyncLoads_.push_back(op);
    return op;
}

void Engine::LoadSceneNow(int buildIndex) {
    if (!HasScene(buildIndex)) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    UnloadActiveScene();
    BuildScene(buildIndex);
}

// The systems are walked by index throughout: a hook may add one (made on its first use), which
// moves the list.
void Engine::UnloadActiveScene() {
    // Systems hear of the unloading while the scene's objects still exist.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloading(activeScene_);
    std::vector<ObjectRef> roots;
    for (auto& slot : objects_) {
        GameObject* o = slot.object.get();
        // The roots are collected as references first, since the hooks run by DestroyNow may add
        // objects to the table or destroy other roots.
        if (o && !o->transform_.parent_ && o->sceneIndex_ != -1) roots.push_back(ObjectRef(o));
    }
    for (const ObjectRef& r : roots) {
        if (GameObject* o = r.Get()) DestroyNow(*o);
    }
    CompactLive();
}

void Engine::BuildScene(int buildIndex) {
    activeScene_ = buildIndex;
    BeginBuild();
    try {
        scenes_.at(buildIndex).builder(*this);
    } catch (...) {
        // Closes the scope even on failure: otherwise buildDepth_ would stay raised and later
        // objects would not wake. What was built before the exception is woken.
        EndBuild();
        throw;
    }
    EndBuild();
}

void Engine::ProcessSceneLoads() {
    int load = pendingLoad_;
    // Cleared before the switch, so a load requested by the new scene's hooks is kept for the next
    // tick.
    pendingLoad_ = -1;
    std::shared_ptr<AsyncLoad> activated;
    for (auto& op : asyncLoads_) {
        // Preparing a scene is quick here; the rise over a few frames keeps progress observable.
        if (op->progress < 0.9f) op->progress = std::min(0.9f, op->progress + 0.3f);
        // At most one load is activated per tick, the earliest requested that is ready and
        // allowed. A plain LoadScene goes first and leaves the others waiting.
        if (op->progress >= 0.9f && op->allowSceneActivation && !activated && load < 0) activated = op;
    }
    if (activated) {
        load = activated->buildIndex;
        std::erase(asyncLoads_, activated);
    }
    if (load < 0) return;
    UnloadActiveScene();
    BuildScene(load);
    if (activated) {
        // Reported only after the build, so the completed callback finds the new scene in place.
        activated->progress = 1.0f;
        activated->isDone = true;
        if (activated->completed) activated->completed();
    }
}

// ---------------------------------------------------------------- the frame

void Engine::Tick(double realDelta) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point frameStart = Clock::now();
    // With several engines alive, hooks that go through Engine::Current() must reach the one now
    // ticking.
    MakeCurrent();
    Time& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = realDelta;
    t.unscaledTime += realDelta;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 s hitch
    // advances the game by 0.2 s.
    const double frameGameDelta = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();

    // Fixed steps: the step length follows the time scale, so steps come at a steady real rate.
    t.fixedDeltaTime = t.timeScale * Time::kBaseFixedStep;
    fixedAccumulator_ += frameGameDelta;
    Clock::duration physics{};
    if (t.fixedDeltaTime > 0) {
        const double gameStart = t.time;
        // What is left over carries to the next frame: 0.05 s with a 0.02 s step gives two steps
        // and keeps 0.01. The small tolerance stops rounding from putting off a step that is due.
        while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime) {
            fixedAccumulator_ -= t.fixedDeltaTime;
            t.inFixedStep = true;
            t.deltaTime = t.fixedDeltaTime;
            t.fixedTime += t.fixedDeltaTime;
            // During a step the clock shows fixed time; the frame's own time is put back after the
            // loop.
            t.time = t.fixedTime;
            RunPhase(0);
            const Clock::time_point stepStart = Clock::now();
            for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(t.fixedDeltaTime);
            physics += Clock::now() - stepStart;
            t.inFixedStep = false;
        }
        t.time = gameStart;
    } else {
        // At a time scale of zero no steps run, and the remainder is dropped instead of waiting
        // for the game to resume.
        fixedAccumulator_ = 0;
    }

    t.deltaTime = frameGameDelta;
    t.time += frameGameDelta;
    RunPhase(1);
    // Scheduled work runs after every Update and before any LateUpdate, so late hooks see its
    // results.
    scheduler_.Tick();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrame();
    RunPhase(2);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLateFrame();
    const Clock::time_point renderStart = Clock::now();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
    const Clock::time_point renderEnd = Clock::now();

    // Pending destroys finish before a scene switch, and the call lists are compacted last, when
    // both have left their holes.
    FinishDestroys();
    ProcessSceneLoads();
    CompactLive();
    lastRenderSeconds_ = std::chrono::duration<double>(renderEnd - renderStart).count();
    lastPhysicsSeconds_ = std::chrono::duration<double>(physics).count();
    // Everything in the tick except rendering, so the physics time is included here as well.
    lastSimulationSeconds_ =
        std::chrono::duration<double>((renderStart - frameStart) + (Clock::now() - renderEnd)).count();
}

}  // namespace qv
