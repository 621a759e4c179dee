/*
 * Keeps one callback slot per kind of gesture and hooks the engine's listener for it once, at the
 * first bind with a non-empty callback. Later binds only swap the slot, and the listener reads the
 * slot when it fires, so cells can be refilled freely and an empty callback silences a gesture
 * without unhooking anything. The three event parameters belong to the item and not to a gesture:
 * the last bind or SetEventParam call sets them for all gestures.
 */
#pragma once

// Items of lists and grids: taps, presses and drags of the item's root call back with the item itself, and the
// owning window hangs up to three parameters on it (an index, a record, an id).

#include <any>
#include <functional>

#include "Engine/ui/EventSystem.h"
#include "GameLogic/ui/UIWindowWidget.h"
#include "GameLogic/ui/widget/ZavButton.h"

namespace LumoGame {

// T is the item class itself, as in `class Cell : public UIEventItem<Cell>`, so callbacks get the
// concrete cell without a cast of their own.
template <class T>
class UIEventItem : public UIWindowWidget {
 public:
  using ClickAction = std::function<void(T&)>;
  using PressAction = std::function<void(T&, bool)>;
  using DragAction = std::function<void(T&, engine::ui::PointerEventData&)>;

  void BindClickEvent(ClickAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    bool had = static_cast<bool>(m_clickAction);
    m_clickAction = std::move(action);
    // Hooks at most once. Binding A adds the listener; binding B finds `had` true and only swaps
    // the slot; binding an empty action and then C finds `had` false but m_clickHooked true, so
    // there is still one listener and one call for a tap.
    if (!had && m_clickAction && !m_clickHooked) {
      m_clickHooked = true;
      auto& button = gameObject()->template GetOrAddComponent<engine::ui::Button>();
      // The button is there only to receive the tap, so it must not tint or swap the item's
      // graphics.
      button.SetTransition(engine::ui::Selectable::Transition::None);
      button.OnClick().AddListener({this, [this] { FireClick(); }});
    }
    // Runs on every bind and overwrites all three parameters. After BindClickEvent(a, 5), a
    // BindPressEvent(b) without parameters leaves parameter 1 empty, so pass the same values again
    // when one item uses several gestures.
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  void BindPressEvent(PressAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    bool had = static_cast<bool>(m_pressAction);
    m_pressAction = std::move(action);
    if (!had && m_pressAction && !m_pressHooked) {
      m_pressHooked = true;
      auto& trigger = Trigger();
      // Down and up are hooked together and share one action, which tells them apart by its bool:
      // true for down, false for up.
      trigger.Add(engine::ui::EventType::PointerDown,
                  {this, [this](engine::ui::PointerEventData&) { FirePress(true); }});
      trigger.Add(engine::ui::EventType::PointerUp,
                  {this, [this](engine::ui::PointerEventData&) { FirePress(false); }});
    }
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  void BindBeginDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    // Begin, drag and end each have their own slot and flag, so any of them can be bound without
    // the other two.
    BindDrag(m_beginDragAction, m_beginDragHooked, engine::ui::EventType::BeginDrag, std::move(action));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }
  void BindDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindDrag(m_dragAction, m_dragHooked, engine::ui::EventType::Drag, std::move(action));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }
  void BindEndDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindDrag(m_endDragAction, m_endDragHooked, engine::ui::EventType::EndDrag, std::move(action));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  // The same tap through the game's own button, which leaves out a press that became a long press.
  void BindClickEventEx(ClickAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    m_clickExAction = std::move(action);
    // The flag alone decides here: once hooked, a rebind goes no further than the slot assignment
    // above.
    if (m_clickExAction && !m_clickExHooked) {
      m_clickExHooked = true;
      ExButton().onClick().AddListener({this, [this] {
                                          if (m_clickExAction) m_clickExAction(Self());
                                        }});
    }
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  // A press held for `holdThreshold` seconds calls (item, true); its end calls (item, false), after a long press
  // as well as for one released early.
  void BindPressEventEx(PressAction action, std::any p1, std::any p2, std::any p3, float holdThreshold) {
    m_pressExAction = std::move(action);
    ZavButton& button = ExButton();
    // Set outside the hook check, so a rebind can change the hold time although the listeners are
    // already in place.
    button.durationThreshold = holdThreshold;
    if (m_pressExAction && !m_pressExHooked) {
      m_pressExHooked = true;
      button.onLongPress().AddListener({this, [this] { FirePressEx(true); }});
      button.onLongPressCancel().AddListener({this, [this] { FirePressEx(false); }});
    }
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  // Parameters left out become empty instead of keeping their earlier values.
  void SetEventParam(std::any p1, std::any p2 = {}, std::any p3 = {}) {
    m_eventParam1 = std::move(p1);
    m_eventParam2 = std::move(p2);
    m_eventParam3 = std::move(p3);
  }
  // A reader must name the exact stored type: a value put in as int32_t is not found as uint32_t.
  // std::any_cast throws on a mismatch in its value form and returns null in its pointer form.
  const std::any& EventParam1() const { return m_eventParam1; }
  const std::any& EventParam2() const { return m_eventParam2; }
  const std::any& EventParam3() const { return m_eventParam3; }

 private:
  // The cast is unchecked and holds only while T derives from UIEventItem<T>.
  T& Self() { return static_cast<T&>(*this); }
  engine::ui::EventTrigger& Trigger() { return gameObject()->template GetOrAddComponent<engine::ui::EventTrigger>(); }
  void FireClick() {
    // The slot may have been emptied after the listener was hooked, and calling an empty
    // std::function throws.
    if (m_clickAction) m_clickAction(Self());
  }
  void FirePress(bool down) {
    if (m_pressAction) m_pressAction(Self(), down);
  }
  void FirePressEx(bool held) {
    if (m_pressExAction) m_pressExAction(Self(), held);
  }
  ZavButton& ExButton() {
    auto& button = gameObject()->template GetOrAddComponent<ZavButton>();
    button.SetTransition(engine::ui::Selectable::Transition::None);
    return button;
  }
  // Shared by the three drag phases. `slot` and `hooked` must be members of this item, because the
  // listener keeps a reference to the slot after this call has returned.
  void BindDrag(DragAction& slot, bool& hooked, engine::ui::EventType type, DragAction action) {
    slot = std::move(action);
    if (slot && !hooked) {
      hooked = true;
      // Capturing the slot by reference makes the listener see callbacks bound later; a copy would
      // go on calling the first one.
      Trigger().Add(type, {this, [this, &slot](engine::ui::PointerEventData& data) {
                             if (slot) slot(Self(), data);
                           }});
    }
  }

  std::any m_eventParam1;
  std::any m_eventParam2;
  std::any m_eventParam3;
  ClickAction m_clickAction;
  PressAction m_pressAction;
  ClickAction m_clickExAction;
  PressAction m_pressExAction;
  DragAction m_beginDragAction;
  DragAction m_dragAction;
  DragAction m_endDragAction;
  // The hook flags go from false to true and are not reset in this class, matching listeners that
  // it adds and does not remove.
  bool m_clickHooked = false;
  bool m_pressHooked = false;
  bool m_clickExHooked = false;
  bool m_pressExHooked = false;
  bool m_beginDragHooked = false;
  bool m_dragHooked = false;
  bool m_endDragHooked = false;
};

}  // namespace LumoGame
