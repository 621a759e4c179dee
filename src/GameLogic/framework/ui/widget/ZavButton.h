#pragma once

// The game's button: a click, and a long press when `durationThreshold` is above zero. A press that became a
// long press does not also click.

#include "Engine/ui/Selectable.h"

namespace LumoGame {

class ZavButton : public engine::ui::Button {
 public:
  using ButtonLongPressEvent = engine::ui::Signal<>;
  using ButtonStartLongPressEvent = engine::ui::Signal<>;
  using ButtonCancleLongPressEvent = engine::ui::Signal<>;

  // Seconds a press must last to count as long; 0 turns long presses off.
  float durationThreshold = 0;

  ButtonLongPressEvent& onLongPress() { return m_onLongPress; }
  ButtonStartLongPressEvent& onLongPressStart() { return m_onLongPressStart; }
  ButtonCancleLongPressEvent& onLongPressCancel() { return m_onLongPressCancel; }
  engine::ui::Signal<>& onClick() { return OnClick(); }

  void OnPointerDown(engine::ui::PointerEventData& d) override;
  void OnPointerUp(engine::ui::PointerEventData& d) override;
  void OnPointerExit(engine::ui::PointerEventData& d) override;
  void OnPointerClick(engine::ui::PointerEventData& d) override;

 protected:
  void Update() override;

 private:
  void EndPress();

  ButtonLongPressEvent m_onLongPress;
  ButtonStartLongPressEvent m_onLongPressStart;
  ButtonCancleLongPressEvent m_onLongPressCancel;
  bool isPointerDown = false;
  bool longPressTriggered = false;
  double timePressStarted = 0;
};

}  // namespace LumoGame
