/*
 * Hands each log line to the subscribed sinks in the order they subscribed; with none, it goes to
 * standard error unless it is a debug line, which is dropped. The sinks live in one process-wide
 * list that Write prunes of dead owners before use. Exceptions become text in Describe and then
 * take the same path through Write.
 */
#include "Engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct Subscriber {
  int id;
  Log::Sink sink;
};

// Built on first use, so code running during static initialisation can already log.
std::vector<Subscriber>& Subscribers() {
  static std::vector<Subscriber> subscribers;
  return subscribers;
}

// Rethrows to recover the type, so error must not be null.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return lumo::TypeName(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

int& CallbackDepth() {
  thread_local int depth = 0;
  return depth;
}

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}

int Log::Subscribe(Sink sink) {
  static int next = 0;
  Subscribers().push_back({++next, std::move(sink)});
  return next;
}

void Log::Unsubscribe(int id) {
  std::erase_if(Subscribers(), [id](const Subscriber& s) { return s.id == id; });
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& subscribers = Subscribers();
  // Pruning first lets the standard error fallback take over once the last owner is gone.
  std::erase_if(subscribers, [](const Subscriber& s) { return !s.sink.OwnerAlive(); });
  if (subscribers.empty()) {
    if (level != LogLevel::Debug) {
      std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    return;
  }
  // A sink may subscribe or unsubscribe while the line goes out, so walk a copy.
  auto copy = subscribers;
  // A sink added during the line misses it; one removed still gets it.
  for (const auto& s : copy) {
    s.sink(level, message);
  }
}

void Log::Exception(std::string_view where, const std::exception_ptr& error) {
  Write(LogLevel::Exception, std::string(where) + ": " + Describe(error));
}

}  // namespace engine
