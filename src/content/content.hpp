#pragma once

namespace qv {

class Engine;

// Everything a scene editor would hold, registered with the engine: every template by resource
// path and the seven scenes by build index. Each subsystem's content adds its registration here.
void RegisterContent(Engine& engine);

}  // namespace qv
