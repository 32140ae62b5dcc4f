/*
 * Takes the shared stick scale from the control size setting on enable.
 */
#include "game/flight/input_size_controller.hpp"

#include "game/flight/control_settings.hpp"

namespace qv {

void InputSizeController::OnEnable() { UpdateSize(ControlSettings::ControlSize()); }

}  // namespace qv
