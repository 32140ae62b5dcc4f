#pragma once
#include <string>

namespace qv {

struct StrUtil {
    // n letters drawn from "BCDFGHJKLMNPQRSTVWXYZ".
    static std::string RndStr(int n);
    // A new galaxy's name: 5 to 8 letters.
    static std::string GetRndGalaxyName();
};

}  // namespace qv
