#pragma once

namespace qv {

class Engine;
class GameObject;
class Resources;

// The templates of the wisps, their effects, the swamp, the fog circle and the heal sources.
void RegisterCreatureTemplates(Resources& resources);

// What makes the bird mortal: its health and energy, the hide effect over its body and colliders,
// and the danger sphere's close-call sensing. The bird's builder calls it.
void AddBirdDefence(GameObject& bird);

}  // namespace qv
