#include "app/headless_run.hpp"

#include <atomic>
#include <csignal>
#include <memory>

#include "app/run_loop.hpp"
#include "app/state_dump.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/memory_store.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/store_manager.hpp"
#include "platform/paths.hpp"

namespace qv {

namespace {

std::atomic<RunLoop*> interruptible{nullptr};

void OnInterrupt(int) {
    if (RunLoop* loop = interruptible.load()) loop->RequestStop();
}

// Ctrl-C or a kill ends the run after the frame under way, so the store is saved and the dump
// written as on a normal end.
class InterruptStopsRun {
public:
    explicit InterruptStopsRun(RunLoop& loop) {
        interruptible = &loop;
        previousInt_ = std::signal(SIGINT, OnInterrupt);
        previousTerm_ = std::signal(SIGTERM, OnInterrupt);
    }
    ~InterruptStopsRun() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
        interruptible = nullptr;
    }
    InterruptStopsRun(const InterruptStopsRun&) = delete;
    InterruptStopsRun& operator=(const InterruptStopsRun&) = delete;

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

// The store in the data folder; one in memory when none can be kept there (already reported).
std::unique_ptr<KeyValueStore> OpenStore(const Options& options) {
    const std::filesystem::path dir = options.dataDir.value_or(DefaultDataDir());
    if (EnsureDataDir(dir)) {
        if (auto store = SqliteStore::Open(StoreFile(dir))) return store;
    }
    return std::make_unique<MemoryStore>();
}

}  // namespace

int RunHeadless(const Options& options, const GameSetUp& setUp) {
    Log::SetQuiet(true);
    const std::unique_ptr<KeyValueStore> store = OpenStore(options);
    StoreManager::instance().UseStore(store.get());
    int status = 0;
    {
        Engine engine;
        if (setUp) setUp(engine);

        FixedFrameSource source;
        RunLoop loop(engine, source);
        if (options.frames) loop.SetFrameLimit(*options.frames);
        if (options.seconds) loop.SetGameTimeLimit(*options.seconds);
        if (options.until) {
            const GameState until = *options.until;
            loop.AddStopCheck(
                [until] {
                    const GameManager* game = GameManager::instance();
                    return game && game->gameState() == until;
                },
                options.afterFrames.value_or(0));
        }
        {
            InterruptStopsRun interrupts(loop);
            loop.Run();
        }
        if (options.dumpState && !StateDump::Write(*options.dumpState, StateDump::Build(engine, store.get()))) {
            status = 1;
        }
    }
    // The owners save after every change; this catches whatever a teardown left pending.
    store->Save();
    StoreManager::instance().UseStore(nullptr);
    return status;
}

}  // namespace qv
