#pragma once

#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

// Writes the game logger's lines to the engine console, at a console level that depends on the line's level.
class GameLogHandler : public IZLogHandler {
 public:
  void Log(const ZLogEvent& event) override;
};

}  // namespace LumoGame
