#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frame/object_pool.hpp"

namespace qv::test {

// An engine with the persistent manager holder carrying the object pool, and a log catcher.
class PoolFixture : public ::testing::Test {
protected:
    PoolFixture() {
        Log::SetQuiet(true);
        managers = engine.CreateObject("Managers");
        engine.DontDestroyOnLoad(managers);
        pool = managers->AddComponent<ObjectPool>();
        sink = Log::AddSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    ~PoolFixture() override { Log::RemoveSink(sink); }

    // A template that is a single object, optionally with one component of type C.
    template <class C = void>
    void RegisterTemplate(const std::string& path) {
        engine.resources().Register(path, [this](Engine& e) {
            ++built;
            GameObject* o = e.CreateObject("template");
            if constexpr (!std::is_void_v<C>) o->AddComponent<C>();
            return o;
        });
    }

    bool Logged(const std::string& message) const {
        for (const auto& m : logged) {
            if (m == message) return true;
        }
        return false;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 30);
    }

    Engine engine;
    GameObject* managers = nullptr;
    ObjectPool* pool = nullptr;
    int built = 0;
    std::vector<std::string> logged;
    int sink = 0;
};

}  // namespace qv::test
