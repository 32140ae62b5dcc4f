#pragma once
#include <string>

namespace qv {

class Engine;
class GameObject;

// A screen-filling canvas scaled for portrait and landscape phones, painted above the canvases
// of lower sortingOrder.
GameObject* CreateScreenCanvas(Engine& engine, std::string name, int sortingOrder);
// A full-screen image on a canvas, in that colour, that lets touches through.
GameObject* CreateScreenImage(Engine& engine, std::string name, GameObject* canvas);

}  // namespace qv
