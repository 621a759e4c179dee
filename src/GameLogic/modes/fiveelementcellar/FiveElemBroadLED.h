#pragma once

// The cellar's news banner: each boss defeat of the floor scrolls across, the newest first, then the older ones,
// then again from the newest, for as long as there are messages. Each comes in whole from beyond the right edge
// (`kBeginX`) and leaves whole past the left one (`kLeftX`).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace net {
struct CSWuXingDungeonRecord;
}  // namespace net

namespace LumoGame {

class FiveElemBroadLED : public UIWindowWidget {
 public:
  static constexpr float kSpeed = 150;
  static constexpr float kBeginX = 480;
  static constexpr float kLeftX = -480;
  static constexpr int32_t kLoopCount = 1;

  // Empties the messages and stops the scrolling.
  void Init();
  void AddMessage(const net::CSWuXingDungeonRecord& record);
  void Stop();

  const std::vector<std::string>& Messages() const { return m_msgList; }
  bool IsScrolling() const { return m_isScrolling; }
  // The message the banner shows next (1-based read position counting down).
  int32_t Pointer() const { return m_pointer; }
  static float ScrollSeconds(float width) { return (width + (kBeginX - kLeftX)) / kSpeed; }
  // The message text of a record: who beat which boss, and the rewards as "name*count " each.
  static std::string MessageOf(const net::CSWuXingDungeonRecord& record);
  // Takes the message at the read position and moves the position on; empty without messages.
  std::string TakeNext();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { Init(); }
  void OnDestroy() override;

 private:
  static engine::Task Scrolling(lumo::Ref<FiveElemBroadLED> banner);

  engine::ui::Text* m_textTip = nullptr;
  std::vector<std::string> m_msgList;
  int32_t m_pointer = 0;
  int32_t m_msgLength = 0;
  bool m_isScrolling = false;
  std::optional<GameCoroutine> m_cortScrolling;
};

}  // namespace LumoGame
