/*
 * Hooks taps, presses and drags on an item's root to actions that can be swapped. Each gesture
 * keeps a stored action and a hooked flag: the first non-empty action adds the engine listener,
 * and later binds change only what is stored. The listeners look the action up when they fire, so
 * they follow a rebind and do nothing once it is emptied.
 */
#include "GameLogic/framework/ui/UIEventItem.h"

#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/ui/widget/ZavButton.h"

namespace LumoGame {

UIEventItemBase::UIEventItemBase() = default;
UIEventItemBase::~UIEventItemBase() = default;

// One set of parameters serves all gestures of the item. The typed binds in the header call this
// after each bind, so binding a click with an index and then a drag with no parameters leaves all
// three empty.
void UIEventItemBase::SetEventParam(std::any p1, std::any p2, std::any p3) {
  m_eventParam1 = std::move(p1);
  m_eventParam2 = std::move(p2);
  m_eventParam3 = std::move(p3);
}

void UIEventItemBase::BindClick(Click action) {
  bool had = static_cast<bool>(m_clickAction);
  m_clickAction = std::move(action);
  if (!had && m_clickAction && !m_clickHooked) {
    m_clickHooked = true;
    auto& button = gameObject()->GetOrAddComponent<engine::ui::Button>();
    button.SetTransition(engine::ui::Selectable::Transition::None);
    button.OnClick().AddListener({this, [this] { FireClick(); }});
  }
}

void UIEventItemBase::BindPress(Press action) {
  bool had = static_cast<bool>(m_pressAction);
  m_pressAction = std::move(action);
  if (!had && m_pressAction && !m_pressHooked) {
    m_pressHooked = true;
    auto& trigger = Trigger();
    trigger.Add(engine::ui::EventType::PointerDown, {this, [this](engine::ui::PointerEventData&) { FirePress(true); }});
    trigger.Add(engine::ui::EventType::PointerUp, {this, [this](engine::ui::PointerEventData&) { FirePress(false); }});
  }
}

void UIEventItemBase::BindDragOf(engine::ui::EventType type, Drag action) {
  if (type == engine::ui::EventType::BeginDrag) {
    BindDrag(m_beginDragAction, m_beginDragHooked, type, std::move(action));
  } else if (type == engine::ui::EventType::Drag) {
    BindDrag(m_dragAction, m_dragHooked, type, std::move(action));
  } else {
    // Anything but BeginDrag and Drag lands in the end-drag slot, while the listener is still
    // added under the type passed in, so callers must keep to the three drag types.
    BindDrag(m_endDragAction, m_endDragHooked, type, std::move(action));
  }
}

void UIEventItemBase::BindClickEx(Click action) {
  m_clickExAction = std::move(action);
  if (m_clickExAction && !m_clickExHooked) {
    m_clickExHooked = true;
    ExButton().onClick().AddListener({this, [this] {
                                        if (m_clickExAction) m_clickExAction(*this);
                                      }});
  }
}

void UIEventItemBase::BindPressEx(Press action, float holdThreshold) {
  m_pressExAction = std::move(action);
  // Runs for an empty action too: the root gets its ZavButton and the new hold time either way,
  // and a rebind changes the time without a second listener.
  ZavButton& button = ExButton();
  button.durationThreshold = holdThreshold;
  if (m_pressExAction && !m_pressExHooked) {
    m_pressExHooked = true;
    button.onLongPress().AddListener({this, [this] { FirePressEx(true); }});
    button.onLongPressCancel().AddListener({this, [this] { FirePressEx(false); }});
  }
}

engine::ui::EventTrigger& UIEventItemBase::Trigger() {
  return gameObject()->GetOrAddComponent<engine::ui::EventTrigger>();
}

ZavButton& UIEventItemBase::ExButton() {
  auto& button = gameObject()->GetOrAddComponent<ZavButton>();
  button.SetTransition(engine::ui::Selectable::Transition::None);
  return button;
}

void UIEventItemBase::FireClick() {
  if (m_clickAction) m_clickAction(*this);
}

void UIEventItemBase::FirePress(bool down) {
  if (m_pressAction) m_pressAction(*this, down);
}

void UIEventItemBase::FirePressEx(bool held) {
  if (m_pressExAction) m_pressExAction(*this, held);
}

// The listener keeps `slot` by reference, so it must be a member of this item and not a local;
// `hooked` is used only during the call.
void UIEventItemBase::BindDrag(Drag& slot, bool& hooked, engine::ui::EventType type, Drag action) {
  slot = std::move(action);
  if (slot && !hooked) {
    hooked = true;
    Trigger().Add(type, {this, [this, &slot](engine::ui::PointerEventData& data) {
                           if (slot) slot(*this, data);
                         }});
  }
}

}  // namespace LumoGame
