#pragma once
#include "engine/core/signal.hpp"

namespace qv {

// The game's name for the engine's signal.
template <class... Args>
using CallbackList = Signal<Args...>;

}  // namespace qv
