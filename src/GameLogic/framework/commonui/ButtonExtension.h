#pragma once

// Adds long-press and double-click detection to any touchable node. Made with `CreateWidget<ButtonExtension>`;
// the caller sets `m_onClick`, `m_onPress` and `m_onDoubleClick` (or `AddOnDoubleClick`).
//
// A press fires once the pointer has been down for `m_pressDurationTime` seconds of scaled time, then every
// frame while it stays down (only once with `m_responseOnceByPress`). The click that ends a press is swallowed.
// A second click within `m_doubleClickIntervalTime` of the first runs `m_onDoubleClick` and starts counting anew.

#include <functional>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class EventTrigger;
struct PointerEventData;
}  // namespace engine::ui

namespace LumoGame {

class ButtonExtension : public UIWindowWidget {
 public:
  void AddOnDoubleClick(std::function<void()> action) { m_onDoubleClick = std::move(action); }
  bool IsDown() const { return m_isDown; }
  bool IsPress() const { return m_isPress; }
  int32_t ClickTimes() const { return m_clickTimes; }

  float m_pressDurationTime = 1.0f;
  bool m_responseOnceByPress = false;
  float m_doubleClickIntervalTime = 1.0f;
  std::function<void()> m_onDoubleClick;
  std::function<void()> m_onPress;
  std::function<void()> m_onClick;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnPointerDown(engine::ui::PointerEventData& data);
  void OnPointerUp(engine::ui::PointerEventData& data);
  void OnPointerExit(engine::ui::PointerEventData& data);
  void OnPointerClick(engine::ui::PointerEventData& data);
  void UpdatePress(float delta);
  void UpdateClickWindow(float delta);

  engine::ui::EventTrigger* et = nullptr;
  bool m_isDown = false;
  bool m_isPress = false;
  float m_downTime = 0;
  float m_clickIntervalTime = 0;
  int32_t m_clickTimes = 0;
};

}  // namespace LumoGame
