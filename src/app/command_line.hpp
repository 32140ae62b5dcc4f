#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/frame/game_state.hpp"
#include "game/frame/mode_table.hpp"
#include "platform/service/local_rewarded_video.hpp"

namespace qv {

// The mode scene a run starts in (--mode): the index of its row in the mode table, so a mode
// added there is started by its number without a name here.
enum class StartMode { Journey, Flow, Galaxy, Guard, Story };
// Its row in the mode table.
const ModeRow& RowOf(StartMode mode);
// Its build index.
int SceneOf(StartMode mode);
// Its name on the command line ("journey", ...).
std::string_view ModeName(StartMode mode);

// Everything the command line can ask of a run.
struct Options {
    bool help = false;
    bool headless = false;  // no window, no sound device, a fixed 1/30 s frame, as fast as it can
    std::optional<uint64_t> frames;  // stop after this many frames
    std::optional<double> seconds;   // stop once this much game time has passed
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> dumpState;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> audioOut;
    bool demoScene = false;
    std::optional<StartMode> mode;
    std::optional<GameState> until;     // run until the game enters this state
    std::optional<uint64_t> afterFrames;  // and then this many frames more
    std::optional<int> lang;            // 0 English, 1 simplified, 2 traditional Chinese
    bool autopilot = false;
    // Debug aids: the sky put at an hour, a cloud set and a weather once start-up has set its own.
    std::optional<float> skyHour;
    std::optional<int> clouds;
    std::optional<int> weather;
    std::optional<uint64_t> rounds;  // headless: play this many rounds, restarting after each game over
    LocalRewardedVideo::Mode ads = LocalRewardedVideo::Mode::Ok;  // the local advertising service's fault
    bool gameService = false;  // sign in to the local game service and report to its boards
};

// The options, or why the command line was refused.
struct ParsedCommandLine {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

// args: the arguments after the program name. Values follow their flag ("--frames 10") or are
// joined to it ("--frames=10").
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);
ParsedCommandLine ParseCommandLine(int argc, char** argv);

// The help text, one line per flag.
std::string Usage();

}  // namespace qv
