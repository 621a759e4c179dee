#pragma once

#include <memory>
#include <string>
#include <vector>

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

// The answer of a query at a server second. The clock reads whole real seconds, so a reading that straddles
// one is taken again.
template <class F>
auto AtServerSecond(int32_t now, F query) {
  for (;;) {
    TimeUtil::SetServerTime(static_cast<uint32_t>(now), 0);
    auto answer = query();
    if (TimeUtil::GetServerSeconds() == now) return answer;
  }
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

}  // namespace LumoGame::testing
