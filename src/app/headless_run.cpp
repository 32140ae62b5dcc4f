#include "app/headless_run.hpp"

#include <cstdio>

#include "app/run_loop.hpp"
#include "app/run_report.hpp"
#include "app/run_session.hpp"
#include "app/state_dump.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "platform/audio/audio_output.hpp"

namespace qv {

int RunHeadless(const Options& options, const GameSetUp& setUp) {
    Log::SetQuiet(true);
    RunSession session(options);
    if (setUp) setUp(session.engine());
    // No sound card here; --audio-out still records what the mixer plays.
    if (options.audioOut) AudioSystem::Of(session.engine()).SetDevice(OpenAudioOutput({options.audioOut->string(), true, ""}));
    FixedFrameSource source;
    RunLoop loop(session.engine(), source);
    RunReport report(options);
    loop.AddSink(report);
    session.Run(loop);
    StateDump::AddSection("perf", [&report] { return report.Perf(); });
    const bool dumped = session.WriteDump();
    StateDump::RemoveSection("perf");
    std::printf("%s\n", report.SummaryLine(session.engine()).c_str());
    return dumped ? 0 : 1;
}

}  // namespace qv
