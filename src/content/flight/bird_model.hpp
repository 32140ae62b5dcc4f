#pragma once

namespace qv {

class Engine;
class GameObject;

// The bird's look, built in code: a faceted body with a crest, two wings ("IK2_Right",
// "IK2_Left") hinged at the shoulders and two tail feathers ("Tail_Right", "Tail_Left"), all below
// a "Model" pivot that banks. The bird flies along +y with its back toward -z (the side the camera
// looks from); each wing's mesh runs outward along its own +x or -x from the hinge.
// Returns "FlyBody", the part the flight code rolls during a dash.
GameObject* BuildBirdModel(Engine& engine, GameObject& bird);

}  // namespace qv
