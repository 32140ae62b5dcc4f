#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The sky in the state dump: the hour, the clock's state (running, changing or held), the cloud
// elements shown, the weather and the codes last drawn; null before the sky managers exist.
nlohmann::json SkyDump();
// The script's debug event "sky_pick": "weather" (0 to 2) and "clouds" (0 to 12), as the command
// line's --weather and --clouds.
void RegisterSkyDebugEvents();

}  // namespace qv
