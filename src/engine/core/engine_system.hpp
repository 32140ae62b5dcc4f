#pragma once

namespace qv {

class GameObject;

// A server the engine drives at fixed points of the frame (physics, tweens, cameras, rendering,
// audio). Systems talk to the scene through components; the engine only calls these hooks.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // First in the frame, once the clocks have moved on: route the input the platform gathered.
    virtual void OnInput() {}
    // After the physics-step calls of each fixed step: integrate, detect contacts, deliver them.
    virtual void OnFixedStep(double /*dt*/) {}
    // After the frame calls and routines, before the late frame calls.
    virtual void OnFrame() {}
    // After the late frame calls: cameras follow, tweens settle.
    virtual void OnLateFrame() {}
    virtual void OnRender() {}
    // Just before the scene objects are torn down by a scene load.
    virtual void OnSceneUnloading(int /*buildIndex*/) {}
};

}  // namespace qv
