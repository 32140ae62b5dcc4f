#pragma once
#include <functional>
#include <memory>

#include "app/command_line.hpp"

namespace qv {

class Engine;
class KeyValueStore;
class RunLoop;
class StoreLock;

// What the program puts into a new engine before the first frame: scenes, systems, content.
using GameSetUp = std::function<void(Engine&)>;

// What every run shares, windowed or headless: the store opened in the data folder (claimed for
// the run, or a throw-away copy when another running copy holds it) and handed to the game, the
// engine, the end conditions of the command line, and the end of the run (the state dump, the
// engine torn down, the store saved).
class RunSession {
public:
    explicit RunSession(const Options& options);
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;
    ~RunSession();

    Engine& engine() { return *engine_; }
    KeyValueStore& store() { return *store_; }

    // Runs the loop until --frames, --seconds or --until (with --after-frames) is met, the
    // source ends it, or Ctrl-C or a kill comes, which ends it after the frame under way.
    void Run(RunLoop& loop);

    // Writes --dump-state when it was asked for; false when it could not be written.
    bool WriteDump() const;
    // Closes the sound output (a --audio-out file); false, with the reason logged, when what
    // was played could not all be written.
    bool FinishSound();

private:
    Options options_;
    std::unique_ptr<StoreLock> lock_;  // held until the store has made its last save
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace qv
