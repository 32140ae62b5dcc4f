#pragma once

namespace qv {

class Resources;

// The blood wisps "Ghost0" to "Ghost11": "Ghost5" to "Ghost11" carry the movement variant of their
// number, the first five differ in their mover (steady, quick with a flinching shell, a tight
// turner, an exponential sprinter and one that homes in 3D).
void RegisterWispTemplates(Resources& resources);

}  // namespace qv
