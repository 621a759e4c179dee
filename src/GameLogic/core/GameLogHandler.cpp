/*
 * Writes each log event to the engine log; in WebGL mode a fatal one is first sent to the log
 * report as well.
 */
#include "GameLogic/core/GameLogHandler.h"

#include "GameLogic/platform/ZPlatform.h"
#include "GameLogic/platform/ZWebGLLogReport.h"
#include "ZavGameLib/base/EngineLogHandler.h"

namespace LumoGame {

void GameLogHandler::Log(const ZLogEvent& event) {
  if (event.Level == ZLogLevel::FATAL && ZPlatform::IsWebGLMode()) {
    ZWebGLLogReport::ReportFatalLog("", event.Message);
  }
  WriteEngineLog(event.Level, event.Message);
}

}  // namespace LumoGame
