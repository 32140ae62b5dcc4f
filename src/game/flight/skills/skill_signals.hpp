#pragma once
#include "game/frame/callback_list.hpp"

namespace qv {

// The cue of the dash skill, which the effect sounds play.
struct SkillSignals {
    static inline CallbackList<> dashed;
};

}  // namespace qv
