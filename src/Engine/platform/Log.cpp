#include "Engine/platform/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "DEBUG";
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARNING";
    case LogLevel::Error:
      return "ERROR";
  }
  return "?";
}

void DefaultSink(LogLevel level, std::string_view message) {
  std::fprintf(stderr, "%s|%.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

LogSink& Sink() {
  static LogSink sink = DefaultSink;
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  // TODO(engine-log): the engine log installs itself here, so these lines reach its subscribers.
  LogSink previous = std::move(Sink());
  Sink() = sink ? std::move(sink) : LogSink(DefaultSink);
  return previous;
}

void Log(LogLevel level, std::string_view message) { Sink()(level, message); }

}  // namespace engine
