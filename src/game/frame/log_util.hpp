#pragma once
#include <string_view>

#include "engine/core/log.hpp"

namespace qv {

struct LogUtil {
    // The game's own reports go out at error level, so they show in quiet runs too.
    static void Log(std::string_view msg) { qv::Log::Error(msg); }
};

}  // namespace qv
