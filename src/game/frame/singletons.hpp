#pragma once
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// Raised when a process-wide manager is asked for and no loaded scene holds one.
class NotMonoError : public std::runtime_error {
public:
    NotMonoError() : std::runtime_error(" Not mono") {}
};

namespace detail {
// The class name without its namespace, for messages ("GameManager").
std::string ReadableTypeName(const std::type_info& type);
// Logs "<name> Not mono" and raises NotMonoError.
[[noreturn]] void FailNotMono(const std::type_info& type);
}  // namespace detail

// Base of the process-wide managers. Instance() finds the manager among the loaded scenes and
// caches it; the managers live on the loading scene's persistent holder, so the base itself marks
// nothing as surviving. Managers put their wake-up work in AwakeInit.
template <class T>
class MonoSingletion : public Component {
public:
    static T& Instance() {
        if (T* cached = cached_.Get()) return *cached;
        // Inactive objects count: a manager whose object a scene switched off is still the manager.
        T* found = Engine::Current().FindObjectOfType<T>(true);
        if (!found) detail::FailNotMono(typeid(T));
        cached_ = found;
        return *found;
    }

    void Awake() final { AwakeInit(); }

protected:
    virtual void AwakeInit() {}

private:
    static inline Ref<T> cached_;
};

// Base of the per-scene managers: Instance() is the scene's first one, or null when it has none.
template <class T>
class SceneSingleton : public Component {
public:
    static T* Instance() {
        if (T* cached = cached_.Get()) return cached;
        Engine& engine = Engine::Current();
        // Scenes without the manager ask for it every frame: their miss is kept until a component
        // is attached somewhere, instead of searching every object again.
        if (missIn_ == &engine && missAt_ == Engine::ComponentsAttached()) return nullptr;
        T* found = engine.FindObjectOfType<T>(true);
        cached_ = found;
        missIn_ = found ? nullptr : &engine;
        missAt_ = Engine::ComponentsAttached();
        return found;
    }

private:
    static inline Ref<T> cached_;
    static inline const Engine* missIn_ = nullptr;
    static inline uint64_t missAt_ = 0;
};

// Base of self-registering objects that survive scene loads: the first one registers, and the
// object of any later one is destroyed.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return instance_.Get(); }

    void Awake() final {
        if (instance_) {
            DestroyDuplicate();
            return;
        }
        instance_ = static_cast<T*>(this);
        gameObject().engine().DontDestroyOnLoad(&gameObject());
        AwakeInit();
    }

protected:
    virtual void AwakeInit() {}
    // A duplicate's object goes at the end of the frame; holders override this to go at once.
    virtual void DestroyDuplicate() { gameObject().engine().Destroy(&gameObject()); }

private:
    static inline Ref<T> instance_;
};

// A process-wide manager whose choice the player or the schedule can change (weather, clouds).
template <class T>
class CheckAndChangeBaseManager : public MonoSingletion<T> {
public:
    virtual void ChangeForce(bool forceDifferent) = 0;
    virtual void RandomChange() = 0;
};

}  // namespace qv
