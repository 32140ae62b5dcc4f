#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The wind flows for the state dump: "live" (flows alive), "boostFlows" (of them the boost
// flows), "boostZones" (flow zones alive), "birdInside" (the bird is in a flow zone now), and,
// in Flow mode, "insideShare" (the share of the round's frames the bird spent inside one).
nlohmann::json FlowsDump();
// The script's debug event "flow_open": Flow opens as buying it at the altar opens it, kept in
// the store, so the menu shows its Flow button without a round's hurt.
void RegisterFlowDebugEvents();

}  // namespace qv
