#include "app/program.hpp"

#include <cstdio>

#include "app/command_line.hpp"
#include "app/headless_run.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random_seed.hpp"

namespace qv {

int RunProgram(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "quelvar: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    // Before anything draws a random number.
    if (options.seed) SetProgramSeed(*options.seed);

    if (options.headless) return RunHeadless(options, {});
    Log::Error("the windowed run is not part of this build yet; run with --headless");
    return 1;
}

}  // namespace qv
