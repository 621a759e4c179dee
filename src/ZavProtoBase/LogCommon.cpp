/*
 * Turns log levels into names and switches, and the clock into the text that starts log lines.
 * Both stamp functions share one pattern, so their layouts agree.
 */
#include "ZavProtoBase/LogCommon.h"

#include <ctime>

#include "ZavProtoBase/LogTime.h"

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::NONE:
      return "NONE";
    case LogLevel::DEBUG:
      return "DEBUG";
    case LogLevel::INFO:
      return "INFO";
    case LogLevel::WARNING:
      return "WARNING";
    case LogLevel::ERROR:
      return "ERROR";
    case LogLevel::FATAL:
      return "FATAL";
    case LogLevel::ALL:
      return "ALL";
  }
  return "NONE";
}

// A mask of 6 holds bits 2 and 4, which turns on info and warning only.
LogLevelSwitches LogLevelSwitches::FromMask(uint32_t mask) {
  auto on = [mask](LogLevel level) { return (mask & static_cast<uint32_t>(level)) != 0; };
  return {.debug = on(LogLevel::DEBUG),
          .info = on(LogLevel::INFO),
          .warning = on(LogLevel::WARNING),
          .error = on(LogLevel::ERROR),
          .fatal = on(LogLevel::FATAL)};
}

std::string LogLocalTime(const char* pattern) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[64];
  // strftime gives 0 when the text and its terminator do not fit in the 64 bytes, and the result
  // is then an empty string.
  size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
  return std::string(buf, n);
}

namespace {
constexpr const char* kLogTimePattern = "%y-%m-%d %H:%M:%S";
}  // namespace

std::string LogTimeText(const std::tm& time) {
  char buf[64];
  size_t n = std::strftime(buf, sizeof buf, kLogTimePattern, &time);
  return std::string(buf, n);
}

std::string LogTimeNow() { return LogLocalTime(kLogTimePattern); }
