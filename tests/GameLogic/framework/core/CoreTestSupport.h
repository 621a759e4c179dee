#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ServerClock.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame::testing {

// Collects the game logger's lines; installed with the levels the logic entry sets.
class RecordingLogHandler : public IZLogHandler {
 public:
  void Log(const ZLogEvent& event) override { lines.push_back(event); }
  bool Contains(const std::string& text) const {
    for (const auto& line : lines) {
      if (line.Message.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<ZLogEvent> lines;
};

inline std::shared_ptr<RecordingLogHandler> InstallRecordingLog(uint32_t level = 20, bool editor = false) {
  auto handler = std::make_shared<RecordingLogHandler>();
  ZLogger::SetLogHandler(handler);
  ZLogger::SetEditorMode(editor);
  ZLogger::SetLevel(level);
  handler->lines.clear();
  return handler;
}

// Puts the server clock back as the test found it, for the tests that follow.
struct ServerClockGuard {
  ~ServerClockGuard() {
    TimeUtil::ServerTime = time;
    TimeUtil::ServerTimeGreenwich = west;
    TimeUtil::lastUpdateSeverTime = last;
  }
  uint64_t time = TimeUtil::ServerTime;
  int32_t west = TimeUtil::ServerTimeGreenwich;
  double last = TimeUtil::lastUpdateSeverTime;
};

// For its life, the server's time runs on `clock` in place of the real-time clock, which is back once it ends; the
// server's time stands where it was at each change.
class ServerClockInPlace {
 public:
  explicit ServerClockInPlace(ServerClock::Clock clock) { RunOn(clock); }
  ~ServerClockInPlace() { RunOn(nullptr); }
  ServerClockInPlace(const ServerClockInPlace&) = delete;
  ServerClockInPlace& operator=(const ServerClockInPlace&) = delete;

  // The server's time is `second` from here on, as a push gives it.
  static void At(int64_t second) {
    TimeUtil::SetServerTime(static_cast<uint64_t>(second), TimeUtil::ServerTimeGreenwich);
  }

 private:
  static void RunOn(ServerClock::Clock clock) {
    const auto now = static_cast<uint64_t>(TimeUtil::GetServerSeconds());
    ServerClock::Set(clock);
    TimeUtil::SetServerTime(now, TimeUtil::ServerTimeGreenwich);
  }
};

// For a test without frames, the server's time stands still at the second the test sets, however long the machine
// takes between a push and the reads that follow it; it moves only as the test moves the clock under it. At its end
// the server's clock is as the test found it.
class HeldServerClock : ServerClockGuard, public ServerClockInPlace {
 public:
  HeldServerClock() : ServerClockInPlace(&Now) {}
  // Where the clock under the server's time stands, in seconds: the server's time moves by what it moves after a
  // push.
  static void Stand(double seconds) { s_now = seconds; }

 private:
  static double Now() { return s_now; }
  static inline double s_now = 0;
};

}  // namespace LumoGame::testing
