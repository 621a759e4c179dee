#pragma once

// What the levelled logs share: the levels, each a bit of a level mask, their names, the per-level switches
// that a mask turns on, and the local time stamp. Each log keeps its own line format.

#include <cstdint>
#include <string>
#include <string_view>

enum class LogLevel : uint8_t { NONE = 0, DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8, FATAL = 16, ALL = 31 };

// "DEBUG", "WARNING", ...; "NONE" for a value that names no level.
std::string_view LogLevelName(LogLevel level);

// One switch a level, each on when the mask holds its bit.
struct LogLevelSwitches {
  bool debug = false, info = false, warning = false, error = false, fatal = false;

  static LogLevelSwitches FromMask(uint32_t mask);
};

// The local time now, written by a strftime pattern.
std::string LogLocalTime(const char* pattern);
