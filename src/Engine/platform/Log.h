#pragma once

// The engine's log hook.
//
// Engine services report what they recover from (a corrupt store that starts afresh, a refused request) through
// one sink. Until the engine's own log takes over, the sink is a plain function that a host or a test may replace;
// the default writes to standard error.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view message)>;

// Replaces the sink; an empty function restores the default. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

void Log(LogLevel level, std::string_view message);

inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

}  // namespace engine
