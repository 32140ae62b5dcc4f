/*
 * Prints each message to standard error and then passes it to the registered sinks. Info, Warning
 * and Error just pick the level for Write, while AddSink, RemoveSink and SetQuiet change one
 * shared state behind its mutex.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace qv::Log {

namespace {
struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
    bool quiet = false;
};
// Built on first use, so static initialisers can log.
State& state() {
    static State s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
    State& s = state();
    // Sinks run from a copy after the lock is released, so a sink may add or remove sinks without
    // deadlocking on the mutex. One removed meanwhile can still get this message.
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        if (!(s.quiet && level == LogLevel::Info)) {
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
        }
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Info(std::string_view m) { Write(LogLevel::Info, m); }
void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Error(std::string_view m) { Write(LogLevel::Error, m); }

int AddSink(Sink sink) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void RemoveSink(int id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void SetQuiet(bool quiet) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

}  // namespace qv::Log
