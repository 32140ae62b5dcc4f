#pragma once

namespace qv {

class Engine;
class GameObject;

// The bird of a play scene, "Player": its body and colliders, the flight components, the touch
// collider "PlayerGoodTouch", the ambience detector "AmbDetector", the danger sphere, the touch
// area that world taps hit (layer 31), the crystal shadow, and its model with the animation driver.
// Also makes the point ahead of the wind that the bird's wind receiver steers to.
GameObject* BuildBird(Engine& engine);

}  // namespace qv
