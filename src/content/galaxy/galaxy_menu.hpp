#pragma once

namespace qv {

class Engine;
class Resources;
class Transform;

// The Galaxy menu's name button template (a plate with the galaxy's name and a gold glow shown
// when the galaxy is solved).
void RegisterGalaxyMenuTemplates(Resources& resources);
// The Galaxy page's controls under page: a new random galaxy, the teleport to a riddle, and the
// list of galaxies met. rowWidth is the page's row width.
void BuildGalaxyMenu(Engine& engine, Transform* page, float rowWidth);

}  // namespace qv
