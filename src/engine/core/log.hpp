#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qv {

enum class LogLevel { Info, Warning, Error };

// The engine's log: every message goes to standard error and to each added sink.
namespace Log {
using Sink = std::function<void(LogLevel, std::string_view)>;
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// Returns an id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);
// Quiet mode keeps standard error for warnings and errors only (headless runs, tests).
void SetQuiet(bool quiet);
}  // namespace Log

}  // namespace qv
