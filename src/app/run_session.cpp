#include "app/run_session.hpp"

#include <atomic>
#include <csignal>

#include "app/run_loop.hpp"
#include "app/state_dump.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/store/memory_store.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/progress/round_commit.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/store_manager.hpp"
#include "platform/paths.hpp"
#include "platform/store_lock.hpp"

namespace qv {

namespace {

std::atomic<RunLoop*> interruptible{nullptr};

void OnInterrupt(int) {
    if (RunLoop* loop = interruptible.load()) loop->RequestStop();
}

// Ctrl-C or a kill ends the run after the frame under way, so the store is saved and the dump
// written as at a normal end.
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

// The store in the data folder, claimed for this run; one in memory when none can be kept there
// (already reported).
std::unique_ptr<KeyValueStore> OpenStore(const Options& options, std::unique_ptr<StoreLock>& lock) {
    const std::filesystem::path dir = options.dataDir.value_or(DefaultDataDir());
    if (!EnsureDataDir(dir)) return std::make_unique<MemoryStore>();
    const std::filesystem::path file = StoreFile(dir);
    StoreLock::Outcome outcome;
    std::string reason;
    lock = StoreLock::Take(file, outcome, reason);
    // Two copies writing one store would each lose the other's progress.
    if (outcome == StoreLock::Outcome::InUse) {
        Log::Warning("another copy of quelvar is using " + file.string() +
                     "; this one plays on a throw-away copy of its progress and saves nothing");
        if (auto copy = SqliteStore::OpenCopy(file)) return copy;
        return std::make_unique<MemoryStore>();
    }
    // Unavailable: a folder that cannot be written, which opening the store finds and reports.
    if (auto store = SqliteStore::Open(file)) return store;
    return std::make_unique<MemoryStore>();
}

}  // namespace

RunSession::RunSession(const Options& options) : options_(options), store_(OpenStore(options, lock_)) {
    // Before anything draws a random number: whoever starts the run, a seed repeats it exactly.
    if (options.seed) SetProgramSeed(*options.seed);
    StoreManager::instance().UseStore(store_.get());
    engine_ = std::make_unique<Engine>();
}

RunSession::~RunSession() {
    // However the run ends (its limits, the window closed, SIGINT or SIGTERM), the round in flight
    // reaches the records while its scene still stands.
    if (engine_) RoundCommit::Commit();
    // The managers may still save while they are torn down, so the engine goes first.
    engine_.reset();
    // The owners save after every change; this catches whatever a teardown left pending.
    store_->Save();
    StoreManager::instance().UseStore(nullptr);
}

void RunSession::Run(RunLoop& loop) {
    if (options_.frames) loop.SetFrameLimit(*options_.frames);
    if (options_.seconds) {
        // With --mode the seconds are those flown in the mode, from its scene's arrival.
        std::function<std::optional<double>()> origin;
        if (options_.mode) {
            origin = [this, scene = SceneOf(*options_.mode), start = std::optional<double>()]() mutable {
                if (!start && engine_->activeSceneIndex() == scene) start = engine_->time().unscaledTime;
                return start;
            };
        }
        loop.SetTimeLimit(*options_.seconds, std::move(origin));
    }
    // A state can be entered and left within one frame, so the change itself is listened for.
    bool reached = false;
    Subscription untilWatch;
    if (options_.until) {
        const GameState until = *options_.until;
        untilWatch = GameManager::AddGameStateChanged([&reached, until](GameState s) { reached |= s == until; });
        loop.AddStopCheck(
            [&reached, until] {
                const GameManager* game = GameManager::instance();
                return reached || (game && game->gameState() == until);
            },
            options_.afterFrames.value_or(0));
    }
    InterruptStopsRun interrupts(loop);
    loop.Run();
}

bool RunSession::FinishSound() {
    std::string error;
    if (AudioSystem::Of(*engine_).device().Finish(error)) return true;
    Log::Error("--audio-out: " + error);
    return false;
}

bool RunSession::WriteDump() const {
    return !options_.dumpState || StateDump::Write(*options_.dumpState, StateDump::Build(*engine_, store_.get()));
}

}  // namespace qv
