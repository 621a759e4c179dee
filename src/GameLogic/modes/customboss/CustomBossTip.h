#pragma once

// The custom-boss window's defeat-record ticker: its texts scroll one after the other from right to left, in
// the order they came, and start over after the last for as long as the widget lives. Each text comes in whole
// from beyond the right edge (`kBeginX`) and leaves whole past the left one (`kLeftX`).

#include <optional>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CustomBossTip : public UIWindowWidget {
 public:
  static constexpr float kSpeed = 150;
  static constexpr float kBeginX = 550;
  static constexpr float kLeftX = -550;

  // Empties the queue and stops the scrolling.
  void Init();
  void AddMessage(const std::string& msg);
  // Shows a text at once, without scrolling.
  void SetText(const std::string& msg);

  const std::vector<std::string>& Messages() const { return m_msgQueue; }
  size_t Index() const { return m_index; }
  bool IsScrolling() const { return m_isScrolling; }
  // The seconds a text of that preferred width takes from the right edge to the left, at `kSpeed`.
  static float ScrollSeconds(float width) { return (width + kBeginX - kLeftX) / kSpeed; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { Init(); }
  void OnDestroy() override;

 private:
  static engine::Task Scrolling(lumo::Ref<CustomBossTip> tip);
  void StopScrolling();

  engine::ui::Text* m_textTip = nullptr;
  std::vector<std::string> m_msgQueue;
  size_t m_index = 0;
  bool m_isScrolling = false;
  std::optional<GameCoroutine> m_cortScrolling;
};

}  // namespace LumoGame
