#pragma once

namespace qv {

class Engine;
class GameObject;

// What the bird's energy and health look like on it: a golden trail that lengthens with the
// energy, a spark stream with a spark per energy point, and glowing wing tips that go out as
// health is lost. flyBody is the part BuildBirdModel returns.
void AddBirdGlows(Engine& engine, GameObject& flyBody);

}  // namespace qv
