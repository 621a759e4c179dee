#include "Engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace engine::platform {
namespace {

const char* LevelName(ReportLevel level) {
  switch (level) {
    case ReportLevel::Info:
      return "INFO";
    case ReportLevel::Warning:
      return "WARNING";
    case ReportLevel::Error:
      return "ERROR";
  }
  return "?";
}

void DefaultSink(ReportLevel level, std::string_view message) {
  std::fprintf(stderr, "%s|%.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

ReportSink& Sink() {
  static ReportSink sink = DefaultSink;
  return sink;
}

}  // namespace

ReportSink SetReportSink(ReportSink sink) {
  ReportSink previous = std::move(Sink());
  Sink() = sink ? std::move(sink) : ReportSink(DefaultSink);
  return previous;
}

void Report(ReportLevel level, std::string_view message) {
  // TODO(engine-log): write through the engine's log instead, so that its subscribers see these lines too.
  Sink()(level, message);
}

}  // namespace engine::platform
