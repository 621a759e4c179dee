/*
 * Turns raw pointer events into click, double-click and long-press callbacks. The pointer handlers
 * set flags and run the click callbacks, while OnUpdate advances both timers, so a press fires
 * from the frame update and not from an event.
 */
#include "GameLogic/framework/commonui/ButtonExtension.h"

#include "Engine/core/Time.h"
#include "Engine/ui/EventSystem.h"

namespace LumoGame {

using engine::ui::EventType;
using engine::ui::PointerEventData;

void ButtonExtension::OnCreate() {
  et = &gameObject()->GetOrAddComponent<engine::ui::EventTrigger>();
  // The trigger may already be on the node, so each event type is emptied before the four handlers
  // go in. Handlers added to it earlier by other code are dropped too.
  for (int type = 0; type <= static_cast<int>(EventType::Deselect); ++type) {
    et->Clear(static_cast<EventType>(type));
  }
  et->Add(EventType::PointerDown, Cb(&ButtonExtension::OnPointerDown));
  et->Add(EventType::PointerUp, Cb(&ButtonExtension::OnPointerUp));
  et->Add(EventType::PointerExit, Cb(&ButtonExtension::OnPointerExit));
  et->Add(EventType::PointerClick, Cb(&ButtonExtension::OnPointerClick));
}

void ButtonExtension::OnDestroy() {
  m_onClick = nullptr;
  m_onPress = nullptr;
  m_onDoubleClick = nullptr;
}

void ButtonExtension::OnPointerDown(PointerEventData&) {
  m_isDown = true;
  m_downTime = 0;
}

void ButtonExtension::OnPointerUp(PointerEventData&) { m_isDown = false; }

void ButtonExtension::OnPointerExit(PointerEventData&) {
  m_isDown = false;
  m_isPress = false;
}

void ButtonExtension::OnPointerClick(PointerEventData&) {
  // OnPointerUp leaves m_isPress set so that the click ending a press can be recognised here;
  // leaving the node clears it instead.
  if (m_isPress) {
    m_isPress = false;
    return;
  }
  // Every click is a click: the second one within the interval also makes a double click, so that a button
  // stepped by quick taps counts each of them.
  const bool second = m_clickTimes > 0 && m_clickIntervalTime <= m_doubleClickIntervalTime;
  // With the 1.0 default, a click 0.4 s after the first finds m_clickTimes at 1, resets it to 0
  // and runs both callbacks; a third click starts a new pair.
  m_clickTimes = second ? 0 : 1;
  m_clickIntervalTime = 0;
  if (m_onClick) m_onClick();
  if (second && m_onDoubleClick) m_onDoubleClick();
}

void ButtonExtension::OnUpdate() {
  float delta = engine::Time::DeltaTime();
  UpdateClickWindow(delta);
  UpdatePress(delta);
}

// A lone click whose double-click window has passed is forgotten.
void ButtonExtension::UpdateClickWindow(float delta) {
  if (m_clickTimes == 0) return;
  m_clickIntervalTime += delta;
  if (m_clickIntervalTime > m_doubleClickIntervalTime) {
    m_clickTimes = 0;
    m_clickIntervalTime = 0;
  }
}

void ButtonExtension::UpdatePress(float delta) {
  if (!m_isDown || (m_responseOnceByPress && m_isPress)) return;
  m_downTime += delta;
  // m_downTime is not reset after firing, which is what makes the press repeat.
  if (m_downTime <= m_pressDurationTime) return;
  m_isPress = true;
  if (m_onPress) m_onPress();
}

}  // namespace LumoGame
