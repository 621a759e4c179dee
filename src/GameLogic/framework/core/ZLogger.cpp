/*
 * Builds log lines, hands them to the installed handler and turns fatal ones into a thrown
 * ZFatalError. WarningList and FatalList consult the switches in m_level, while Log itself filters
 * nothing and only needs a handler. The asserts add a stack trace and end in FatalList or
 * EditorFatalList, which picks between fatal and warning by m_editorMode. With the fatal switch
 * off FatalList returns, so code after it can still run.
 */
#include "GameLogic/framework/core/ZLogger.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

#include "Engine/core/Time.h"
#include "ZavProtoBase/LogTime.h"

namespace LumoGame {
namespace {

float SecondsSinceStart() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

// General number format: up to seven significant digits, no fixed number of decimals.
std::string GeneralFloat(float value) {
  char buf[32];
  // Values of ten million and up switch to an exponent: 12345678 prints as 1.234568e+07.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

}  // namespace

void ZLogger::SetLevel(uint32_t level) {
  level_ = level;
  // Calling Log directly bypasses the switches, so the change is recorded even when the new mask
  // silences everything.
  Log(ZLogLevel::NONE, "ZLogger set log level to {0}", {level});
  m_level = LogLevelSwitches::FromMask(level);
}

void ZLogger::SetLogHandler(std::shared_ptr<IZLogHandler> handler) {
  if (!handler) {
    throw std::invalid_argument("log handler is null");
  }
  handler_ = std::move(handler);
}

void ZLogger::Log(ZLogLevel level, std::string_view format, const Args& args) {
  if (!handler_) {
    return;
  }
  std::string line = lumo::Format("{0}|{1}|{2}|", LevelName(level), GeneralFloat(SecondsSinceStart()), LogTimeNow());
  // The message is formatted apart from the prefix, so its {0} refers to its own first argument.
  line += lumo::FormatList(format, args);
  handler_->Log(ZLogEvent{level, std::move(line), SecondsSinceStart()});
}

void ZLogger::WarningList(std::string_view format, const Args& args) {
  if (m_level.warning) {
    Log(ZLogLevel::WARNING, format, args);
  }
}

void ZLogger::FatalList(std::string_view format, const Args& args) {
  if (!m_level.fatal) {
    return;
  }
  Log(ZLogLevel::FATAL, format, args);
  // The exception is thrown even when no handler is installed, and its text lacks the prefix of
  // the log line.
  throw ZFatalError(lumo::FormatList(format, args));
}

void ZLogger::EditorFatalList(std::string_view format, const Args& args) {
  if (m_editorMode) {
    FatalList(format, args);
  } else {
    WarningList(format, args);
  }
}

std::string ZLogger::StackTrace() {
  void* frames[32];
  int count = backtrace(frames, 32);
  char** names = backtrace_symbols(frames, count);
  std::string trace;
  // Frame 0 is this function.
  for (int i = 1; names != nullptr && i < count; ++i) {
    trace += names[i];
    trace += '\n';
  }
  // The names come as one block, so a single free releases them all; freeing null after a failure
  // does nothing, and the trace is then empty.
  std::free(names);  // NOLINT(cppcoreguidelines-no-malloc): allocated by backtrace_symbols
  return trace;
}

void ZLogger::Assert(bool condition) {
  // Testing the switch here as well avoids collecting a trace that FatalList would discard.
  if (!condition && m_level.fatal) {
    FatalList("assert failed\n" + StackTrace(), {});
  }
}

void ZLogger::Assert(bool condition, std::string_view errFormat) {
  if (!condition && m_level.fatal) {
    FatalList(std::string(errFormat) + "\n" + StackTrace(), {});
  }
}

// There is no condition to test: a call means that the check has already failed.
void ZLogger::AssertArgs(std::string_view errFormat, const Args& args) {
  std::string text = lumo::FormatList("assert failed: " + std::string(errFormat), args);
  FatalList(text + "\n" + StackTrace(), {});
}

void ZLogger::EditorAssert(bool condition) {
  if (!condition) {
    EditorFatalList("assert failed\n" + StackTrace(), {});
  }
}

void ZLogger::EditorAssertArgs(std::string_view errFormat, const Args& args) {
  std::string text = lumo::FormatList("assert failed: " + std::string(errFormat), args);
  EditorFatalList(text + "\n" + StackTrace(), {});
}

}  // namespace LumoGame
