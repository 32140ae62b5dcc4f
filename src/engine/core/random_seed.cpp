#include "engine/core/random_seed.hpp"

#include <chrono>
#include <mutex>
#include <optional>

namespace qv {

namespace {

// SplitMix64's finaliser: spreads every input bit over the whole output.
uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// FNV-1a, not std::hash: the value must be the same with every compiler and library.
uint64_t HashName(std::string_view name) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : name) {
        h ^= uint8_t(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

struct SeedState {
    std::mutex mutex;
    std::optional<uint64_t> seed;
};
SeedState& state() {
    static SeedState s;
    return s;
}

}  // namespace

void SetProgramSeed(uint64_t seed) {
    std::lock_guard lock(state().mutex);
    state().seed = seed;
}

uint64_t ProgramSeed() {
    std::lock_guard lock(state().mutex);
    std::optional<uint64_t>& seed = state().seed;
    if (!seed) seed = Mix(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    return *seed;
}

uint64_t SeedFor(std::string_view stream) { return Mix(ProgramSeed() ^ Mix(HashName(stream))); }

}  // namespace qv
