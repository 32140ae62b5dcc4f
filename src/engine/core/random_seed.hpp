#pragma once
#include <cstdint>
#include <string_view>

namespace qv {

// The run's seed, from --seed, or from the clock when none was given. Every random source of
// the program starts from it, so the same seed makes a run repeat exactly.
void SetProgramSeed(uint64_t seed);
uint64_t ProgramSeed();

// A seed of its own for one named random stream ("weather", "tween shakes", ...): the same
// program seed and name always give the same value, different names unrelated ones, so one
// source drawing more numbers never shifts another's sequence.
uint64_t SeedFor(std::string_view stream);

}  // namespace qv
