#include "ZavGameLib/base/EngineLogHandler.h"

#include "Engine/core/Log.h"

void EngineLogHandler::Log(const BLogEvent& event) {
  switch (event.Level) {
    case BLogLevel::INFO:
    case BLogLevel::ERROR:
      engine::Log::Error(event.Message);
      break;
    case BLogLevel::WARNING:
    case BLogLevel::FATAL:
      engine::Log::Warning(event.Message);
      break;
    default:
      engine::Log::Info(event.Message);
      break;
  }
}
