#include "app/headless_run.hpp"

#include <cstdio>
#include <stdexcept>

#include "app/round_restarts.hpp"
#include "app/run_loop.hpp"
#include "app/run_report.hpp"
#include "app/run_session.hpp"
#include "app/scripted_frames.hpp"
#include "app/state_dump.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_scene.hpp"
#include "platform/audio/audio_output.hpp"

namespace qv {

// The screen a headless run pretends to have, for the interface layout and the touch rays.
constexpr glm::ivec2 kHeadlessScreen{1280, 720};
constexpr int kHeadlessGatherEvery = 30;  // headless frames run at 30 a game second

int RunHeadless(const Options& options, Input& input, const GameSetUp& setUp, std::optional<InputScript> script) {
    Log::SetQuiet(true);
    RunSession session(options);
    // No sound card here, so nothing is composed; --audio-out still records what the mixer plays,
    // each clip composed when first played (the frame clock is fixed, so the frames' wait is not
    // heard, and composing all ahead costs a short recording more than it saves).
    if (options.audioOut) {
        try {
            AudioSystem::Of(session.engine()).SetDevice(OpenAudioOutput({options.audioOut->string(), true, ""}));
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "quelvar: --audio-out: %s\n", e.what());
            return 1;
        }
    }
    if (setUp) setUp(session.engine());
    input.SetScreenSize(kHeadlessScreen);
    if (RenderScene* scene = RenderScene::Of(session.engine())) {
        scene->SetScreenSize(kHeadlessScreen.x, kHeadlessScreen.y);
        // Nothing is drawn: the frame is gathered once a game second, for the drawing figures.
        scene->SetGatherEvery(kHeadlessGatherEvery);
    }
    HeadlessFrameSource frames(session.engine(), input);
    std::optional<ScriptedFrameSource> scripted;
    if (script) scripted.emplace(frames, session.engine(), input, std::move(*script));
    RunLoop loop(session.engine(), scripted ? static_cast<FrameSource&>(*scripted) : frames);
    // Without --rounds the one round is counted and a game over stays on its panel.
    std::optional<RoundRestarts> rounds;
    if (options.mode) rounds.emplace(RowOf(*options.mode), int(options.rounds.value_or(1)));
    if (rounds) loop.AddSink(*rounds);
    if (rounds && options.rounds) loop.AddStopCheck([&rounds] { return rounds->finished(); });
    RunReport report(options, rounds ? &*rounds : nullptr);
    loop.AddSink(report);
    session.Run(loop);
    StateDump::AddSection("perf", [&report] { return report.Perf(); });
    const bool sounded = session.FinishSound();
    const bool dumped = session.WriteDump();
    StateDump::RemoveSection("perf");
    std::printf("%s\n", report.SummaryLine(session.engine()).c_str());
    return sounded && dumped ? 0 : 1;
}

}  // namespace qv
