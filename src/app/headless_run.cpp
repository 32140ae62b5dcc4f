#include "app/headless_run.hpp"

#include "app/run_loop.hpp"
#include "app/run_session.hpp"
#include "engine/core/log.hpp"

namespace qv {

int RunHeadless(const Options& options, const GameSetUp& setUp) {
    Log::SetQuiet(true);
    RunSession session(options);
    if (setUp) setUp(session.engine());
    FixedFrameSource source;
    RunLoop loop(session.engine(), source);
    session.Run(loop);
    return session.WriteDump() ? 0 : 1;
}

}  // namespace qv
