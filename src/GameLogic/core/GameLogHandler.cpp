#include "GameLogic/core/GameLogHandler.h"

#include "Engine/core/Log.h"
#include "GameLogic/platform/ZPlatform.h"
#include "GameLogic/platform/ZWebGLLogReport.h"

namespace LumoGame {

void GameLogHandler::Log(const ZLogEvent& event) {
  const std::string& text = event.Message;
  switch (event.Level) {
    case ZLogLevel::DEBUG:
      engine::Log::Info(text);
      break;
    case ZLogLevel::INFO:
    case ZLogLevel::ERROR:
      engine::Log::Error(text);
      break;
    case ZLogLevel::WARNING:
      engine::Log::Warning(text);
      engine::Log::Error(text);
      break;
    case ZLogLevel::FATAL:
      if (ZPlatform::IsWebGLMode()) {
        ZWebGLLogReport::ReportFatalLog("", event.Message);
      }
      engine::Log::Error(text);
      break;
    default:
      engine::Log::Info(text);
      break;
  }
}

}  // namespace LumoGame
