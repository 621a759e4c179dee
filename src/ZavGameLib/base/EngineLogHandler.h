#pragma once

// Writes levelled log lines to the engine console, each on the console level of its own: DEBUG as a debug line,
// INFO (and the level-less lines) as info, WARNING as a warning, ERROR and FATAL as errors.

#include <string_view>

#include "ZavProtoBase/BLogger.h"

void WriteEngineLog(LogLevel level, std::string_view message);

class EngineLogHandler : public BIZLogHandler {
 public:
  void Log(const BLogEvent& event) override;
};
