/*
 * Turns the command line into one run and returns its exit code. Flags are checked and an input
 * script loaded first, so a bad one prints its reason with the usage to stderr and returns 2
 * before any input or engine exists. Then a setup callback is chosen and passed, with the input
 * and the script, to the headless or the windowed runner, whose result is returned.
 */
#include "app/program.hpp"

#include <cstdio>

#include "app/command_line.hpp"
#include "app/game_setup.hpp"
#include "app/headless_run.hpp"
#include "app/windowed_run.hpp"
#include "content/demo_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"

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
    // A script that cannot be read is a bad flag: refused before anything starts.
    std::optional<InputScript> script;
    if (options.script) {
        try {
            script = InputScript::Load(*options.script);
        } catch (const InputScriptError& e) {
            std::fprintf(stderr, "quelvar: --script: %s\n\n%s", e.what(), Usage().c_str());
            return 2;
        }
    }

    // The run's input outlives its engine; the window (or a script) fills it.
    Input input;
    GameSetUp setUp;
    // The callback keeps a reference to input, so input must stay alive in this function until the
    // runner returns.
    if (options.demoScene) setUp = [&input](Engine& engine) { BuildDemoScene(engine, input); };
    else setUp = GameSetUpFor(options, input);
    if (options.headless) {
        if (options.screenshot) Log::Warning("--screenshot: a headless run draws no picture; run with a window");
        return RunHeadless(options, input, setUp, std::move(script));
    }
    return RunWindowed(options, input, setUp, std::move(script));
}

}  // namespace qv
