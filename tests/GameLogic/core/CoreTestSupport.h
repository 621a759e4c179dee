/*
 * Replaces the game logger's handler with one that keeps each line in memory for tests to search.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/core/ZLogger.h"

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

// The handler, mode and level belong to the whole process, so each call also undoes what an
// earlier test set.
inline std::shared_ptr<RecordingLogHandler> InstallRecordingLog(uint32_t level = 20, bool editor = false) {
  auto handler = std::make_shared<RecordingLogHandler>();
  ZLogger::SetLogHandler(handler);
  ZLogger::SetEditorMode(editor);
  ZLogger::SetLevel(level);
  // Drops lines logged while the switches were being set.
  handler->lines.clear();
  return handler;
}

}  // namespace LumoGame::testing
