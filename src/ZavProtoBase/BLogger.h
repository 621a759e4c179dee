#pragma once

// The levelled log of the boot, resource, transport and foundation code. Lines go to one replaceable handler as
// "LEVEL|yy-MM-dd HH:mm:ss|message". Each level has its own switch; the switches stay off until the first
// SetLevel, so nothing that tests one logs before then.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Format.h"
#include "ZavProtoBase/LogCommon.h"

using BLogLevel = LogLevel;

struct BLogEvent {
  BLogLevel Level = BLogLevel::NONE;
  std::string Message;
  float Time = 0;
};

class BIZLogHandler {
 public:
  virtual ~BIZLogHandler() = default;
  virtual void Log(const BLogEvent& event) = 0;
};

// Raised by Fatal while the fatal level is on; it ends the current engine callback.
class BFatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BLogger {
 public:
  static void SetLevel(uint32_t level);
  static uint32_t GetLevel() { return level_; }
  static void SetLogHandler(std::shared_ptr<BIZLogHandler> handler);

  template <class... A>
  static void Info(std::string_view format, A&&... args) {
    if (on_.info) Log(BLogLevel::INFO, format, {lumo::FormatArg(std::forward<A>(args))...});
  }
  template <class... A>
  static void Warning(std::string_view format, A&&... args) {
    if (on_.warning) Log(BLogLevel::WARNING, format, {lumo::FormatArg(std::forward<A>(args))...});
  }
  template <class... A>
  static void Fatal(std::string_view format, A&&... args) {
    FatalList(format, {lumo::FormatArg(std::forward<A>(args))...});
  }
  template <class... A>
  static void EditorFatal(std::string_view format, A&&... args) {
    Log(BLogLevel::FATAL, format, {lumo::FormatArg(std::forward<A>(args))...});
  }
  template <class... A>
  static void EditorWarning(std::string_view, A&&...) {}

  static void Assert(bool expr);
  static void Assert(bool expr, std::string_view text);
  template <class A0, class... A>
  static void Assert(bool expr, std::string_view format, A0&& a0, A&&... args) {
    if (!expr && on_.fatal)
      FatalList(AssertText(lumo::Format(format, std::forward<A0>(a0), std::forward<A>(args)...)), {});
  }
  static void EditorAssert(bool expr);
  template <class... A>
  static void EditorAssert(bool expr, std::string_view format, A&&... args) {
    if (!expr) Warning(AssertText(lumo::Format(format, std::forward<A>(args)...)));
  }

  static void Log(BLogLevel level, std::string_view format, const std::vector<lumo::FormatArg>& args);
  static std::string_view LevelName(BLogLevel level) { return LogLevelName(level); }

 private:
  static void FatalList(std::string_view format, const std::vector<lumo::FormatArg>& args);
  static std::string AssertText(const std::string& what);

  static inline uint32_t level_ = 31;
  static inline std::shared_ptr<BIZLogHandler> handler_;
  static inline LogLevelSwitches on_;
};

// The one installed implementation behind a static facade; facades do nothing while the slot is empty.
template <class T>
class BaseClsTemplate {
 public:
  static void RegistImp(std::shared_ptr<T> imp) { m_imp = std::move(imp); }
  static T* Imp() { return m_imp.get(); }

 protected:
  static inline std::shared_ptr<T> m_imp;
};

// A lazily created process-wide instance of a plain class.
template <class T>
class BSingleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};
