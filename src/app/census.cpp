/*
 * Counts what the process holds at one moment and turns it into JSON. One walk over the engine's
 * objects sorts them by name prefix into live templates and pools, and the memory figures are read
 * from the system afterwards.
 */
#include "app/census.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "engine/core/engine.hpp"
#include "game/frame/single_object_pool.hpp"

namespace qv {

namespace {
constexpr std::string_view kTemplatePrefix = "Prefabs/";
constexpr std::string_view kPoolPrefix = "pool-";
}  // namespace

double ResidentMb() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    // The second field counts resident pages, not bytes: 25600 pages of 4096 bytes give 100 MB.
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

double PeakResidentMb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

Census Census::Take(const Engine& engine) {
    Census census;
    engine.ForEachObject([&census](const GameObject& o) {
        const std::string& name = o.name();
        if (name.starts_with(kTemplatePrefix) && o.activeInHierarchy()) ++census.liveByPath[name];
        if (!name.starts_with(kPoolPrefix)) return;
        // The prefix is cut from the key, so "pool-abc" is filed under "abc". An object with the
        // prefix but no pool component is passed over.
        if (const SingleObjectPool* pool = o.GetComponent<SingleObjectPool>())
            census.pooled[name.substr(kPoolPrefix.size())] = pool->storedCount();
    });
    census.objects = engine.ObjectCount();
    census.residentMb = ResidentMb();
    census.peakResidentMb = PeakResidentMb();
    return census;
}

nlohmann::json Census::ToJson() const {
    return {{"objects", objects}, {"residentMb", residentMb}, {"peakResidentMb", peakResidentMb},
            {"live", liveByPath}, {"pools", pooled}};
}

}  // namespace qv
