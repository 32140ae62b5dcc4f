#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The sky in the state dump: the hour, the clock's state (running, changing or held), the cloud
// elements shown, the weather and the codes last drawn; null before the sky managers exist.
nlohmann::json SkyDump();

}  // namespace qv
