#pragma once

namespace qv {

class Engine;
class Input;

// The renderer's show piece (--demo-scene): lit spheres over a sea of clouds, a glowing orb with a
// halo, an orbiting trail, rising sparks, a ring line, a field of instanced gems, and a panel with
// a button that plays a tone, a slider (the orbit speed) and a toggle (the sparks). Adds the
// render, interface and audio systems the scene needs.
void BuildDemoScene(Engine& engine, Input& input);

}  // namespace qv
