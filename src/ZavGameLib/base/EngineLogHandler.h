#pragma once

// Writes base-library log lines to the engine console. The channel follows the level as the boot code has always
// had it: INFO and ERROR lines go to the error channel, WARNING and FATAL lines to the warning channel, the rest
// to the plain log.

#include "ZavProtoBase/BLogger.h"

class EngineLogHandler : public BIZLogHandler {
 public:
  void Log(const BLogEvent& event) override;
};
