/*
 * Picks the console call by level in one free function, to which the handler's Log override
 * forwards, so both routes print alike; unlisted levels go to info.
 */
#include "ZavGameLib/base/EngineLogHandler.h"

#include "Engine/core/Log.h"

void WriteEngineLog(LogLevel level, std::string_view message) {
  switch (level) {
    case LogLevel::DEBUG:
      engine::Log::Debug(message);
      break;
    case LogLevel::WARNING:
      engine::Log::Warning(message);
      break;
    case LogLevel::ERROR:
    case LogLevel::FATAL:
      engine::Log::Error(message);
      break;
    default:
      engine::Log::Info(message);
      break;
  }
}

void EngineLogHandler::Log(const BLogEvent& event) { WriteEngineLog(event.Level, event.Message); }
