/*
 * Turns pointer events and the unscaled clock into start, long-press and cancel signals, and holds
 * back the click that follows a long press.
 */
#include "GameLogic/framework/ui/widget/ZavButton.h"

#include "Engine/core/Time.h"

namespace LumoGame {

void ZavButton::OnPointerDown(engine::ui::PointerEventData& d) {
  Button::OnPointerDown(d);
  if (durationThreshold <= 0) return;
  timePressStarted = engine::Time::UnscaledTime();
  isPointerDown = true;
  longPressTriggered = false;
  m_onLongPressStart.Invoke();
}

void ZavButton::Update() {
  if (!isPointerDown || longPressTriggered) return;
  if (engine::Time::UnscaledTime() - timePressStarted > durationThreshold) {
    longPressTriggered = true;
    m_onLongPress.Invoke();
  }
}

void ZavButton::EndPress() {
  // Pointer up and pointer exit both end here; clearing the flag lets only the first of them raise
  // the signal.
  if (durationThreshold > 0 && isPointerDown) m_onLongPressCancel.Invoke();
  isPointerDown = false;
}

void ZavButton::OnPointerUp(engine::ui::PointerEventData& d) {
  Button::OnPointerUp(d);
  EndPress();
}

void ZavButton::OnPointerExit(engine::ui::PointerEventData& d) {
  Button::OnPointerExit(d);
  EndPress();
}

void ZavButton::OnPointerClick(engine::ui::PointerEventData& d) {
  // EndPress leaves longPressTriggered set, so a click arriving after the release still sees it.
  if (!longPressTriggered) Button::OnPointerClick(d);
}

}  // namespace LumoGame
