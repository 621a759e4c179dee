#pragma once

// The engine's log. Every line goes to each subscriber; with none, lines go to standard error.
//
// An exception that escapes an engine callback (a component hook, a task, a tween, a network completion) ends
// that callback only: the loop reports it here with the level `Exception` and carries on with the next one.
// Tests subscribe and fail on such lines.

#include <exception>
#include <string>
#include <string_view>

#include "Support/Callback.h"
#include "Support/Format.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = lumo::Callback<void(LogLevel, std::string_view)>;

  // Returns an id for Unsubscribe. A sink whose owner is gone is dropped on its own.
  static int Subscribe(Sink sink);
  static void Unsubscribe(int id);

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  // Reports an exception caught at a callback boundary; `where` names the callback.
  static void Exception(std::string_view where, const std::exception_ptr& error);

  template <class... Args>
  static void Warningf(std::string_view pattern, Args&&... args) {
    Warning(lumo::Format(pattern, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Errorf(std::string_view pattern, Args&&... args) {
    Error(lumo::Format(pattern, std::forward<Args>(args)...));
  }
};

// How many engine callbacks are running on this thread right now.
int& CallbackDepth();

// Runs `fn` as an engine callback, reporting anything it throws instead of letting it pass. Returns whether it
// finished normally.
template <class Fn>
bool Guarded(std::string_view where, Fn&& fn) {
  struct Depth {
    Depth() { ++CallbackDepth(); }
    ~Depth() { --CallbackDepth(); }
  } depth;
  try {
    fn();
    return true;
  } catch (...) {
    Log::Exception(where, std::current_exception());
    return false;
  }
}

}  // namespace engine
