#pragma once
#include "game/frame/music.hpp"

namespace qv::test {

// Silent music that counts the interface clicks it is asked for.
struct ClickCountingMusic : NullMusic {
    int clicks = 0;
    void ButtonSound() override { ++clicks; }
};

}  // namespace qv::test
