/*
 * Builds each log line and passes it to the installed handler, dropping it when there is none. The
 * level switches are tested by the callers, not by Log itself.
 */
#include "ZavProtoBase/BLogger.h"

#include "ZavProtoBase/LogTime.h"

// Log is called directly, so the change is reported whatever the old and new masks are.
void BLogger::SetLevel(uint32_t level) {
  level_ = level;
  Log(BLogLevel::NONE, "set log level to {0}", {level});
  on_ = LogLevelSwitches::FromMask(level);
}

void BLogger::SetLogHandler(std::shared_ptr<BIZLogHandler> handler) {
  if (!handler) throw std::invalid_argument("log handler is null");
  handler_ = std::move(handler);
}

void BLogger::Log(BLogLevel level, std::string_view format, const std::vector<lumo::FormatArg>& args) {
  if (!handler_) return;
  std::string line = lumo::Format("{0}|{1}|", LevelName(level), LogTimeNow());
  line += lumo::FormatList(format, args);
  handler_->Log(BLogEvent{level, std::move(line), 0});
}

// With the fatal switch off this returns and the caller carries on; with it on, it throws even
// when no handler is installed.
void BLogger::FatalList(std::string_view format, const std::vector<lumo::FormatArg>& args) {
  if (!on_.fatal) return;
  Log(BLogLevel::FATAL, format, args);
  throw BFatalError("fatal error:" + lumo::FormatList(format, args));
}

std::string BLogger::AssertText(const std::string& what) { return "assert failed: " + what; }

void BLogger::Assert(bool expr) {
  if (!expr && on_.fatal) FatalList("assert failed", {});
}

void BLogger::Assert(bool expr, std::string_view text) {
  if (!expr && on_.fatal) FatalList(AssertText(std::string(text)), {});
}

void BLogger::EditorAssert(bool expr) {
  if (!expr) Warning("assert failed");
}
