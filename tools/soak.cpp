// `make soak`: an hour of game time of Journey flown by the pilot, headless. Every simulated
// minute it prints one JSON line: the live objects by template path, what every pool keeps, all
// objects and the resident memory. At the end it fails (exit 1) if any of these keeps growing:
// see GrowthCheck (the last third's median above the middle third's by more than a margin and
// the middle third's own spread).
//   quelvar_soak [--minutes N] [--seed N]
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/census.hpp"
#include "app/growth_check.hpp"
#include "app/piloted_journey.hpp"
#include "engine/core/engine.hpp"

namespace {

namespace fs = std::filesystem;

// Counts may wander by a few objects from minute to minute; memory by the allocator's moods.
constexpr double kCountMargin = 3, kCountShare = 0.10;
constexpr double kMemoryMarginMb = 8, kMemoryShare = 0.05;

struct Settings {
    int minutes = 60;
    uint64_t seed = 7;
};

bool Parse(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--minutes") && hasValue) settings.minutes = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && hasValue) settings.seed = std::strtoull(argv[++i], nullptr, 10);
        else return false;
    }
    return settings.minutes >= 3;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!Parse(argc, argv, settings)) {
        std::fprintf(stderr, "usage: quelvar_soak [--minutes N (3 or more, default 60)] [--seed N]\n");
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
        qv::PilotedJourney run({settings.seed, dataDir, std::nullopt});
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
