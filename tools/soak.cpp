// `make soak`: an hour of game time of Journey (or Flow) flown by the pilot, headless. Every simulated
// minute it prints one JSON line: the live objects by template path, what every pool keeps, all
// objects and the resident memory. At the end it fails (exit 1) if any of these keeps growing:
// see GrowthCheck (the last third's median above the middle third's by more than a margin and
// the middle third's own spread).
// With --warm-set the pools are not warmed before play, so that they grow to what play needs,
// and at the end it prints each pool's high water of instances (stored and handed out) and that
// plus a margin, as the lines of the pools' warm set in src/content.
// --level N holds the difficulty at Guard mode's level N (the busiest sky, for the warm set).
// --mode flow flies Flow instead of Journey.
//   quelvar_soak [--minutes N] [--seed N] [--level N] [--warm-set] [--mode journey|flow]
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/census.hpp"
#include "app/growth_check.hpp"
#include "app/piloted_journey.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/object_pool.hpp"

namespace {

namespace fs = std::filesystem;

// Counts may wander by a few objects from minute to minute; memory by the allocator's moods.
constexpr double kCountMargin = 3, kCountShare = 0.10;
constexpr double kMemoryMarginMb = 8, kMemoryShare = 0.05;

// The warm set's room above the highest count one run has seen: another seed's busiest moment.
constexpr double kWarmSetMargin = 1.25;

struct Settings {
    int minutes = 60;
    uint64_t seed = 7;
    std::optional<int> level;
    bool warmSet = false;
    qv::StartMode mode = qv::StartMode::Journey;
};

// The modes the pilot flies for an hour.
bool ParseMode(const char* name, qv::StartMode& mode) {
    for (qv::StartMode m : {qv::StartMode::Journey, qv::StartMode::Flow}) {
        if (qv::ModeName(m) == name) {
            mode = m;
            return true;
        }
    }
    return false;
}

bool Parse(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--minutes") && hasValue) settings.minutes = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && hasValue) settings.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--level") && hasValue) settings.level = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--warm-set")) settings.warmSet = true;
        else if (!std::strcmp(argv[i], "--mode") && hasValue) {
            if (!ParseMode(argv[++i], settings.mode)) return false;
        }
        else return false;
    }
    return settings.minutes >= 3;
}

void PrintWarmSet() {
    std::printf("soak: warm set (high water of instances, +%.0f%%):\n", (kWarmSetMargin - 1) * 100);
    for (const auto& [path, peak] : qv::ObjectPool::Instance().PeakInstanceCounts()) {
        const auto count = size_t(std::ceil(double(peak) * kWarmSetMargin));
        std::printf("    {\"%s\", %zu},  // %zu\n", path.c_str(), count, peak);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!Parse(argc, argv, settings)) {
        std::fprintf(stderr, "usage: quelvar_soak [--minutes N (3 or more, default 60)] [--seed N] [--level N] [--warm-set] [--mode journey|flow]\n");
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "qv_soak_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("quelvar_soak: a data folder");
        return 2;
    }
    const fs::path dataDir = pattern;

    qv::GrowthCheck counts(kCountMargin, kCountShare);
    qv::GrowthCheck memory(kMemoryMarginMb, kMemoryShare);
    int exitCode = 0;
    {
        qv::PilotedJourney run({settings.seed, dataDir, settings.level, !settings.warmSet, settings.mode});
        for (int minute = 1; minute <= settings.minutes; ++minute) {
            run.Play(60.0 * minute);
            const qv::Census census = qv::Census::Take(run.engine());
            std::map<std::string, double, std::less<>> figures{{"objects", double(census.objects)}};
            for (const auto& [path, n] : census.liveByPath) figures["live " + path] = double(n);
            for (const auto& [path, n] : census.pooled) figures["pool " + path] = double(n);
            counts.Sample(figures);
            memory.Sample({{"residentMb", census.residentMb}});
            nlohmann::json line = census.ToJson();
            line["minute"] = minute;
            line["rounds"] = run.restarts() + 1;
            line["p99_ms"] = run.costs().PercentileMs(0.99);
            std::printf("%s\n", line.dump().c_str());
            std::fflush(stdout);
        }
        if (settings.warmSet) PrintWarmSet();
        auto growing = counts.Growing();
        for (const auto& g : memory.Growing()) growing.push_back(g);
        for (const auto& g : growing) {
            std::printf("soak: keeps growing: %s (median %.1f in the middle third, %.1f in the last)\n", g.name.c_str(),
                        g.middleMedian, g.lastMedian);
        }
        std::printf("soak: %d minutes, %d rounds, distance %.0f, p99_ms=%.3f max_ms=%.3f, peak resident %.1f MB: %s\n",
                    settings.minutes, run.restarts() + 1, run.distanceFlown(), run.costs().PercentileMs(0.99),
                    run.costs().MaxMs(), qv::PeakResidentMb(), growing.empty() ? "nothing grows" : "FAILED");
        exitCode = growing.empty() ? 0 : 1;
    }
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
    return exitCode;
}
