/*
 * Passes each log event on to the engine log; in WebGL mode a fatal message goes to the web report
 * first.
 */
#include "GameLogic/framework/core/GameLogHandler.h"

#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZWebGLLogReport.h"
#include "ZavGameLib/base/EngineLogHandler.h"

namespace LumoGame {

void GameLogHandler::Log(const ZLogEvent& event) {
  if (event.Level == ZLogLevel::FATAL && ZPlatform::IsWebGLMode()) {
    ZWebGLLogReport::ReportFatalLog("", event.Message);
  }
  WriteEngineLog(event.Level, event.Message);
}

}  // namespace LumoGame
