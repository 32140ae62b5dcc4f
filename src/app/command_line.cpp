/*
 * Turns command-line arguments into options and prints the help, both from one table of flags. The
 * parser looks each argument up in the table, settles where its value comes from and hands it to
 * the flag's apply function, which writes the option or says what was expected. The first error
 * ends the parse. Rules between flags are checked only after the loop, so the order of the
 * arguments is free. Modes come from the mode table, where a row's index is its StartMode value.
 */
#include "app/command_line.hpp"

#include <array>
#include <charconv>
#include <string>
#include <cmath>
#include <vector>


namespace qv {

namespace {

// A flag's effect on the options: "" when the value was good, else what is wrong with it.
using Apply = std::string (*)(Options&, std::string_view value);

// One row of the table. The value name also appears in the error for a missing value, as in
// "--frames needs N".
struct Flag {
    std::string_view name;
    std::string_view value;  // the value's name in the help, empty for a switch
    std::string_view help;
    Apply apply;
};

// The whole text has to be used up, so "12x" is refused, and so are "-1", "+1", an empty text and
// a number too large for 64 bits. The output is written only on success.
std::string ParseCount(std::string_view text, std::optional<uint64_t>& out) {
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return "a whole number 0 or more";
    out = n;
    return {};
}

// A whole number in [low, high].
std::string ParseCode(std::string_view text, int low, int high, std::optional<int>& out) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The range is tested after the parse and includes both ends: for 0 to 12, "12" passes and
    // "13" is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < low || n > high) {
        return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    }
    out = n;
    return {};
}

// Only an empty name is refused, as from "--script="; whether the file exists is not looked at
// here.
std::string ParsePath(std::string_view text, std::optional<std::filesystem::path>& out) {
    if (text.empty()) return "a file or folder name";
    out = std::filesystem::path(text);
    return {};
}

// "one of journey, flow, ..." from the mode table.
std::string ModeNames() {
    std::string names = "one of ";
    for (const ModeRow& row : ModeRows()) {
        // Comparing addresses finds the first row, which gets no comma before it. This needs
        // ModeRows to give the same storage on every call.
        if (&row != ModeRows().data()) names += ", ";
        names += row.name;
    }
    return names;
}

// The order here is the order in the help. A new row is at once both parsed and listed; its name
// must be unique, as the lookup stops at the first match.
const Flag kFlags[] = {
    {"--help", "", "print this help and exit", [](Options& o, std::string_view) {
         o.help = true;
         return std::string();
     }},
    {"--headless", "", "no window and no sound device; fixed 1/30 s frames, as fast as it can",
     [](Options& o, std::string_view) {
         o.headless = true;
         return std::string();
     }},
    {"--frames", "N", "stop after N frames",
     [](Options& o, std::string_view v) { return ParseCount(v, o.frames); }},
    {"--seconds", "S", "stop after S seconds of the run (headless: 30 frames a second; with --mode, from the mode's start)",
     [](Options& o, std::string_view v) {
         double s = 0;
         const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
         // The parser for floating-point numbers also accepts "inf" and "nan", so a finite value
         // has to be asked for separately.
         if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(s) || s < 0) {
             return std::string("a number of seconds 0 or more");
         }
         o.seconds = s;
         return std::string();
     }},
    {"--seed", "N", "seed every random source with N, so the run repeats exactly",
     [](Options& o, std::string_view v) { return ParseCount(v, o.seed); }},
    {"--data-dir", "DIR", "keep the store (quelvar.db) in DIR instead of the user's data folder",
     [](Options& o, std::string_view v) { return ParsePath(v, o.dataDir); }},
    {"--dump-state", "FILE", "write the state at the end of the run to FILE as JSON",
     [](Options& o, std::string_view v) { return ParsePath(v, o.dumpState); }},
    {"--screenshot", "FILE", "save the last frame to FILE as PNG",
     [](Options& o, std::string_view v) { return ParsePath(v, o.screenshot); }},
    {"--script", "FILE", "feed the timed input of the JSON script FILE",
     [](Options& o, std::string_view v) { return ParsePath(v, o.script); }},
    {"--ads", "MODE", "the local rewarded videos: ok (watched to the end), never-ready, render-fail, skip, fill-fail, "
                          "show-fail, video-error (the service's faults) or no-ads (no video offers)",
     [](Options& o, std::string_view v) {
         const auto mode = LocalRewardedVideo::ModeNamed(v);
         if (!mode) return "one of " + LocalRewardedVideo::ModeNames();
         o.ads = *mode;
         return std::string();
     }},
    {"--game-service", "", "sign in to the local game service: the leaderboards get the best runs",
     [](Options& o, std::string_view) {
         o.gameService = true;
         return std::string();
     }},
    {"--audio-out", "FILE.wav", "mix the sound into FILE.wav instead of a sound device",
     [](Options& o, std::string_view v) { return ParsePath(v, o.audioOut); }},
    {"--demo-scene", "", "show the demonstration scene instead of the game",
     [](Options& o, std::string_view) {
         o.demoScene = true;
         return std::string();
     }},
    {"--mode", "journey|flow|galaxy|guard|story", "start that mode as the menu's play button would",
     [](Options& o, std::string_view v) {
         const ModeRow* row = ModeByName(v);
         if (!row) return ModeNames();
         // The distance from the first row is the mode's number: the second row gives 1. The
         // enumerators must therefore keep the order of the table.
         o.mode = StartMode(row - ModeRows().data());
         return std::string();
     }},
    {"--until", "STATE", "run until the game enters STATE (Playing, GameOver, Zen, Galaxy, ...)",
     [](Options& o, std::string_view v) {
         o.until = ParseGameState(v);
         return o.until ? std::string() : std::string("a game state such as Playing or GameOver");
     }},
    {"--after-frames", "N", "with --until: run N frames more once the state is entered",
     [](Options& o, std::string_view v) { return ParseCount(v, o.afterFrames); }},
    {"--lang", "0|1|2", "language: 0 English, 1 simplified Chinese, 2 traditional Chinese",
     [](Options& o, std::string_view v) {
         // Comparing the whole text first makes the digit subtraction below sure to give 0 to 2,
         // and refuses "01".
         if (v != "0" && v != "1" && v != "2") return std::string("0, 1 or 2");
         o.lang = v[0] - '0';
         return std::string();
     }},
    {"--autopilot", "", "let the built-in pilot play (Journey, unless --mode names another mode)",
     [](Options& o, std::string_view) {
         o.autopilot = true;
         return std::string();
     }},
    {"--sky-hour", "H", "debug: put the sky clock at hour H (0 to 24) once the game has started",
     [](Options& o, std::string_view v) {
         float h = 0;
         const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), h);
         // Written as a negated range so that "nan" is refused too: every comparison with it is
         // false.
         if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !(h >= 0 && h <= 24)) {
             return std::string("an hour from 0 to 24");
         }
         o.skyHour = h;
         return std::string();
     }},
    {"--clouds", "0-12", "debug: show cloud set CODE (1 thin near, 2 thick near, 3 thick far, 4 thin far, 5 thunder, "
                         "6 thunder with lightning, 0 or 9 overcast, 7 stars, 8 stars and meteors, 10 thinner, "
                         "11 and 12 moving)",
     [](Options& o, std::string_view v) { return ParseCode(v, 0, 12, o.clouds); }},
    {"--weather", "0|1|2", "debug: weather CODE: 0 clear, 1 rain, 2 snow",
     [](Options& o, std::string_view v) { return ParseCode(v, 0, 2, o.weather); }},
    {"--rounds", "N", "headless, in a mode: after a game over restart as a player would, until N rounds are over",
     [](Options& o, std::string_view v) {
         // The count is read only when the parse succeeded, since a failed one may leave the
         // option empty. A zero is already stored by then, but the returned error stops the run of
         // the parser.
         if (std::string wrong = ParseCount(v, o.rounds); !wrong.empty() || *o.rounds == 0) return std::string("a whole number 1 or more");
         return std::string();
     }},
};

// Names must match exactly, with case and dashes; abbreviations are not found.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : kFlags) {
        if (flag.name == name) return &flag;
    }
    return nullptr;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace

// The mode is used directly as an index with no range check, so it must stand for an existing row.
const ModeRow& RowOf(StartMode mode) { return ModeRows()[size_t(mode)]; }

std::string_view ModeName(StartMode mode) { return RowOf(mode).name; }

int SceneOf(StartMode mode) { return RowOf(mode).scene; }

// A repeated flag overwrites its earlier value: "--frames 5 --frames 9" leaves 9. After a refusal
// the options still hold what the earlier flags set, so check the error before using them.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine result;
    auto refuse = [&result](std::string error) {
        result.error = std::move(error);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> joined;
        // Only the first "=" splits, so "--script=a=b" has the value "a=b".
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            joined = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Flag* flag = FindFlag(arg);
        if (!flag) {
            return refuse(arg.starts_with("-") ? "unknown flag " + Quoted(arg) : "unexpected argument " + Quoted(arg));
        }
        std::string_view value;
        if (flag->value.empty()) {
            // Even an empty joined value counts, so "--headless=" is refused like "--headless=1".
            if (joined) return refuse(std::string(flag->name) + " takes no value");
        } else if (joined) {
            value = *joined;
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // The next argument is consumed here, so the loop does not read it as a flag. One
            // starting with "--" is never taken this way; such a value has to be joined with "=".
            // A single dash is taken, so "--frames -5" fails in the number's own check.
            value = args[++i];
        } else {
            return refuse(std::string(flag->name) + " needs " + std::string(flag->value));
        }
        if (std::string wrong = flag->apply(result.options, value); !wrong.empty()) {
            return refuse(std::string(flag->name) + " " + Quoted(value) + ": expected " + wrong);
        }
    }
    if (result.options.afterFrames && !result.options.until) return refuse("--after-frames needs --until");
    // The pilot is there to play: without a mode it would only circle behind the main menu.
    if (result.options.autopilot && !result.options.mode && !result.options.demoScene)
        result.options.mode = StartMode::Journey;
    // These two checks come after the pilot's default mode: "--headless --autopilot --rounds 3"
    // passes because Journey has just been filled in.
    if (result.options.rounds && !result.options.headless) return refuse("--rounds needs --headless");
    if (result.options.rounds && !result.options.mode) return refuse("--rounds needs --mode or --autopilot");
    return result;
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    // Skips the program name, and copes with an argc of 0, where there is none to skip.
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ParseCommandLine(args);
}

std::string Usage() {
    std::string text = "usage: quelvar [options]\n\nopens the game in a window unless --headless is given\n\n";
    for (const Flag& flag : kFlags) {
        std::string left(2, ' ');
        left += flag.name;
        if (!flag.value.empty()) {
            left += ' ';
            left += flag.value;
        }
        // The help starts at column 24. "  --frames N" has 12 characters and is padded; a left
        // part of 24 or more, such as that of --mode, puts its help on the next line at the same
        // column.
        if (left.size() < 24) left.resize(24, ' ');
        else left += "\n" + std::string(24, ' ');
        text += left + std::string(flag.help) + "\n";
    }
    return text;
}

}  // namespace qv
