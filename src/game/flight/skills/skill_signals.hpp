#pragma once
#include "game/frame/callback_list.hpp"

namespace qv {

// The cues of the skills the sound plays: a dash, and a wave released by a tap.
struct SkillSignals {
    static inline CallbackList<> dashed;
    static inline CallbackList<> waveReleased;
};

}  // namespace qv
