#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/cleanable.hpp"
#include "game/world/spawn_tables.hpp"

namespace qv {

class GameObject;

// Where flows come from: each is taken from the pool under the holder, its trails reset, its
// target (if any) set and its maker recorded.
struct FlowGen {
    static GameObject* Make(std::string_view path, const glm::vec3& pos, GameObject* target, GameObject* maker);
    // A uniform point of the unit disc.
    static glm::vec2 UnitDisc();
};

// The burst of flows round the bird at the start of a Flow round, and the three first markers.
class InitGenFlow : public Component {
public:
    glm::vec3 playerPos{0};
    RoutineList cList;

    void OnEnable() override;
    void OnDestroy() override { cList.StopAll(); }
    void Burst();
};

// The cells' generators live in pooled cells, enabled over and over: their repeats are chains of
// delays, each armed by the last, since a delay started in a frame allocates nothing.

// A cell's glowing flows: a flow now and then, and a chain of boost flows.
class GenGlowFlow : public Component, public ICleanable {
public:
    static inline float rate = 0.8f;

    void OnEnable() override;
    void OnDisable() override { CleanSelf(); }
    void CleanSelf() override;

private:
    void Glow(double next);
    void NextBoost();
    double period_ = 0;
    RoutineHandle repeat_;
    RoutineHandle chain_;
};

// A cell's lone flows, far behind it.
class GenOnlyFlowTail : public Component, public ICleanable {
public:
    void OnEnable() override;
    void OnDisable() override { CleanSelf(); }
    void OnDestroy() override { CleanSelf(); }
    void CleanSelf() override { repeat_.Stop(); }

private:
    void Lone(double next);
    double period_ = 0;
    RoutineHandle repeat_;
};

// Scatters objects (markers, exact zones, flows) over its area every second or so.
class FlowZenGen : public Component {
public:
    int SpawnCount = 1;
    float SpawnProbability = 1;
    SpawnEnum PrefabEnum = SpawnEnum::None;
    std::string prefabObjPath;
    glm::vec3 SpawnRange{0};
    float zValue = 0;
    int zRnd = 0;

    void Awake() override { SpawnRange = transform().localScale(); }
    void OnEnable() override;
    // Stopped when switched off too: a pooled cell must not scatter from the pool.
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    std::string_view Path() const;
    void SpawnOnce();

private:
    void Round(double next);
    // The i-th spawn of a round, 0.3 × i s after the round began (one delay after another).
    void Spawn(int i);
    void Stop();
    double period_ = 0;
    RoutineHandle repeat_;
    RoutineHandle spawns_;
};

// Keeps up to MaxNum boost items round itself while its cell is in use; cleanable, so the cell's
// clean returns them with it.
class FlowPosGen : public Component, public ICleanable {
public:
    int MaxNum = 3;
    float RadiusSize = 30;
    float eachRate = 50;
    std::string prefabs;

    void Awake() override;
    void OnEnable() override;
    void CleanSelf() override {}
};

}  // namespace qv
