#include "game/frame/str_util.hpp"

#include <string_view>

#include "engine/core/random_seed.hpp"
#include "game/frame/pcg32.hpp"

namespace qv {

namespace {
constexpr std::string_view kLetters = "BCDFGHJKLMNPQRSTVWXYZ";

// One generator for every name: names drawn in the same instant must still differ.
Pcg32& Names() {
    static Pcg32 generator(SeedFor("StrUtil"));
    return generator;
}
}  // namespace

std::string StrUtil::RndStr(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += kLetters[Names().Below(uint32_t(kLetters.size()))];
    return out;
}

std::string StrUtil::GetRndGalaxyName() { return RndStr(5 + int(Names().Below(4))); }

}  // namespace qv
