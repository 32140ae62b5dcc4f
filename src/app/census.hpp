#pragma once
#include <cstddef>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace qv {

class Engine;

// What a long run holds at one moment: the live objects by template path (pooled objects carry
// their path as their name), what every pool keeps stored, all objects, and the process memory.
struct Census {
    std::map<std::string, size_t, std::less<>> liveByPath;
    std::map<std::string, size_t, std::less<>> pooled;
    size_t objects = 0;
    double residentMb = 0;
    double peakResidentMb = 0;

    static Census Take(const Engine& engine);
    nlohmann::json ToJson() const;
};

// The process's resident memory now and at its highest, in megabytes (0 where unknown).
double ResidentMb();
double PeakResidentMb();

}  // namespace qv
