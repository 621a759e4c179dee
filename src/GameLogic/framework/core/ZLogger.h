#pragma once

// The levelled log of the game logic, its assertions and its one thrown failure.
//
// Every line goes to one replaceable handler as "LEVEL|seconds since start|yy-MM-dd hh:mm:ss|message". While the
// fatal level is on, Fatal logs and then throws `ZFatalError`, which ends the current engine callback. The
// per-level switches stay off until the first SetLevel, so warnings and assertions do nothing before then.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Format.h"
#include "ZavProtoBase/LogCommon.h"

namespace LumoGame {

using ZLogLevel = LogLevel;

struct ZLogEvent {
  ZLogLevel Level = ZLogLevel::NONE;
  std::string Message;  // the whole line, prefix included
  float Time = 0;       // seconds since start
};

class IZLogHandler {
 public:
  virtual ~IZLogHandler() = default;
  virtual void Log(const ZLogEvent& event) = 0;
};

class ZFatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ZLogger {
 public:
  using Args = std::vector<lumo::FormatArg>;

  static void SetLevel(uint32_t level);
  static uint32_t Level() { return level_; }
  // Tests the mask, not the switches.
  static bool IsSetLevel(uint32_t level) { return (level_ & level) != 0; }
  static void SetEditorMode(bool editor) { m_editorMode = editor; }
  static bool EditorMode() { return m_editorMode; }
  static void SetLogHandler(std::shared_ptr<IZLogHandler> handler);

  static void Log(ZLogLevel level, std::string_view format, const Args& args = {});

  template <class... A>
  static void Warning(std::string_view format, A&&... args) {
    WarningList(format, {lumo::FormatArg(std::forward<A>(args))...});
  }
  template <class... A>
  static void Fatal(std::string_view format, A&&... args) {
    FatalList(format, {lumo::FormatArg(std::forward<A>(args))...});
  }
  // Fatal in the engine's editor, a warning on devices.
  template <class... A>
  static void EditorFatal(std::string_view format, A&&... args) {
    EditorFatalList(format, {lumo::FormatArg(std::forward<A>(args))...});
  }
  template <class... A>
  static void EditorWarning(std::string_view format, A&&... args) {
    if (m_editorMode) WarningList(format, {lumo::FormatArg(std::forward<A>(args))...});
  }

  static void Assert(bool condition);
  // Without arguments the text is used as it stands, without the "assert failed: " prefix.
  static void Assert(bool condition, std::string_view errFormat);
  template <class A0, class... A>
  static void Assert(bool condition, std::string_view errFormat, A0&& a0, A&&... args) {
    if (!condition && m_level.fatal) {
      AssertArgs(errFormat, {lumo::FormatArg(std::forward<A0>(a0)), lumo::FormatArg(std::forward<A>(args))...});
    }
  }
  static void EditorAssert(bool condition);
  template <class... A>
  static void EditorAssert(bool condition, std::string_view errFormat, A&&... args) {
    if (!condition) EditorAssertArgs(errFormat, {lumo::FormatArg(std::forward<A>(args))...});
  }

  // The saved close-log switch of the developers' builds; kept in the client save data.
  static bool IsCloseLog();
  static void SetIsCloseLog(bool close);
  // On PC or in the editor: level 20 while the log is closed, else 31.
  static void UpdateLogLevel();

  static std::string_view LevelName(ZLogLevel level) { return LogLevelName(level); }
  // The call stack of the caller, one frame a line.
  static std::string StackTrace();

  static void WarningList(std::string_view format, const Args& args);
  static void FatalList(std::string_view format, const Args& args);
  static void EditorFatalList(std::string_view format, const Args& args);

 private:
  static void AssertArgs(std::string_view errFormat, const Args& args);
  static void EditorAssertArgs(std::string_view errFormat, const Args& args);

  static inline uint32_t level_ = 31;
  static inline std::shared_ptr<IZLogHandler> handler_;
  static inline LogLevelSwitches m_level;
  static inline bool m_editorMode = false;
};

}  // namespace LumoGame
