#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The state dump's "ads": the local advertising service, the shared video and what it paid.
nlohmann::json AdsDump();

}  // namespace qv
