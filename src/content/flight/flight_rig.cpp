/*
 * Builds the bird before the camera rig, because the rig's holder starts at the player's position.
 */
#include "content/flight/flight_rig.hpp"

#include "content/flight/bird_template.hpp"
#include "content/flight/camera_rig.hpp"
#include "content/flight/touch_canvas.hpp"

namespace qv {

void BuildFlightRig(Engine& engine) {
    BuildBird(engine);
    BuildCameraRig(engine);
    BuildTouchCanvas(engine);
}

}  // namespace qv
